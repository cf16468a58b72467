/*
 * Maps pointer positions and arrow keys to values, and values back to places along the bar,
 * leaving drawing and measuring to the look painter. A fresh LookOfSlider carries the slider's
 * state to the painter for drawing, for the bar and thumb frames and for the preferred size, so
 * these agree. A press starts tracking, _Track turns positions into values and MouseUp ends it;
 * arrow keys go through _Step. Both paths change the value through SetValue, which clamps it to
 * the limits.
 */
#include "Slider.h"

#include <math.h>
#include <stdlib.h>

#include <algorithm>

#include <Message.h>

#include "LookColors.h"
#include "LookPainter.h"

namespace {

// What the look painter is told of a slider; it holds the fill colour
// that the look points to.
class LookOfSlider {
public:
	explicit LookOfSlider(const BSlider* slider)
	{
		fLook.bounds = slider->Bounds();
		fLook.label = slider->Label();
		fLook.minLabel = slider->MinLimitLabel();
		fLook.maxLabel = slider->MaxLimitLabel();
		fLook.thumb = slider->Style() == B_TRIANGLE_THUMB ? LookPainter::Thumb::kTriangle
														  : LookPainter::Thumb::kBlock;
		fLook.hashesAbove = (slider->HashMarks() & B_HASH_MARKS_TOP) != 0;
		fLook.hashesBelow = (slider->HashMarks() & B_HASH_MARKS_BOTTOM) != 0;
		fLook.hashCount = slider->HashMarkCount();
		fLook.position = slider->Position();
		fLook.barColor = slider->BarColor();
		if (slider->FillColor(&fFill))
			fLook.fillColor = &fFill;
	}
	// A copy's fillColor would still point into the original's fFill.
	LookOfSlider(const LookOfSlider&) = delete;
	LookOfSlider& operator=(const LookOfSlider&) = delete;

	const LookPainter::SliderLook& Look() const { return fLook; }

private:
	rgb_color fFill;
	LookPainter::SliderLook fLook;
};

BString
optional(const char* text)
{
	return BString(text != nullptr ? text : "");
}

} // namespace


BSlider::BSlider(BRect frame, const char* name, const char* label, BMessage* message,
	int32 minValue, int32 maxValue, thumb_style thumbType, uint32 resizingMode, uint32 flags) :
	BControl(frame, name, label, message, resizingMode, flags),
	fMinimum(minValue),
	fMaximum(std::max(minValue, maxValue)),
	fStyle(thumbType),
	fBarColor(LookColors::kTrough),
	fFillColor(LookColors::kFocus)
{
	SetValueNoUpdate(fMinimum);
	_GrowToFit();
}


BSlider::~BSlider()
{
	delete fModificationMessage;
}


void
BSlider::Draw(BRect)
{
	LookOfSlider look(this);
	LookPainter::DrawSlider(this, look.Look(), LookState());
}


// A press on the thumb holds it where it was pressed, and the value
// follows the thumb's centre as the pointer moves; a press elsewhere
// brings the thumb's centre there first.
void
BSlider::MouseDown(BPoint where)
{
	if (!IsEnabled())
		return;
	// The focus taken here lets the arrow keys that ScriptInput plans after its drag reach the
	// slider.
	if ((Flags() & B_NAVIGABLE) != 0)
		MakeFocus(true);
	SetTracking(true);
	fPressValue = Value();
	BRect thumb = ThumbFrame();
	fGrab = 0;
	// With the centre at 100, a press at 103 stores a grab of 3, so moving to 110 puts the centre
	// at 107 and the thumb does not jump.
	if (thumb.Contains(where))
		fGrab = where.x - (thumb.left + thumb.right) / 2;
	else
		_Track(where.x);
}


void
BSlider::MouseMoved(BPoint where, uint32, const BMessage*)
{
	if (IsTracking())
		_Track(where.x);
}


