/*
 * Keeps four page-order pictures, made in the constructor and freed in the destructor, and draws
 * the one that matches the two flags last set.
 */
#include "PageOrderView.h"

#include "CollateNReverseBitmap.h"
#include "CollateReverseBitmap.h"
#include "NCollateNReverseBitmap.h"
#include "NCollateReverseBitmap.h"
#include "PictureBitmap.h"

PageOrderView::PageOrderView(BRect frame, bool collate, bool reverse) :
	BView(frame, nullptr, 0, B_WILL_DRAW),
	fCollate(collate),
	fReverse(reverse)
{
	SetViewColor(B_TRANSPARENT_COLOR);
	fBitmaps[0] = NewPictureBitmap<CollateNReverseBitmapSpace>();
	fBitmaps[1] = NewPictureBitmap<CollateReverseBitmapSpace>();
	fBitmaps[2] = NewPictureBitmap<NCollateNReverseBitmapSpace>();
	fBitmaps[3] = NewPictureBitmap<NCollateReverseBitmapSpace>();
}

PageOrderView::~PageOrderView()
{
	for (BBitmap* bitmap : fBitmaps)
		delete bitmap;
}

void
PageOrderView::Draw(BRect)
{
	// The index must match the constructor's order: not collated and reversed gives 2 + 1 = 3, the
	// NCollateReverse picture.
	int32 index = (fCollate ? 0 : 2) + (fReverse ? 1 : 0);
	DrawBitmap(fBitmaps[index], BPoint(0, 0));
}

void
PageOrderView::SetTo(bool collate, bool reverse)
{
	fCollate = collate;
	fReverse = reverse;
	Invalidate();
}
