/*
 * Keeps a value within a range and scrolls a target view to match. Arrows, trough, thumb and keys
 * all end in SetValue, which clamps, stores and calls ValueChanged to scroll the target.
 * ScrollBarLink, handed to the view by SetTarget, carries news the other way: a reported scroll is
 * stored by _SetValueFromTarget without calling ValueChanged, so it does not scroll the view
 * again. Arrow, trough and thumb frames are derived from the bounds at each use, so drawing and
 * hit testing agree.
 */
#include "ScrollBar.h"

#include <math.h>

#include <algorithm>

#include <Window.h>

#include "LookPainter.h"
#include "ViewScroller.h"

namespace {

// The shortest thumb that can still be grabbed.
const float kMinThumbLength = 12;

} // namespace

// The bar's side of the link with the view it scrolls.
class ScrollBarLink : public ViewScroller {
public:
	explicit ScrollBarLink(BScrollBar* bar) :
		fBar(bar)
	{
	}

	BScrollBar* Bar() const override { return fBar; }
	void TargetScrolled(float value) override { fBar->_SetValueFromTarget(value); }
	// Drops the pointer so that later value changes and the destructor do not reach a view that is
	// gone.
	void TargetGone() override { fBar->fTarget = nullptr; }

private:
	BScrollBar* fBar;
};


BScrollBar::BScrollBar(
	BRect frame, const char* name, BView* target, float min, float max, orientation direction) :
	BView(frame, name,
		direction == B_VERTICAL ? B_FOLLOW_RIGHT | B_FOLLOW_TOP_BOTTOM
								: B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM,
		B_WILL_DRAW | B_FRAME_EVENTS),
	fOrientation(direction),
	fLink(new ScrollBarLink(this))
{
	SetViewColor(B_TRANSPARENT_32_BIT);
	SetRange(min, max);
	SetTarget(target);
}


BScrollBar::~BScrollBar()
{
	// The cast picks the BView overload over the one taking a name. Detaching comes before
	// deleting fLink, which the view may still hold.
	SetTarget((BView*)nullptr);
	delete fLink;
}


void
BScrollBar::SetTarget(BView* target)
{
	// Another bar may have been attached to the view since; its link must not be cleared.
	if (fTarget != nullptr && fTarget->ScrollBar(fOrientation) == this)
		fTarget->_SetScroller(fOrientation, nullptr);
	fTarget = target;
	if (target != nullptr)
		target->_SetScroller(fOrientation, fLink);
	_UpdateNavigation();
}


void
BScrollBar::_UpdateNavigation()
{
	// The bar is a keyboard stop only when there is something to scroll and the target is not
	// navigable itself; a BListView with its default flags keeps its bar out.
	bool navigable = fMax > fMin && (fTarget == nullptr || (fTarget->Flags() & B_NAVIGABLE) == 0);
	SetFlags(navigable ? Flags() | B_NAVIGABLE : Flags() & ~B_NAVIGABLE);
	if (!navigable && IsFocus())
		MakeFocus(false);
}


void
BScrollBar::SetTarget(const char* targetName)
{
	BView* target = nullptr;
	if (Window() != nullptr && targetName != nullptr)
		target = Window()->FindView(targetName);
	SetTarget(target);
}


void
BScrollBar::SetValue(float value)
{
	// NaN would pass through the clamp below, as its comparisons are false.
	if (!isfinite(value))
		return;
	value = std::min(std::max(value, fMin), fMax);
	if (value == fValue)
		return;
	// Stored before ValueChanged, so a report of the same value from the target finds nothing to
	// do.
	fValue = value;
	Invalidate();
	ValueChanged(value);
}


void
BScrollBar::_SetValueFromTarget(float value)
{
	if (value == fValue)
		return;
	fValue = value;
	Invalidate();
}


void
BScrollBar::ValueChanged(float newValue)
{
	if (fTarget == nullptr)
		return;
	BRect bounds = fTarget->Bounds();
	if (fOrientation == B_HORIZONTAL)
		fTarget->ScrollTo(newValue, bounds.top);
	else
		fTarget->ScrollTo(bounds.left, newValue);
}


// Anything but a fraction (a view of no extent gives infinity) shows all.
void
BScrollBar::SetProportion(float proportion)
{
	if (isnan(proportion))
		proportion = 1;
	proportion = std::min(std::max(proportion, 0.0f), 1.0f);
	if (proportion == fProportion)
		return;
	fProportion = proportion;
	Invalidate();
}


