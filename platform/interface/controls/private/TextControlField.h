#pragma once

// The field of a BTextControl: its text view, which also draws the field's
// frame with the focus mark, tells the control when the user changed the
// text, and commits it on Enter or when the keyboard goes elsewhere.

#include <TextView.h>

class BTextControl;

class TextControlField : public BTextView {
public:
	TextControlField(BTextControl* control, BRect frame, uint32 flags);

	void Draw(BRect updateRect) override;
	void FrameResized(float width, float height) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MakeFocus(bool focus = true) override;

	// The rows a field needs for text in the plain font.
	static float Height();

private:
	BRect _TextArea() const;

	BTextControl* fControl;
};
