/*
 * Draws the whole page again on each Draw call, ignoring the update rectangle.
 */
#include "TestPageView.h"

#include "TestPage.h"

TestPageView::TestPageView(BRect printable, int32 pageNumber) :
	BView(printable.OffsetToCopy(0, 0), "test page", B_FOLLOW_NONE, B_WILL_DRAW),
	fPageNumber(pageNumber)
{
}


void
TestPageView::Draw(BRect)
{
	DrawTestPage(this, Bounds(), fPageNumber);
}
