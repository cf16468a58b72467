#pragma once

// Platform extension: input into windows as a person gives it. The
// display back-ends turn their devices' events into these calls, and
// tests and the scripted user make the same calls, so injected input
// takes a person's path: it is posted to the window as the kits' input
// messages (B_MOUSE_DOWN, B_KEY_DOWN, B_QUIT_REQUESTED for the close box,
// ...) and the window routes it to its views; a disabled button ignores
// an injected click as it ignores a person's. Points are in the window's
// coordinates. Nothing here waits for the window: BWindowServer's
// WaitUntilIdle does. B_BAD_PORT_ID when the window is gone.

#include <Messenger.h>
#include <Rect.h>

class _EXPORT BInputInjector {
public:
	static status_t MouseDown(const BMessenger& window, BPoint where,
		uint32 buttons = 0x01 /* B_PRIMARY_MOUSE_BUTTON */, int32 clicks = 1, uint32 modifiers = 0);
	// buttons are those still held.
	static status_t MouseUp(
		const BMessenger& window, BPoint where, uint32 buttons = 0, uint32 modifiers = 0);
	static status_t MouseMoved(const BMessenger& window, BPoint where, uint32 buttons = 0);
	// Down and up at one point.
	static status_t Click(const BMessenger& window, BPoint where);
	// Down at from, moves in steps, up at to.
	static status_t Drag(const BMessenger& window, BPoint from, BPoint to, int32 steps = 4);

	// One key, by the bytes it types (UTF-8; B_ENTER, B_TAB, ... for the
	// keys that type none), pressed and released.
	static status_t Key(const BMessenger& window, const char* bytes, uint32 modifiers = 0);
	// A key by the name a script gives it: a character, or "Enter",
	// "Escape", "Tab", "Space", "Backspace", "Delete", "Left", "Right",
	// "Up", "Down", "Home", "End", "PageUp", "PageDown", "Insert", with
	// "Shift+", "Control+", "Command+" or "Option+" before it.
	// B_BAD_VALUE for a name it does not know.
	static status_t KeyNamed(const BMessenger& window, const char* name);
	// Each character of text as a key.
	static status_t Type(const BMessenger& window, const char* text);

	static status_t CloseBox(const BMessenger& window);
	// The size a person drags the window's corner to.
	static status_t Resize(const BMessenger& window, float width, float height);
	// Where a person drags the window (its frame's left top, on the screen).
	static status_t Move(const BMessenger& window, BPoint where);
	// The window gets or loses the keyboard, for a back-end whose screen
	// decides that (DisplayBackend::ManagesActivation).
	static status_t Activate(const BMessenger& window, bool active);
};
