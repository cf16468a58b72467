#pragma once

// A radio button: one of a group, the radio buttons of one parent, of
// which one at most is on. Turning one on, by the user or by SetValue,
// turns the others of its parent off; radio buttons of different parents
// are independent. A click (released over it) and Space or Enter while it
// has the focus turn it on and invoke its message; one that is on already
// stays on and sends nothing.

#include <Control.h>

class _EXPORT BRadioButton : public BControl {
public:
	BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	~BRadioButton() override;

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;

	void SetValue(int32 value) override;
	void GetPreferredSize(float* width, float* height) override;

private:
	void _TurnOn();
};
