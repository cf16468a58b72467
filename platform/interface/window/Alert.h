#pragma once

// A modal message with an icon, a text and one to three buttons. Go()
// shows it and blocks its caller until a button is pressed, then returns
// that button's index; Go(invoker) returns at once and the invoker's
// message, with "which" added, reports the button. Either way the alert
// quits and deletes itself once answered. The last button is the default
// (Enter presses it); Escape presses the first when there are several.
// Called on a window's thread, Go() keeps that window's updates going
// while it waits.

#include <InterfaceDefs.h>
#include <Window.h>

class BButton;
class BInvoker;
class AlertView;

enum alert_type {
	B_EMPTY_ALERT = 0,
	B_INFO_ALERT,
	B_IDEA_ALERT,
	B_WARNING_ALERT,
	B_STOP_ALERT,
};

enum button_spacing {
	B_EVEN_SPACING,
	// The first button stands apart from the others.
	B_OFFSET_SPACING,
};

class _EXPORT BAlert : public BWindow {
public:
	BAlert(const char* title, const char* text, const char* button0, const char* button1 = nullptr,
		const char* button2 = nullptr, button_width width = B_WIDTH_AS_USUAL,
		alert_type type = B_INFO_ALERT);
	BAlert(const char* title, const char* text, const char* button0, const char* button1,
		const char* button2, button_width width, button_spacing spacing,
		alert_type type = B_INFO_ALERT);
	~BAlert() override;

	// The index of the pressed button, or -1 when the alert was closed
	// another way or could not wait.
	int32 Go();
	// Takes the invoker over.
	status_t Go(BInvoker* invoker);

	// A key that presses the button.
	void SetShortcut(int32 index, char key);
	char Shortcut(int32 index) const;
	BButton* ButtonAt(int32 index) const;
	int32 CountButtons() const { return fButtonCount; }
	alert_type Type() const { return fType; }

	void MessageReceived(BMessage* message) override;
	void DispatchMessage(BMessage* message, BHandler* handler) override;
	void Quit() override;

	// Platform-private: the alert's text, for the scripted user.
	const char* _Text() const;

private:
	void _Init(const char* text, const char* const labels[3], button_width width,
		button_spacing spacing, alert_type type);
	void _Answer(int32 index);

	alert_type fType;
	AlertView* fView = nullptr;
	BButton* fButtons[3] = {nullptr, nullptr, nullptr};
	char fShortcuts[3] = {0, 0, 0};
	int32 fButtonCount = 0;

	// Set while Go() waits: the semaphore it waits on and where the
	// answer goes; or the invoker of Go(invoker).
	int32 fSem = -1;
	int32* fResult = nullptr;
	BInvoker* fInvoker = nullptr;
};
