#pragma once

// One page record of a spool file: its picture and the picture's frame in
// document coordinates. A record read from a spool file keeps only its frame
// and its place in the file; its SpoolFile decodes the picture when it is
// first asked for and releases it when a picture of another page is asked
// for. Owns its picture. Its layout is shared with the model add-on.

#include <Rect.h>

class BPicture;
class SpoolFile;

class PictureSpool {
public:
	// A record whose picture is given whole; it is never released early.
	PictureSpool(BPicture* picture, BRect frame);
	// A record of spool file, whose picture starts at place in its file and
	// lies on page (0 when its frame fits no page slot).
	PictureSpool(SpoolFile* spool, off_t place, int32 page, BRect frame);
	~PictureSpool();

	// The picture, decoded on demand: valid until a picture of another
	// page of the same spool file is asked for, or the spool file is unset.
	// A picture that can no longer be read from the file is empty.
	BPicture* Picture() const;
	BRect Frame() const { return fFrame; }

private:
	friend class SpoolFile;

	PictureSpool(const PictureSpool&) = delete;
	PictureSpool& operator=(const PictureSpool&) = delete;

	void Release();

	mutable BPicture* fPicture = nullptr;
	BRect fFrame = BRect(0, 0, -1, -1);
	SpoolFile* fSpool = nullptr;
	off_t fPlace = -1;
	int32 fPage = 0;
};
