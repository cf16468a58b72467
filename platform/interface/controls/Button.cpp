/*
 * Feeds mouse events to BControl's press tracking and invokes when the press ends inside. Keys
 * invoke directly, without changing the value. The default state is kept both in fIsDefault, which
 * drawing reads, and in the window, and MakeDefault and AttachedToWindow bring the two together.
 */
#include "Button.h"

#include <algorithm>

#include <Window.h>

#include "LookPainter.h"


BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message,
	uint32 resizingMode, uint32 flags) :
	BControl(frame, name, label, message, resizingMode, flags)
{
}


BButton::~BButton() = default;


void
BButton::Draw(BRect)
{
	uint32 state = LookState();
	if (fIsDefault)
		state |= LookPainter::kDefault;
	LookPainter::DrawButton(this, Bounds(), Label(), state);
}


// The button shows itself pressed while the pointer stays over it, and
// invokes when the button is released there.
void
BButton::MouseDown(BPoint)
{
	PressDown();
}


void
BButton::MouseMoved(BPoint where, uint32, const BMessage*)
{
	PressMoved(where);
}


void
BButton::MouseUp(BPoint where)
{
	if (PressUp(where))
		Invoke();
}


void
BButton::KeyDown(const char* bytes, int32 numBytes)
{
	// Handled here because BControl::KeyDown would also flip the value. A disabled button swallows
	// these keys.
	if (numBytes == 1 && (bytes[0] == B_SPACE || bytes[0] == B_ENTER)) {
		if (IsEnabled())
			Invoke();
		return;
	}
	BControl::KeyDown(bytes, numBytes);
}


void
BButton::AttachedToWindow()
{
	BControl::AttachedToWindow();
	// MakeDefault before attachment could only set the flag, so the window is told now.
	if (fIsDefault)
		Window()->SetDefaultButton(this);
}


void
BButton::MakeDefault(bool flag)
{
	if (flag != fIsDefault) {
		fIsDefault = flag;
		Invalidate();
	}
	BWindow* window = Window();
	if (window == nullptr)
		return;
	// Asking the window first avoids needless calls, and keeps a button that gives up the role
	// from clearing another default button.
	if (flag && window->DefaultButton() != this)
		window->SetDefaultButton(this);
	else if (!flag && window->DefaultButton() == this)
		window->SetDefaultButton(nullptr);
}


void
BButton::GetPreferredSize(float* width, float* height)
{
	float w;
	float h;
	// A measured width of 60 is raised to 75 and gives a frame width of 74; a height of 24 gives
	// 23.
	LookPainter::ButtonSize(this, Label(), &w, &h);
	// A frame is a pixel narrower and lower than what it covers.
	if (width != nullptr)
		*width = std::max(w, 75.0f) - 1;
	if (height != nullptr)
		*height = h - 1;
}
