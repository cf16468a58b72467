/*
 * Holds the label, value, enabled state and press state that the derived controls share. Changes
 * to them invalidate the view, and LookState turns them into painter flags at the next draw. A
 * derived control passes its mouse events through PressDown, PressMoved and PressUp in that order,
 * then sets its value if it has one and calls Invoke.
 */
#include "Control.h"

#include <math.h>

#include <algorithm>

#include <Message.h>
#include <Window.h>

#include "LookColors.h"
#include "LookPainter.h"


BControl::BControl(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags) :
	BView(frame, name, resizingMode, flags),
	BInvoker(message, nullptr),
	fLabel(label),
	fNavigable((flags & B_NAVIGABLE) != 0)
{
	SetViewColor(LookColors::kPanel);
	SetLowColor(LookColors::kPanel);
}


BControl::~BControl() = default;


void
BControl::AttachedToWindow()
{
	// Takes the parent's colour so that the control blends in; without a parent the panel colour
	// from the constructor stays.
	if (Parent() != nullptr) {
		SetViewColor(Parent()->ViewColor());
		SetLowColor(Parent()->ViewColor());
	}
	// A target that is already valid is kept.
	if (!Messenger().IsValid())
		SetTarget(Window());
}


void
BControl::MakeFocus(bool focus)
{
	// The comparison must come before the base call, which changes what IsFocus returns.
	if (focus != IsFocus())
		Invalidate();
	BView::MakeFocus(focus);
}


void
BControl::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && (bytes[0] == B_SPACE || bytes[0] == B_ENTER) && IsEnabled()) {
		SetValue(Value() == B_CONTROL_OFF ? B_CONTROL_ON : B_CONTROL_OFF);
		Invoke();
		return;
	}
	BView::KeyDown(bytes, numBytes);
}


void
BControl::SetLabel(const char* label)
{
	if (fLabel == label)
		return;
	fLabel = label;
	Invalidate();
}


void
BControl::SetValue(int32 value)
{
	if (value == fValue)
		return;
	fValue = value;
	Invalidate();
}


void
BControl::SetEnabled(bool enabled)
{
	if (enabled == fEnabled)
		return;
	fEnabled = enabled;
	// Only a control created with B_NAVIGABLE has the flag switched, so enabling never adds
	// navigation that was not asked for.
	if (fNavigable)
		SetFlags(enabled ? Flags() | B_NAVIGABLE : Flags() & ~B_NAVIGABLE);
	if (!enabled && IsFocus())
		MakeFocus(false);
	Invalidate();
}


void
BControl::GetPreferredSize(float* width, float* height)
{
	font_height metrics;
	GetFontHeight(&metrics);
	// A frame is one less than the pixels it covers: text 40.2 wide rounds up to 41 and gives 40.
	// An empty label would give -1, hence the floor of 0.
	if (width != nullptr)
		*width = std::max(ceilf(StringWidth(fLabel.String())) - 1, 0.0f);
	if (height != nullptr)
		*height = ceilf(metrics.ascent + metrics.descent) - 1;
}


void
BControl::ResizeToPreferred()
{
	float width;
	float height;
	GetPreferredSize(&width, &height);
	ResizeTo(width, height);
}


status_t
BControl::Invoke(BMessage* message)
{
	BMessage copy;
	if (!CopyForInvoke(message, this, &copy))
		return B_BAD_VALUE;
	// Reads the value at this moment, so SetValue has to come before Invoke for the receiver to
	// see the new one.
	copy.AddInt32("be:value", fValue);
	return BInvoker::Invoke(&copy);
}


BString
BControl::ScriptValue() const
{
	BString value;
	value << fValue;
	return value;
}


bool
BControl::PressDown()
{
	if (!IsEnabled())
		return false;
	fTracking = true;
	fPressInside = true;
	Invalidate();
	return true;
}


void
BControl::PressMoved(BPoint where)
{
	bool inside = Bounds().Contains(where);
	// Redraws only when the pointer crosses the edge during a press, not at each move.
	if (fTracking && inside != fPressInside) {
		fPressInside = inside;
		Invalidate();
	}
}


bool
BControl::PressUp(BPoint where)
{
	if (!fTracking)
		return false;
	// Brings fPressInside up to date with the release point, in case no move was reported there.
	PressMoved(where);
	fTracking = false;
	Invalidate();
	// Enabled is checked again because the control may have been disabled during the press.
	return fPressInside && IsEnabled();
}


bool
BControl::IsFocusMarked() const
{
	// A control keeps its focus in an inactive window but shows no mark there.
	return IsFocus() && Window() != nullptr && Window()->IsActive();
}


uint32
BControl::LookState() const
{
	uint32 state = 0;
	if (fEnabled)
		state |= LookPainter::kEnabled;
	if (IsPressed())
		state |= LookPainter::kPressed;
	if (fValue != B_CONTROL_OFF)
		state |= LookPainter::kOn;
	if (IsFocusMarked())
		state |= LookPainter::kFocused;
	return state;
}
