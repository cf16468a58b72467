#pragma once

// The display back-end on an X server: one top-level X window per shown
// BWindow (X11Window), showing what the window presents, with the server's
// input turned into the platform's and the screen's size read from it.
//
// Threads: one lock serialises every use of the X connection. Window
// threads take it to show, change and present their windows; one event
// thread of the back-end's own waits for X events, reads them under the
// lock and, once it let the lock go, posts the input they mean to the
// windows through BInputInjector. When the connection is lost every shown
// window gets its close box, so that nobody waits on a window that can no
// longer be answered.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "DisplayBackend.h"

class X11Window;
struct X11Connection;
struct _XDisplay;

class X11Display : public DisplayBackend {
public:
	// Connects to the X display DISPLAY names. Null, with *error saying
	// why, when DISPLAY is not set, the server does not answer or its
	// screen cannot show the platform's bitmaps.
	static X11Display* Open(BString* error);
	~X11Display() override;

	const char* Name() const override { return "x11"; }
	BRect ScreenFrame() const override;
	void ShowWindow(BWindow* window) override;
	void HideWindow(BWindow* window) override;
	void Present(BWindow* window, const BBitmap& backing, const BRegion& area) override;
	void WindowChanged(BWindow* window) override;
	void WindowDeleted(BWindow* window) override;
	bool ManagesActivation() const override { return true; }

private:
	class Use;

	explicit X11Display(X11Connection* connection);

	X11Window* _Find(const BWindow* window) const;
	X11Window* _FindId(unsigned long id) const;
	void _RunEvents();
	void _ReadEvents(std::vector<std::function<void()>>* input);
	void _ConnectionLost(std::vector<std::function<void()>>* input);
	void _Wake() const;
	static void _LostHandler(_XDisplay* display, void* self);

	mutable std::mutex fLock;
	std::unique_ptr<X11Connection> fConnection;
	std::map<const BWindow*, std::unique_ptr<X11Window>> fWindows;
	// The shown windows in the order they appeared.
	std::vector<X11Window*> fShown;
	BRect fScreen;
	bool fQuitting = false;

	// Written to wake the event thread.
	int fWakeRead = -1;
	int fWakeWrite = -1;
	std::thread fEventThread;
};
