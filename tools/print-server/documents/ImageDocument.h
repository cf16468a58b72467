#pragma once

// One image on one page: scaled to fit the printable rectangle with its
// aspect kept, and centred.

#include "Document.h"

class BBitmap;

class ImageDocument : public Document {
public:
	// Takes ownership of bitmap.
	explicit ImageDocument(BBitmap* bitmap);
	~ImageDocument() override;

	int32 CountPages() const override;
	void DrawPage(BView* view, BRect printable, int32 page) override;

	// Where the image goes within printable.
	static BRect FitRect(BRect image, BRect printable);

private:
	ImageDocument(const ImageDocument&) = delete;
	ImageDocument& operator=(const ImageDocument&) = delete;

	BBitmap* fBitmap = nullptr;
};
