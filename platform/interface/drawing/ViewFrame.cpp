// BView's geometry: frame and bounds, moving and resizing (and the resizing
// modes children follow), scrolling, and the conversions between the
// coordinate systems of a view, its parent, its owner and the screen.

#include "View.h"

#include <math.h>

#include <algorithm>

#include "CairoPainter.h"
#include "DrawTarget.h"
#include "ViewOwner.h"
#include "ViewScroller.h"

namespace {

bool
is_finite(BPoint point)
{
	return isfinite(point.x) && isfinite(point.y);
}

// How far one edge moves when its parent grew by delta, by the rule of the
// resizing mode's four-bit field for that edge.
float
edge_shift(uint32 rule, float delta)
{
	switch (rule) {
		case _VIEW_RIGHT_:
		case _VIEW_BOTTOM_:
			return delta;
		case _VIEW_CENTER_:
			return delta / 2;
		default:
			return 0;
	}
}

} // namespace

BRect
BView::Bounds() const
{
	return BRect(fScroll.x, fScroll.y, fScroll.x + fFrame.Width(), fScroll.y + fFrame.Height());
}

void
BView::MoveTo(BPoint where)
{
	if (!is_finite(where) || where == fFrame.LeftTop())
		return;
	_InvalidateVisible();
	fFrame.OffsetTo(where);
	_Place();
	_InvalidateVisible();
	if ((fFlags & B_FRAME_EVENTS) != 0)
		FrameMoved(where);
}

void
BView::MoveBy(float dx, float dy)
{
	MoveTo(BPoint(fFrame.left + dx, fFrame.top + dy));
}

void
BView::ResizeTo(float width, float height)
{
	if (!isfinite(width) || !isfinite(height))
		return;
	width = std::max(width, 0.0f);
	height = std::max(height, 0.0f);
	float dx = width - fFrame.Width();
	float dy = height - fFrame.Height();
	if (dx == 0 && dy == 0)
		return;
	_InvalidateVisible();
	fFrame.right = fFrame.left + width;
	fFrame.bottom = fFrame.top + height;
	_Place();
	for (size_t i = 0; i < fChildren.size(); i++)
		fChildren[i]->_FollowParent(dx, dy);
	_InvalidateVisible();
	if ((fFlags & B_FRAME_EVENTS) != 0)
		FrameResized(width, height);
}

void
BView::ResizeBy(float dx, float dy)
{
	ResizeTo(fFrame.Width() + dx, fFrame.Height() + dy);
}

void
BView::_FollowParent(float dx, float dy)
{
	uint32 mode = fResizingMode;
	BRect frame = fFrame;
	frame.left += edge_shift((mode >> 12) & 0xf, dx);
	frame.top += edge_shift((mode >> 8) & 0xf, dy);
	frame.right += edge_shift((mode >> 4) & 0xf, dx);
	frame.bottom += edge_shift(mode & 0xf, dy);
	MoveTo(frame.LeftTop());
	ResizeTo(frame.Width(), frame.Height());
}

void
BView::ScrollTo(BPoint where)
{
	if (!is_finite(where) || where == fScroll)
		return;
	fScroll = where;
	_Place();
	Invalidate();
	if (fScrollers[0] != nullptr)
		fScrollers[0]->TargetScrolled(where.x);
	if (fScrollers[1] != nullptr)
		fScrollers[1]->TargetScrolled(where.y);
}

void
BView::ScrollBy(float dx, float dy)
{
	ScrollTo(BPoint(fScroll.x + dx, fScroll.y + dy));
}

BPoint
BView::ConvertToParent(BPoint point) const
{
	return point + fFrame.LeftTop() - fScroll;
}

BRect
BView::ConvertToParent(BRect rect) const
{
	BPoint delta = fFrame.LeftTop() - fScroll;
	return rect.OffsetByCopy(delta.x, delta.y);
}

BPoint
BView::ConvertFromParent(BPoint point) const
{
	return point - fFrame.LeftTop() + fScroll;
}

BRect
BView::ConvertFromParent(BRect rect) const
{
	BPoint delta = fScroll - fFrame.LeftTop();
	return rect.OffsetByCopy(delta.x, delta.y);
}

BPoint
BView::_ConvertToOwner(BPoint point) const
{
	for (const BView* view = this; view != nullptr; view = view->fParent)
		point = view->ConvertToParent(point);
	return point;
}

BPoint
BView::ConvertToScreen(BPoint point) const
{
	point = _ConvertToOwner(point);
	return fOwner != nullptr ? fOwner->ToScreen(point) : point;
}

BRect
BView::ConvertToScreen(BRect rect) const
{
	BPoint delta = ConvertToScreen(BPoint(0, 0));
	return rect.OffsetByCopy(delta.x, delta.y);
}

BPoint
BView::ConvertFromScreen(BPoint point) const
{
	return point - ConvertToScreen(BPoint(0, 0));
}

BRect
BView::ConvertFromScreen(BRect rect) const
{
	BPoint delta = ConvertToScreen(BPoint(0, 0));
	return rect.OffsetByCopy(-delta.x, -delta.y);
}

// The view's place on its owner's target, and its children's: where its
// bounds' (0, 0) lands, and the pixels it may touch, which are its own and
// its parents' frames within the target, inclusive. Scrolling moves the
// contents by whole pixels.
void
BView::_Place()
{
	DrawTarget* target = fOwner != nullptr ? fOwner->Target() : nullptr;
	BPoint corner = fFrame.LeftTop();
	if (fParent != nullptr)
		corner += fParent->fPainter->Offset();
	else if (fOwner != nullptr)
		corner -= fOwner->Origin();
	BPoint frameCorner(floorf(corner.x), floorf(corner.y));
	BPoint offset(frameCorner.x - roundf(fScroll.x), frameCorner.y - roundf(fScroll.y));
	BRect visible;
	if (target != nullptr) {
		BRect own(frameCorner.x, frameCorner.y, frameCorner.x + floorf(fFrame.Width()),
			frameCorner.y + floorf(fFrame.Height()));
		visible = own & target->Bounds();
		if (fParent != nullptr)
			visible = visible & fParent->fPainter->Visible();
	}
	// A window's text is fitted to its pixels; any other target's is exact.
	bool screen = target != nullptr && fOwner->Window() != nullptr;
	fPainter->SetPlacement(target, offset, visible, screen);
	for (BView* child : fChildren)
		child->_Place();
}
