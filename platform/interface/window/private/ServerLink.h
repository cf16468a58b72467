#pragma once

// How a window talks to the window server. Windows call it on the thread
// that holds their lock, and the server may read the window's state (title,
// frame, look, flags, backing bitmap) during the call; afterwards it keeps
// the window pointer only as a key, and reaches the window through a
// messenger. The server never locks a window while it holds a lock of its
// own, so that these calls, made with a window locked, cannot deadlock
// with it. Implemented in platform/server (the window list).

#include <SupportDefs.h>

class BBitmap;
class BRect;
class BRegion;
class BWindow;

// Messages of the server and windows, beside the kits' input messages.
enum {
	// Posted by a window to itself when an area became dirty.
	kWindowUpdateMessage = '_UPD',
	// Posted by the server to learn when a window is idle: the window
	// releases the semaphore in "sem" once no message is queued and no
	// update is pending.
	kWindowIdleProbeMessage = '_IDL',
};

class ServerLink {
public:
	static ServerLink& Get();

	virtual ~ServerLink() = default;

	virtual void WindowCreated(BWindow* window) = 0;
	virtual void WindowShown(BWindow* window) = 0;
	virtual void WindowHidden(BWindow* window) = 0;
	// The title or the frame changed.
	virtual void WindowChanged(BWindow* window) = 0;
	// From the window's destructor.
	virtual void WindowDeleted(BWindow* window) = 0;
	// While the window is shown, every key and pointer event meant for the
	// process's other windows goes to it instead (an open menu's pop-up);
	// the grab ends when the window is deleted.
	virtual void GrabInput(BWindow* window) = 0;
	// area (window pixels) of the backing bitmap was drawn.
	virtual void Present(BWindow* window, const BBitmap& backing, const BRegion& area) = 0;
	// The screen in pixels, (0, 0) at its left top.
	virtual BRect ScreenFrame() = 0;
};
