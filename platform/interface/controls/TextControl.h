#pragma once

// A labelled field of one line of text: the label left of the divider, the
// field, a BTextView (TextView()), right of it. The control's message is
// sent when the user commits the text: with Enter, and when the field
// loses the keyboard after the user changed the text; the modification
// message, when there is one, at every change the user makes. Text set by
// the program counts as committed. A frame lower than the field needs
// (the font's height, its frame and a pixel of room above and below) grows
// about its middle to that height, so that the field stays level with
// what stands beside it; a taller frame holds the field in its middle.
//
// The field takes the focus in keyboard navigation in the control's place
// and shows the focus mark; a disabled control dims its label and field
// and takes no input. The scripted user types into it by its label
// through real input: a click in the field, the text selected, the keys.

#include <Control.h>

class BTextView;

class _EXPORT BTextControl : public BControl {
public:
	BTextControl(BRect frame, const char* name, const char* label, const char* text,
		BMessage* message, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	~BTextControl() override;

	void Draw(BRect updateRect) override;
	// A click on the label puts the keyboard in the field.
	void MouseDown(BPoint where) override;
	void MakeFocus(bool focus = true) override;
	void SetEnabled(bool enabled) override;

	virtual void SetText(const char* text);
	const char* Text() const;
	BTextView* TextView() const { return fText; }

	// Takes message over; null sends none.
	virtual void SetModificationMessage(BMessage* message);
	BMessage* ModificationMessage() const { return fModificationMessage; }

	// Where the field starts, from the control's left.
	virtual void SetDivider(float position);
	float Divider() const { return fDivider; }
	virtual void SetAlignment(alignment label, alignment text);
	void GetAlignment(alignment* label, alignment* text) const;

	// The width as it is; the height the field needs.
	void GetPreferredSize(float* width, float* height) override;

	// BScriptedControl: the text; `type` clicks the field, selects all that
	// is there, removes it and types.
	BString ScriptValue() const override;
	status_t ScriptInput(script_action action, const char* argument, BInputPlan* plan) override;

	// Platform-private, for the field: the user changed the text, the user
	// committed it (with Enter), the field gained or lost the keyboard.
	void _TextModified();
	void _Commit();
	void _FocusChanged(bool focus);

private:
	BRect _FieldFrame() const;
	void _UpdateFieldLook();

	BTextView* fText = nullptr;
	BMessage* fModificationMessage = nullptr;
	float fDivider = 0;
	alignment fLabelAlignment = B_ALIGN_LEFT;
	// Whether the flags asked for keyboard navigation, which the field
	// takes while the control is enabled.
	bool fNavigable = false;
	// Whether the user changed the text since it was last committed.
	bool fModified = false;
};