void
BScrollBar::SetRange(float min, float max)
{
	if (!isfinite(min) || !isfinite(max))
		return;
	fMin = min;
	// A max below min collapses the range: 10 and 5 give 10 to 10, which cannot scroll.
	fMax = std::max(min, max);
	_UpdateNavigation();
	Invalidate();
	// A shrunken range pulls the value in and scrolls the target: value 120 with a new range of 0
	// to 80 becomes 80.
	float value = std::min(std::max(fValue, fMin), fMax);
	if (value != fValue) {
		fValue = value;
		ValueChanged(value);
	}
}


void
BScrollBar::GetRange(float* min, float* max) const
{
	if (min != nullptr)
		*min = fMin;
	if (max != nullptr)
		*max = fMax;
}


void
BScrollBar::SetSteps(float smallStep, float largeStep)
{
	if (isfinite(smallStep))
		fSmallStep = smallStep;
	if (isfinite(largeStep))
		fLargeStep = largeStep;
}


void
BScrollBar::GetSteps(float* smallStep, float* largeStep) const
{
	if (smallStep != nullptr)
		*smallStep = fSmallStep;
	if (largeStep != nullptr)
		*largeStep = fLargeStep;
}


// Square arrow buttons at both ends, as long as the bar is thick.
BRect
BScrollBar::_ArrowFrame(bool toMinimum) const
{
	// Width() is one less than the pixel count, which suits inclusive edges: a vertical bar 0 to
	// 14 wide and 0 to 199 high has arrows at 0 to 14 and 185 to 199, leaving a trough of 15 to
	// 184.
	BRect b = Bounds();
	float thickness = fOrientation == B_VERTICAL ? b.Width() : b.Height();
	if (fOrientation == B_VERTICAL) {
		return toMinimum ? BRect(b.left, b.top, b.right, b.top + thickness)
						 : BRect(b.left, b.bottom - thickness, b.right, b.bottom);
	}
	return toMinimum ? BRect(b.left, b.top, b.left + thickness, b.bottom)
					 : BRect(b.right - thickness, b.top, b.right, b.bottom);
}


BRect
BScrollBar::_TroughFrame() const
{
	BRect first = _ArrowFrame(true);
	BRect last = _ArrowFrame(false);
	if (fOrientation == B_VERTICAL)
		return BRect(first.left, first.bottom + 1, first.right, last.top - 1);
	return BRect(first.right + 1, first.top, last.left - 1, first.bottom);
}


float
BScrollBar::_ThumbLength() const
{
	BRect trough = _TroughFrame();
	float length = (fOrientation == B_VERTICAL ? trough.Height() : trough.Width()) + 1;
	// The thumb is at least the minimum but no longer than the trough. In a trough of 170 pixels,
	// proportion 0.5 gives 85 and 0.01 gives 12.
	return std::min(length, std::max(kMinThumbLength, floorf(length * fProportion)));
}


float
BScrollBar::_Travel() const
{
	BRect trough = _TroughFrame();
	float length = (fOrientation == B_VERTICAL ? trough.Height() : trough.Width()) + 1;
	return length - _ThumbLength();
}


BRect
BScrollBar::_ThumbFrame() const
{
	BRect trough = _TroughFrame();
	float length = (fOrientation == B_VERTICAL ? trough.Height() : trough.Width()) + 1;
	if (length < kMinThumbLength)
		return BRect();
	// At value 50 of 0 to 100, with 85 pixels of travel, the offset is 42; in a trough starting at
	// 15 the thumb then covers 57 to 141.
	float offset = fMax > fMin ? floorf((fValue - fMin) / (fMax - fMin) * _Travel()) : 0;
	float thumb = _ThumbLength();
	if (fOrientation == B_VERTICAL) {
		float top = trough.top + offset;
		return BRect(trough.left, top, trough.right, top + thumb - 1);
	}
	float left = trough.left + offset;
	return BRect(left, trough.top, left + thumb - 1, trough.bottom);
}


float
BScrollBar::_Along(BPoint point) const
{
	return fOrientation == B_VERTICAL ? point.y : point.x;
}


