#pragma once

// The page bitmap of the print preview: one B_RGBA32 bitmap that accepts
// views, one pixel per point, in the paper's portrait shape whatever the
// job's orientation. SpoolFile::ReadPreviewPage draws a page into it; the
// preview window makes one per preview and reuses it for every page. Owns
// the bitmap.

#include <SupportDefs.h>

class BBitmap;
class SpoolFile;

class PreviewSpoolBitmap {
public:
	explicit PreviewSpoolBitmap(SpoolFile* spool);
	~PreviewSpoolBitmap();

	// Null when the job's paper gives no bitmap (no spool, or a paper
	// rectangle too large or unusable).
	BBitmap* Bitmap() const { return fBitmap; }

private:
	PreviewSpoolBitmap(const PreviewSpoolBitmap&) = delete;
	PreviewSpoolBitmap& operator=(const PreviewSpoolBitmap&) = delete;

	BBitmap* fBitmap = nullptr;
};
