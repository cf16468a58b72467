#pragma once

// A check box: a mark and a label, on or off. A click (released over it)
// and Space or Enter while it has the focus turn it over and invoke its
// message, which carries the new value.

#include <Control.h>

class _EXPORT BCheckBox : public BControl {
public:
	BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	~BCheckBox() override;

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;

	void GetPreferredSize(float* width, float* height) override;
};
