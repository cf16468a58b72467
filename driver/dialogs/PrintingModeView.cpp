/*
 * Draws one of two pictures that are made in the constructor and deleted in the destructor; a
 * change of mode only switches the flag Draw() reads and asks for a redraw.
 */
#include "PrintingModeView.h"

#include "PictureBitmap.h"
#include "PrintingModeColorBitmap.h"
#include "PrintingModeMonoBitmap.h"

PrintingModeView::PrintingModeView(BRect frame, bool colour) :
	BView(frame, nullptr, 0, B_WILL_DRAW),
	fColour(colour)
{
	// Nothing is erased before Draw(), which leaves the background to it.
	SetViewColor(B_TRANSPARENT_COLOR);
	fBitmaps[0] = NewPictureBitmap<PrintingModeColorBitmapSpace>();
	fBitmaps[1] = NewPictureBitmap<PrintingModeMonoBitmapSpace>();
}

PrintingModeView::~PrintingModeView()
{
	for (BBitmap* bitmap : fBitmaps)
		delete bitmap;
}

void
PrintingModeView::Draw(BRect)
{
	DrawCentredPicture(this, fBitmaps[fColour ? 0 : 1], make_color(216, 216, 216));
}

void
PrintingModeView::ColorPrinter(bool colour)
{
	fColour = colour;
	Invalidate();
}
