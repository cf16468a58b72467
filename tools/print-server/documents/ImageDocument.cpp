#include "ImageDocument.h"

#include <Bitmap.h>
#include <View.h>

ImageDocument::ImageDocument(BBitmap* bitmap)
	:
	fBitmap(bitmap)
{
}


ImageDocument::~ImageDocument()
{
	delete fBitmap;
}


int32
ImageDocument::CountPages() const
{
	return 1;
}


BRect
ImageDocument::FitRect(BRect image, BRect printable)
{
	// Sizes in pixels and points: a bitmap with bounds (0, 0, w, h) has
	// w + 1 columns, and it should fill printable.Width() points.
	float imageWidth = image.Width() + 1;
	float imageHeight = image.Height() + 1;
	float scaleX = printable.Width() / imageWidth;
	float scaleY = printable.Height() / imageHeight;
	float scale = scaleX < scaleY ? scaleX : scaleY;
	float width = imageWidth * scale;
	float height = imageHeight * scale;
	float left = printable.left + (printable.Width() - width) / 2;
	float top = printable.top + (printable.Height() - height) / 2;
	return BRect(left, top, left + width, top + height);
}


void
ImageDocument::DrawPage(BView* view, BRect printable, int32 page)
{
	if (page != 0 || fBitmap == nullptr)
		return;
	view->DrawBitmap(fBitmap, FitRect(fBitmap->Bounds(), printable));
}