void
BSlider::MouseUp(BPoint where)
{
	if (!IsTracking())
		return;
	// The release point counts too, so it is tracked before the value is compared with the one at
	// the press; a drag that ends on the starting value does not send the slider's message.
	_Track(where.x);
	SetTracking(false);
	if (Value() != fPressValue)
		Invoke();
}


void
BSlider::_Track(float x)
{
	int32 value = _ValueAt(x - fGrab);
	// Several pixels can map to one value; stopping here avoids repeating the modification
	// message.
	if (value == Value())
		return;
	SetValue(value);
	if (fModificationMessage != nullptr)
		Invoke(fModificationMessage);
}


void
BSlider::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && IsEnabled()) {
		switch (bytes[0]) {
			case B_LEFT_ARROW:
			case B_DOWN_ARROW:
				_Step(-(int64)fKeyIncrement);
				return;
			case B_RIGHT_ARROW:
			case B_UP_ARROW:
				_Step(fKeyIncrement);
				return;
		}
	}
	BView::KeyDown(bytes, numBytes);
}


// Adds in 64 bits so that a step near the int32 limits cannot overflow before clamping. With
// limits 0 to 100, a step of 10 from 95 gives 100; another changes nothing and sends no message.
void
BSlider::_Step(int64 delta)
{
	int32 old = Value();
	int64 value = std::min(std::max((int64)old + delta, (int64)fMinimum), (int64)fMaximum);
	if (value == old)
		return;
	SetValue((int32)value);
	Invoke();
}


void
BSlider::FrameResized(float, float)
{
	Invalidate();
}


void
BSlider::SetValue(int32 value)
{
	BControl::SetValue(std::min(std::max(value, fMinimum), fMaximum));
}


void
BSlider::SetLabel(const char* label)
{
	BControl::SetLabel(label);
	_GrowToFit();
}


void
BSlider::SetPosition(float position)
{
	// NaN and infinities are ignored rather than clamped to an end.
	if (!isfinite(position))
		return;
	position = std::min(std::max(position, 0.0f), 1.0f);
	// Rounds to the nearest value, halves away from zero: 0.25 of 0 to 10 is 2.5 and becomes 3.
	SetValue(fMinimum + (int32)llround(position * ((double)fMaximum - fMinimum)));
}


float
BSlider::Position() const
{
	if (fMaximum <= fMinimum)
		return 0;
	// Subtracting as doubles avoids int32 overflow when the limits lie far apart.
	return (float)(((double)Value() - fMinimum) / ((double)fMaximum - fMinimum));
}


void
BSlider::SetLimits(int32 minimum, int32 maximum)
{
	fMinimum = minimum;
	fMaximum = std::max(minimum, maximum);
	// Clamps the old value to the new limits. The redraw is needed even when the value stays: 50
	// is halfway along 0 to 100 but a quarter along 0 to 200.
	SetValue(Value());
	Invalidate();
}


void
BSlider::GetLimits(int32* minimum, int32* maximum) const
{
	if (minimum != nullptr)
		*minimum = fMinimum;
	if (maximum != nullptr)
		*maximum = fMaximum;
}


void
BSlider::SetLimitLabels(const char* minLabel, const char* maxLabel)
{
	fMinLabel = optional(minLabel);
	fMaxLabel = optional(maxLabel);
	_GrowToFit();
	Invalidate();
}


const char*
BSlider::MinLimitLabel() const
{
	return fMinLabel.IsEmpty() ? nullptr : fMinLabel.String();
}


const char*
BSlider::MaxLimitLabel() const
{
	return fMaxLabel.IsEmpty() ? nullptr : fMaxLabel.String();
}


status_t
BSlider::SetModificationMessage(BMessage* message)
{
	delete fModificationMessage;
	fModificationMessage = message;
	return B_OK;
}


void
BSlider::SetHashMarks(hash_mark_location where)
{
	fHashMarks = where;
	_GrowToFit();
	Invalidate();
}


void
BSlider::SetHashMarkCount(int32 count)
{
	fHashMarkCount = std::max(count, (int32)0);
	Invalidate();
}


