/*
 * Fits a scroll bar to its view: 100 visible of 400 gives range 0 to 300.
 */
#include "ScrollBarFit.h"

#include <ScrollBar.h>


void
FitScrollBar(BScrollBar* bar, float visible, float extent)
{
	if (bar == nullptr)
		return;
	bar->SetProportion(extent > 0 ? visible / extent : 1);
	bar->SetRange(0, extent > visible ? extent - visible : 0);
	bar->SetSteps(visible / 8, visible / 2);
}
