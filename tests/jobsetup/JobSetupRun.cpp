#include "JobSetupRun.h"

#include <TabView.h>

#include "InkLevelView.h"

namespace {

float
TabHeight()
{
	BTabView probe(BRect(0, 0, 100, 100), "probe");
	return probe.TabHeight();
}

// A frame in a tab's content box, in window coordinates: the tab view lies
// at (5, 5), its content inside its edge and below the tabs.
BRect
InTab(BRect frame)
{
	return frame.OffsetByCopy(6, 6 + TabHeight());
}

} // namespace


// The picture is a column wider than the view, which centres it half a
// column to the left of its own left edge; that column lands on the white
// inner edge of the picture box, as white as the picture's margin.
BRect
JobSetupFrames::PrintStyle()
{
	return InTab(BRect(241, 12, 355, 133));
}


BRect
JobSetupFrames::PageOrder()
{
	return InTab(BRect(20, 110, 124, 160));
}


BRect
JobSetupFrames::Mode()
{
	return InTab(BRect(225, 29, 257, 61));
}


BRect
JobSetupFrames::Quality()
{
	return InTab(BRect(20, 110, 88, 178));
}


// The "Ink Level" box's bottom follows the tabs' height; the view ends 10
// above it.
BRect
JobSetupFrames::InkView(int inks)
{
	float boxBottom = 231 - TabHeight() - 18;
	return InTab(BRect(20, 136, 20 + InkLevelView::ViewWidth(inks), boxBottom - 10));
}
