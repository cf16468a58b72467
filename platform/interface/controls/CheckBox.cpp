/*
 * Uses BControl's press tracking for the mouse and flips the value when a press ends inside; keys
 * are left to BControl::KeyDown.
 */
#include "CheckBox.h"

#include "LookPainter.h"


BCheckBox::BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags) :
	BControl(frame, name, label, message, resizingMode, flags)
{
}


BCheckBox::~BCheckBox() = default;


void
BCheckBox::Draw(BRect)
{
	LookPainter::DrawCheckBox(this, Bounds(), Label(), LookState());
}


void
BCheckBox::MouseDown(BPoint)
{
	PressDown();
}


void
BCheckBox::MouseMoved(BPoint where, uint32, const BMessage*)
{
	PressMoved(where);
}


void
BCheckBox::MouseUp(BPoint where)
{
	if (!PressUp(where))
		return;
	// The value must change before Invoke, which puts the current value in the message. Any value
	// other than off turns to off.
	SetValue(Value() == B_CONTROL_OFF ? B_CONTROL_ON : B_CONTROL_OFF);
	Invoke();
}


void
BCheckBox::GetPreferredSize(float* width, float* height)
{
	LookPainter::ChoiceSize(this, Label(), width, height);
}
