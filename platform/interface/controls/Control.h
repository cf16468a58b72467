#pragma once

// The base of the controls: a view with a label, an integer value and an
// enabled state, that invokes its message when the user works it. Its
// target is the window, unless one was set before it was attached. The
// scripted user finds a control by its label and reads its value
// (ScriptedControl.h). Controls draw through the look painter; what a
// click or a key does stays in each control.

#include <Invoker.h>
#include <ScriptedControl.h>
#include <String.h>
#include <View.h>

enum {
	B_CONTROL_OFF = 0,
	B_CONTROL_ON = 1,
};

class _EXPORT BControl : public BView, public BInvoker, public BScriptedControl {
public:
	BControl(BRect frame, const char* name, const char* label, BMessage* message,
		uint32 resizingMode, uint32 flags);
	~BControl() override;

	void AttachedToWindow() override;
	// Invalidates, so that the focus mark follows.
	void MakeFocus(bool focus = true) override;
	// Space and Enter flip the value and invoke.
	void KeyDown(const char* bytes, int32 numBytes) override;

	virtual void SetLabel(const char* label);
	const char* Label() const { return fLabel.IsEmpty() ? nullptr : fLabel.String(); }
	// Redraws when the value changes.
	virtual void SetValue(int32 value);
	void SetValueNoUpdate(int32 value) { fValue = value; }
	int32 Value() const { return fValue; }
	// A disabled control ignores input and leaves the keyboard navigation.
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const { return fEnabled; }

	// The width and height of the least frame that shows all of the
	// control, which ResizeToPreferred gives it.
	virtual void GetPreferredSize(float* width, float* height);
	virtual void ResizeToPreferred();

	// Sends a copy of the message with "when" (system time), "source" (this
	// control) and "be:value" added.
	status_t Invoke(BMessage* message = nullptr) override;

	// BScriptedControl: the label; the value in decimal.
	BView* ScriptView() override { return this; }
	const char* ScriptLabel() const override { return Label(); }
	BString ScriptValue() const override;
	bool ScriptEnabled() const override { return IsEnabled(); }

protected:
	// Whether the window shows the focus mark on this control now.
	bool IsFocusMarked() const;
	bool IsTracking() const { return fTracking; }
	void SetTracking(bool tracking) { fTracking = tracking; }
	// A press that shows while the pointer stays over the control and
	// counts when the button is released there: PressDown from MouseDown
	// (false for a disabled control, which ignores it), PressMoved from
	// MouseMoved, PressUp from MouseUp (true when released over it).
	bool PressDown();
	void PressMoved(BPoint where);
	bool PressUp(BPoint where);
	bool IsPressed() const { return fTracking && fPressInside; }
	// The look painter's flags for the control now: enabled, pressed, on
	// (any value but off) and focus-marked.
	uint32 LookState() const;

private:
	BString fLabel;
	int32 fValue = B_CONTROL_OFF;
	bool fEnabled = true;
	bool fTracking = false;
	bool fPressInside = false;
	// Whether the flags asked for keyboard navigation, which a disabled
	// control leaves until it is enabled again.
	bool fNavigable = false;
};
