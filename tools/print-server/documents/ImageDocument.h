#pragma once

// One image on one page, whose natural size is the image's at 72 pixels to
// the inch.

#include "Document.h"

class BBitmap;

class ImageDocument : public Document {
public:
	// Takes ownership of bitmap.
	explicit ImageDocument(BBitmap* bitmap);
	~ImageDocument() override;

	int32 CountPages() const override;
	BRect PageBounds(int32 page, BRect printable) const override;
	void DrawPage(BView* view, BRect bounds, int32 page) override;

private:
	ImageDocument(const ImageDocument&) = delete;
	ImageDocument& operator=(const ImageDocument&) = delete;

	BBitmap* fBitmap = nullptr;
};
