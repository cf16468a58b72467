/*
 * Keeps four orientation and printable-area pictures from construction to destruction and draws
 * the one chosen by two flags, which SetTo replaces before asking for a redraw.
 */
#include "PagePrintStyleView.h"

#include "LandscapeCenteredBitmap.h"
#include "LandscapeStandardBitmap.h"
#include "PictureBitmap.h"
#include "PortraitCenteredBitmap.h"
#include "PortraitStandardBitmap.h"

PagePrintStyleView::PagePrintStyleView(BRect frame, bool portrait, bool standardArea) :
	BView(frame, nullptr, 0, B_WILL_DRAW),
	fPortrait(portrait),
	fStandardArea(standardArea)
{
	// Draw paints every pixel, so nothing is erased before it.
	SetViewColor(B_TRANSPARENT_COLOR);
	fBitmaps[0] = NewPictureBitmap<PortraitStandardBitmapSpace>();
	fBitmaps[1] = NewPictureBitmap<PortraitCenteredBitmapSpace>();
	fBitmaps[2] = NewPictureBitmap<LandscapeStandardBitmapSpace>();
	fBitmaps[3] = NewPictureBitmap<LandscapeCenteredBitmapSpace>();
}

PagePrintStyleView::~PagePrintStyleView()
{
	for (BBitmap* bitmap : fBitmaps)
		delete bitmap;
}

void
PagePrintStyleView::Draw(BRect)
{
	// Must match the order filled in the constructor. The standard area adds 0 and the centred one
	// 1, so landscape and centred gives 2 + 1 = 3.
	int32 index = (fPortrait ? 0 : 2) + (fStandardArea ? 0 : 1);
	DrawCentredPicture(this, fBitmaps[index], make_color(255, 255, 255));
}

void
PagePrintStyleView::SetTo(bool portrait, bool standardArea)
{
	fPortrait = portrait;
	fStandardArea = standardArea;
	Invalidate();
}
