/*
 * Draws a page through two nested view states: the outer one places and clips the page's area on
 * the sheet, the inner one places the content within that area.
 */
#include "DocumentView.h"

#include <Region.h>

#include "Document.h"

namespace {

// The border round a page on a sheet of several, in points.
const float kBorderWidth = 0.5f;

} // namespace


DocumentView::DocumentView(BRect printable) :
	BView(printable.OffsetToCopy(0, 0), "document", B_FOLLOW_NONE, B_WILL_DRAW)
{
}


void
DocumentView::SetPage(
	Document* document, int32 page, Placement onSheet, Placement content, bool border)
{
	fDocument = document;
	fPage = page;
	fPagePlacement = onSheet;
	fContentPlacement = content;
	fBorder = border;
}


void
DocumentView::Draw(BRect)
{
	if (fDocument == nullptr)
		return;
	BRect area = Bounds();
	PushState();
	fPagePlacement.Use(this);
	// Given in the page's own coordinates, after Use, so the clip is scaled and shifted with the
	// page.
	BRegion clip(area);
	ConstrainClippingRegion(&clip);
	PushState();
	fContentPlacement.Use(this);
	fDocument->DrawPage(this, fDocument->PageBounds(fPage, area), fPage);
	PopState();
	PopState();
	if (fBorder) {
		PushState();
		SetHighColor(0, 0, 0);
		SetPenSize(kBorderWidth);
		// Both states are popped, so the frame is mapped by Apply and its pen is not scaled by the
		// placement.
		StrokeRect(fPagePlacement.Apply(area));
		PopState();
	}
}
