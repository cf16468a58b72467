#pragma once

// One way of putting windows on a screen. The window server drives exactly
// one back-end per process, made by CreateDisplayBackend (the one place
// that chooses it). Windows never know which one runs.
//
// Rules for a back-end:
// - The server calls it from a window's thread, or another thread holding
//   that window's lock, and never with a lock of its own held; the window
//   pointer is an opaque key, to be read only during the call.
// - It never locks a window itself. What it shows of a window it copies
//   during Present; for an exposed area it shows that copy again.
// - It turns its devices' events into the platform's input through
//   BInputInjector, the same path injected input takes, so that a click of
//   a person and a click of a test reach a window alike.

#include <Rect.h>

class BBitmap;
class BRegion;
class BString;
class BWindow;

class DisplayBackend {
public:
	virtual ~DisplayBackend() = default;

	// The name the host's --display option gives.
	virtual const char* Name() const = 0;
	// The screen in pixels, (0, 0) at its left top.
	virtual BRect ScreenFrame() const = 0;
	// The window appears on the screen (its first Show, or a Show after a
	// Hide), or leaves it (Hide, Quit).
	virtual void ShowWindow(BWindow* window) = 0;
	virtual void HideWindow(BWindow* window) = 0;
	// area (window pixels) of the window's backing bitmap was drawn.
	virtual void Present(BWindow* window, const BBitmap& backing, const BRegion& area) = 0;

	// Optional: the window's title or frame changed; the window is gone.
	virtual void WindowChanged(BWindow* /*window*/) {}
	virtual void WindowDeleted(BWindow* /*window*/) {}
	// Whether the screen decides which window is active (and the back-end
	// says so through BInputInjector::Activate); otherwise the window shown
	// last is.
	virtual bool ManagesActivation() const { return false; }
};

// The back-end of that name ("headless", "x11"); null with *error set when
// there is none. A null name picks the default for this process: x11 when
// DISPLAY names an X display that answers, else headless.
DisplayBackend* CreateDisplayBackend(
	const char* name, int32 screenWidth, int32 screenHeight, BString* error);