void
BSlider::SetStyle(thumb_style style)
{
	fStyle = style;
	_GrowToFit();
	Invalidate();
}


void
BSlider::SetBarColor(rgb_color color)
{
	fBarColor = color;
	Invalidate();
}


void
BSlider::UseFillColor(bool useFill, const rgb_color* color)
{
	fUseFill = useFill;
	if (color != nullptr)
		fFillColor = *color;
	Invalidate();
}


bool
BSlider::FillColor(rgb_color* color) const
{
	if (color != nullptr)
		*color = fFillColor;
	return fUseFill;
}


void
BSlider::SetKeyIncrementValue(int32 increment)
{
	// At least 1, because ScriptInput divides by it.
	fKeyIncrement = std::max(increment, (int32)1);
}


BRect
BSlider::BarFrame() const
{
	LookOfSlider look(this);
	return LookPainter::SliderBar(this, look.Look());
}


BRect
BSlider::ThumbFrame() const
{
	LookOfSlider look(this);
	return LookPainter::SliderThumb(this, look.Look());
}


void
BSlider::GetPreferredSize(float* width, float* height)
{
	LookOfSlider look(this);
	if (width != nullptr)
		*width = LookPainter::SliderWidth(this, look.Look());
	if (height != nullptr)
		*height = LookPainter::SliderHeight(this, look.Look());
}


void
BSlider::_GrowToFit()
{
	float height;
	GetPreferredSize(nullptr, &height);
	if (height > Bounds().Height())
		ResizeTo(Bounds().Width(), height);
}


// The value whose thumb centre is nearest x along the bar.
int32
BSlider::_ValueAt(float x) const
{
	BRect bar = BarFrame();
	if (fMaximum <= fMinimum || !(bar.Width() > 0))
		return fMinimum;
	// Positions past either end give the limits. On a bar 100 wide with limits 0 to 10, a point 37
	// from the left gives 3.7 and so the value 4.
	double fraction = std::min(std::max((x - bar.left) / (double)bar.Width(), 0.0), 1.0);
	return fMinimum + (int32)llround(fraction * ((double)fMaximum - fMinimum));
}


float
BSlider::_XOf(int32 value) const
{
	BRect bar = BarFrame();
	if (fMaximum <= fMinimum)
		return bar.left;
	double fraction = ((double)value - fMinimum) / ((double)fMaximum - fMinimum);
	return bar.left + roundf((float)(fraction * bar.Width()));
}


// A drag from the thumb's centre to the value's place; where the bar has
// fewer pixels than values, the arrow keys make up the rest (the press has
// given the slider the focus).
status_t
BSlider::ScriptInput(script_action action, const char* argument, BInputPlan* plan)
{
	if (action != B_SCRIPT_SLIDE)
		return B_UNSUPPORTED;
	char* end = nullptr;
	long long target = strtoll(argument, &end, 10);
	// Refuses empty text, trailing characters and values outside the limits. A number too big for
	// strtoll comes back as its extreme and fails the range test, so the later cast to int32 loses
	// nothing.
	if (end == argument || *end != '\0' || target < fMinimum || target > fMaximum)
		return B_BAD_VALUE;
	BRect thumb = ThumbFrame();
	BPoint from((thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2);
	BPoint to(_XOf((int32)target), from.y);
	// With limits 0 to 1000 on a bar 100 wide, 337 lands 34 along, which means 340, so rest is -3:
	// three Left keys at an increment of 1, but refused at 2, whose steps would miss 337.
	int64 rest = target - _ValueAt(to.x);
	if (rest != 0 && ((Flags() & B_NAVIGABLE) == 0 || rest % fKeyIncrement != 0))
		return B_BAD_VALUE;
	plan->Drag(from, to);
	for (int64 i = 0; i < llabs(rest) / fKeyIncrement; i++)
		plan->Key(rest > 0 ? "Right" : "Left");
	return B_OK;
}