void
BScrollBar::Draw(BRect)
{
	bool scrollable = fMax > fMin;
	uint32 enabled = scrollable ? LookPainter::kEnabled : 0;
	bool vertical = fOrientation == B_VERTICAL;
	LookPainter::DrawScrollArrow(this, _ArrowFrame(true),
		vertical ? LookPainter::Arrow::kUp : LookPainter::Arrow::kLeft,
		enabled | (fPressed == Part::kMinimumArrow ? LookPainter::kPressed : 0));
	LookPainter::DrawScrollArrow(this, _ArrowFrame(false),
		vertical ? LookPainter::Arrow::kDown : LookPainter::Arrow::kRight,
		enabled | (fPressed == Part::kMaximumArrow ? LookPainter::kPressed : 0));
	BRect trough = _TroughFrame();
	// On a bar too short for both arrows the trough's edges cross, and only the arrows are drawn.
	if (!trough.IsValid())
		return;
	LookPainter::DrawScrollTrough(this, trough);
	BRect thumb = _ThumbFrame();
	bool focused = IsFocus() && Window() != nullptr && Window()->IsActive();
	if (thumb.IsValid() && scrollable) {
		LookPainter::DrawScrollThumb(
			this, thumb, fOrientation, enabled | (focused ? LookPainter::kFocused : 0));
	}
}


void
BScrollBar::_SetPressed(Part part)
{
	if (part != fPressed) {
		fPressed = part;
		Invalidate();
	}
}


// FIXME: holding an arrow or the trough steps once; there is no repeat.
void
BScrollBar::MouseDown(BPoint where)
{
	if (!(fMax > fMin))
		return;
	BRect thumb = _ThumbFrame();
	if (_ArrowFrame(true).Contains(where)) {
		_SetPressed(Part::kMinimumArrow);
		SetValue(fValue - fSmallStep);
	} else if (_ArrowFrame(false).Contains(where)) {
		_SetPressed(Part::kMaximumArrow);
		SetValue(fValue + fSmallStep);
	} else if (thumb.IsValid() && thumb.Contains(where)) {
		// Tested before the trough, which contains the thumb. Draw shows no pressed state for
		// either, so fPressed is set without a redraw.
		fPressed = Part::kThumb;
		fGrab = _Along(where) - _Along(thumb.LeftTop());
	} else if (thumb.IsValid() && _TroughFrame().Contains(where)) {
		fPressed = Part::kTrough;
		SetValue(
			_Along(where) < _Along(thumb.LeftTop()) ? fValue - fLargeStep : fValue + fLargeStep);
	}
}


// The thumb's start follows the pointer; the value follows the thumb, the
// whole range over the thumb's free travel.
void
BScrollBar::MouseMoved(BPoint where, uint32, const BMessage*)
{
	if (fPressed != Part::kThumb)
		return;
	float travel = _Travel();
	// A thumb that fills the trough has no travel to divide by.
	if (!(travel > 0))
		return;
	// With the trough at 15, a grab 10 pixels into the thumb and the pointer at 67, start is 42;
	// over 85 pixels of travel and a range of 0 to 100 that is about 49.4.
	float start = _Along(where) - fGrab - _Along(_TroughFrame().LeftTop());
	SetValue(fMin + start / travel * (fMax - fMin));
}


void
BScrollBar::MouseUp(BPoint where)
{
	// Applies the release point to a thumb drag; for other parts it returns at once.
	MouseMoved(where, B_INSIDE_VIEW, nullptr);
	_SetPressed(Part::kNone);
}


void
BScrollBar::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes != 1 || !(fMax > fMin)) {
		BView::KeyDown(bytes, numBytes);
		return;
	}
	// Both arrow pairs work in either orientation, and SetValue clamps a step past the end.
	switch (bytes[0]) {
		case B_LEFT_ARROW:
		case B_UP_ARROW:
			SetValue(fValue - fSmallStep);
			break;
		case B_RIGHT_ARROW:
		case B_DOWN_ARROW:
			SetValue(fValue + fSmallStep);
			break;
		case B_PAGE_UP:
			SetValue(fValue - fLargeStep);
			break;
		case B_PAGE_DOWN:
			SetValue(fValue + fLargeStep);
			break;
		case B_HOME:
			SetValue(fMin);
			break;
		case B_END:
			SetValue(fMax);
			break;
		default:
			BView::KeyDown(bytes, numBytes);
	}
}


// Invalidates, so that the thumb shows the focus or no longer.
void
BScrollBar::MakeFocus(bool focus)
{
	if (focus != IsFocus())
		Invalidate();
	BView::MakeFocus(focus);
}
