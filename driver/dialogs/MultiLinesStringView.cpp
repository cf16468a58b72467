#include "MultiLinesStringView.h"

MultiLinesStringView::MultiLinesStringView(
	BRect frame, const char* name, const char* text, uint32 resizingMode, uint32 flags) :
	BStringView(frame, name, text, resizingMode, flags)
{
}

MultiLinesStringView::~MultiLinesStringView() = default;

// FIXME: the descriptions are longer than their frames; wrapping them at
// word boundaries would show them whole.
void
MultiLinesStringView::Draw(BRect updateRect)
{
	BStringView::Draw(updateRect);
}
