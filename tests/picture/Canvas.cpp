/*
 * Keeps a white offscreen bitmap and the view that draws into it. Drawing runs between Lock and
 * Unlock, and Unlock syncs the view first, so the pixel readers see finished drawing. Those
 * readers go straight to the bitmap's memory and take no lock themselves.
 */
#include "Canvas.h"

#include <string.h>

#include <Bitmap.h>
#include <Picture.h>
#include <View.h>

Canvas::Canvas(int32 width, int32 height)
	:
	fBitmap(new BBitmap(BRect(0, 0, width - 1, height - 1), B_RGBA32, true))
{
	memset(fBitmap->Bits(), 0xff, (size_t)fBitmap->BitsLength());
	fView = new BView(fBitmap->Bounds(), "canvas", B_FOLLOW_ALL, B_WILL_DRAW);
	fBitmap->AddChild(fView);
}


Canvas::~Canvas()
{
	// The bitmap deletes the views it holds.
}


void Canvas::Play(const BPicture& picture, BPoint where)
{
	Draw([&](BView* view) { view->DrawPicture(&picture, where); });
}


void Canvas::Lock()
{
	fBitmap->Lock();
}


void Canvas::Unlock()
{
	fView->Sync();
	fBitmap->Unlock();
}


rgb_color Canvas::PixelAt(int32 x, int32 y) const
{
	// B_RGBA32 stores blue, green, red, alpha in memory, hence the reversed indices. Rows step by
	// BytesPerRow, which may include padding. Neither coordinate is range-checked.
	const uint8* pixel = (const uint8*)fBitmap->Bits() + y * fBitmap->BytesPerRow() + x * 4;
	return make_color(pixel[2], pixel[1], pixel[0], pixel[3]);
}


bool Canvas::SameBytes(const Canvas& other) const
{
	return fBitmap->BitsLength() == other.fBitmap->BitsLength()
		&& memcmp(fBitmap->Bits(), other.fBitmap->Bits(),
			(size_t)fBitmap->BitsLength()) == 0;
}


int32 Canvas::CountInked() const
{
	int32 inked = 0;
	BRect bounds = fBitmap->Bounds();
	for (int32 y = 0; y <= (int32)bounds.bottom; y++) {
		for (int32 x = 0; x <= (int32)bounds.right; x++) {
			rgb_color c = PixelAt(x, y);
			if (c.red != 255 || c.green != 255 || c.blue != 255)
				inked++;
		}
	}
	return inked;
}
