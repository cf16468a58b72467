#pragma once

// The top-level X window of one shown BWindow. It tells the window manager
// the window's title, size limits, resizability and modality, keeps a copy
// of what the window presented in a pixmap on the X server (so that an
// exposed area is shown again without asking the window), and turns the X
// events of its window into the platform's input for it. Used with the
// back-end's lock held; the input it makes is posted after that lock is
// let go.

#include <functional>
#include <vector>

#include <Messenger.h>
#include <String.h>
#include <Window.h>

#include "X11Connection.h"

class BBitmap;
class BRegion;

// Input for windows, to be posted once the back-end's lock is let go.
typedef std::vector<std::function<void()>> X11InputQueue;

class X11Window {
public:
	// The X window of window, unmapped; window is read during the call only.
	X11Window(X11Connection& connection, BWindow* window);
	~X11Window();

	Window Id() const { return fWindow; }
	const BMessenger& Messenger() const { return fMessenger; }
	// Maps the window; a modal one is kept above parent (None for none).
	void Show(Window parent);
	void Hide();
	// The window's title, frame or flags may have changed.
	void Update(BWindow* window);
	void Present(const BBitmap& backing, const BRegion& area);
	void HandleEvent(XEvent& event, X11InputQueue* input);

private:
	X11Window(const X11Window&) = delete;
	X11Window& operator=(const X11Window&) = delete;

	void _CreateInputContext();
	XIC _InputContext() const;
	void _SetClass();
	void _SetProtocols();
	void _SetWindowType();
	void _SetFunctions();
	void _SetTitle(const char* title);
	void _SetSizeHints(BWindow* window);
	bool _IsModal() const;

	void _Expose(const XExposeEvent& event);
	void _Button(const XButtonEvent& event, X11InputQueue* input);
	void _Motion(XMotionEvent& event, X11InputQueue* input);
	void _Leave(const XCrossingEvent& event, X11InputQueue* input);
	void _Key(XKeyEvent& event, X11InputQueue* input);
	void _Focus(const XFocusChangeEvent& event, X11InputQueue* input);
	void _Configure(const XConfigureEvent& event, X11InputQueue* input);
	void _ClientMessage(const XClientMessageEvent& event, X11InputQueue* input);
	int32 _CountClick(const XButtonEvent& event);

	X11Connection& fConnection;
	BMessenger fMessenger;
	uint32 fFlags = 0;
	window_feel fFeel = B_NORMAL_WINDOW_FEEL;
	window_look fLook = B_TITLED_WINDOW_LOOK;
	BString fTitle;

	Window fWindow = None;
	XIC fInputContext = nullptr;
	// The copy of what the window presented, as large as its backing.
	Pixmap fPixmap = None;
	int fPixmapWidth = 0;
	int fPixmapHeight = 0;

	// Where the X window is, as far as this side knows: the last geometry
	// asked for or reported by the server.
	int fX = 0;
	int fY = 0;
	int fWidth = 1;
	int fHeight = 1;
	bool fFocused = false;

	// The press before, to count multiple clicks.
	Time fLastPressTime = 0;
	unsigned int fLastPressButton = 0;
	int fLastPressX = 0;
	int fLastPressY = 0;
	int32 fClicks = 0;
};
