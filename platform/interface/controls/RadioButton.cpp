/*
 * Turns a completed press, or Space or Enter, into a _TurnOn call, which sets the value and then
 * invokes. Exclusion within the group sits in SetValue, so a value set by the program clears the
 * siblings too, without going through _TurnOn's Invoke.
 */
#include "RadioButton.h"

#include "LookPainter.h"


BRadioButton::BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags) :
	BControl(frame, name, label, message, resizingMode, flags)
{
}


BRadioButton::~BRadioButton() = default;


void
BRadioButton::Draw(BRect)
{
	LookPainter::DrawRadioButton(this, Bounds(), Label(), LookState());
}


void
BRadioButton::MouseDown(BPoint)
{
	PressDown();
}


void
BRadioButton::MouseMoved(BPoint where, uint32, const BMessage*)
{
	PressMoved(where);
}


void
BRadioButton::MouseUp(BPoint where)
{
	if (PressUp(where))
		_TurnOn();
}


void
BRadioButton::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1 && (bytes[0] == B_SPACE || bytes[0] == B_ENTER)) {
		// A disabled button still uses the key up instead of passing it to BControl.
		if (IsEnabled())
			_TurnOn();
		return;
	}
	BControl::KeyDown(bytes, numBytes);
}


void
BRadioButton::_TurnOn()
{
	if (Value() != B_CONTROL_OFF)
		return;
	SetValue(B_CONTROL_ON);
	Invoke();
}


void
BRadioButton::SetValue(int32 value)
{
	BControl::SetValue(value);
	// This also ends the recursion: siblings are set to off below and return here.
	if (value == B_CONTROL_OFF || Parent() == nullptr)
		return;
	for (int32 i = 0; i < Parent()->CountChildren(); i++) {
		BRadioButton* other = dynamic_cast<BRadioButton*>(Parent()->ChildAt(i));
		if (other != nullptr && other != this)
			other->SetValue(B_CONTROL_OFF);
	}
}


void
BRadioButton::GetPreferredSize(float* width, float* height)
{
	LookPainter::ChoiceSize(this, Label(), width, height);
}
