/*
 * Wraps a target view in a border and builds the scroll bars that drive it. The constructor does
 * nearly all the work: _Frame sizes the outer view from the target's old frame, then the body
 * moves the target inside the border and adds the bars beside it. The bars are given the target
 * directly, so scrolling does not pass through this class.
 */
#include "ScrollView.h"

#include <ScrollBar.h>

#include "LookColors.h"
#include "LookPainter.h"


BRect
BScrollView::_Frame(BView* target, bool horizontal, bool vertical, border_style border)
{
	// Read before the target is moved, so still in the coordinates of the scroll view's future
	// parent.
	BRect frame = target != nullptr ? target->Frame() : BRect(0, 0, 0, 0);
	float inset = LookPainter::BorderSize(border);
	frame.InsetBy(-inset, -inset);
	if (vertical)
		frame.right += B_V_SCROLL_BAR_WIDTH;
	if (horizontal)
		frame.bottom += B_H_SCROLL_BAR_HEIGHT;
	return frame;
}


// The bars lie just beyond the target's right and bottom edges, inside the
// border, each as thick as its constant says.
BScrollView::BScrollView(const char* name, BView* target, uint32 resizingMode, uint32 flags,
	bool horizontal, bool vertical, border_style border) :
	BView(_Frame(target, horizontal, vertical, border), name, resizingMode,
		flags | B_WILL_DRAW | B_FRAME_EVENTS),
	fTarget(target),
	fBorder(border)
{
	SetViewColor(LookColors::kPanel);
	float inset = LookPainter::BorderSize(border);
	BRect inner = target != nullptr ? target->Frame().OffsetToCopy(inset, inset)
									: BRect(inset, inset, inset, inset);
	if (target != nullptr) {
		target->MoveTo(inset, inset);
		AddChild(target);
	}
	if (vertical) {
		// Edges are inclusive: with inner.right at 101 the bar covers 102 to 115, 14 pixels.
		fVertical = new BScrollBar(
			BRect(inner.right + 1, inner.top, inner.right + B_V_SCROLL_BAR_WIDTH, inner.bottom),
			"_VSB_", target, 0, 0, B_VERTICAL);
		AddChild(fVertical);
	}
	if (horizontal) {
		fHorizontal = new BScrollBar(
			BRect(inner.left, inner.bottom + 1, inner.right, inner.bottom + B_H_SCROLL_BAR_HEIGHT),
			"_HSB_", target, 0, 0, B_HORIZONTAL);
		AddChild(fHorizontal);
	}
}


BScrollView::~BScrollView() = default;


void
BScrollView::Draw(BRect)
{
	LookPainter::DrawBorder(this, Bounds(), fBorder);
}


BScrollBar*
BScrollView::ScrollBar(orientation posture) const
{
	// Null when the constructor was not asked for that bar.
	return posture == B_HORIZONTAL ? fHorizontal : fVertical;
}


void
BScrollView::SetBorder(border_style border)
{
	fBorder = border;
	Invalidate();
}
