/*
 * Formats the two resolutions into a fixed buffer, which snprintf never overruns, and shows the
 * text as the label.
 */
#include "ResolutionView.h"

#include <stdio.h>

ResolutionView::ResolutionView(BRect frame) :
	BStringView(frame, nullptr, "", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW)
{
}

ResolutionView::~ResolutionView() = default;

void
ResolutionView::SetTo(int x, int y)
{
	char text[64];
	snprintf(text, sizeof(text), "Resolution: %d x %d dpi", x, y);
	SetText(text);
}
