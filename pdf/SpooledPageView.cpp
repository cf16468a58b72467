/*
 * Draws one spooled page by shifting its slot in the spool onto the printable area.
 */
#include "SpooledPageView.h"

#include <Region.h>

#include "SpoolFile.h"

SpooledPageView::SpooledPageView(SpoolFile* spool) :
	BView(spool->PaperRect().OffsetToCopy(0, 0), "page", B_FOLLOW_NONE, B_WILL_DRAW),
	fSpool(spool)
{
}


void
SpooledPageView::Draw(BRect)
{
	BRect printable = fSpool->PrintableRect();
	BRect slot = SpoolFile::PageSlot(fPage, printable);
	PushState();
	// A slot top of 1000 and a printable top of 20 give -980.
	SetOrigin(printable.left - slot.left, printable.top - slot.top);
	BRegion clip(slot);
	ConstrainClippingRegion(&clip);
	fSpool->DrawSlotPictures(this, slot);
	PopState();
}
