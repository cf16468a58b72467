#pragma once

// A push button: pressed by a click (released over it) or by Space and
// Enter while it has the focus, it invokes its message. The window's
// default button is drawn with a heavier frame and is pressed by Enter
// wherever the focus is.

#include <Control.h>

class _EXPORT BButton : public BControl {
public:
	BButton(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	~BButton() override;

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void AttachedToWindow() override;

	// Makes the button its window's default button, or no longer.
	virtual void MakeDefault(bool flag);
	bool IsDefault() const { return fIsDefault; }

	void GetPreferredSize(float* width, float* height) override;

private:
	bool fIsDefault = false;
};
