#include "ImageDocument.h"

#include <Bitmap.h>
#include <View.h>

ImageDocument::ImageDocument(BBitmap* bitmap) :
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


// One point a pixel: a bitmap with bounds (0, 0, w, h) has w + 1 columns.
BRect
ImageDocument::PageBounds(int32, BRect printable) const
{
	if (fBitmap == nullptr)
		return printable;
	BRect bounds = fBitmap->Bounds();
	return BRect(0, 0, bounds.Width() + 1, bounds.Height() + 1);
}


void
ImageDocument::DrawPage(BView* view, BRect bounds, int32 page)
{
	if (page != 0 || fBitmap == nullptr)
		return;
	view->DrawBitmap(fBitmap, bounds);
}
