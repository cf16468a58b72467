/*
 * Clears a view and paints one bitmap in its middle.
 */
#include "PictureBitmap.h"

#include <View.h>

void
DrawCentredPicture(BView* view, const BBitmap* picture, rgb_color fill)
{
	BRect bounds = view->Bounds();
	view->SetHighColor(fill);
	view->FillRect(bounds);
	BRect size = picture->Bounds();
	// Negative for a larger picture, cropping both sides: widths 31 and 99 give -34.
	view->MovePenTo(
		(bounds.Width() - size.Width()) * 0.5f, (bounds.Height() - size.Height()) * 0.5f);
	view->DrawBitmap(picture);
}
