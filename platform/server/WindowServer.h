#pragma once

// Platform extension: the process's window server, for the host and for
// tests. It chooses the display back-end, sizes the headless screen, and
// lets a caller wait until a window has appeared, until it is idle (no
// queued message and no pending update, so that what it shows is drawn)
// and until it is gone. Windows are named by messengers, which stay safe
// to use after a window is gone.

#include <Messenger.h>
#include <String.h>

class _EXPORT BWindowServer {
public:
	// Before the first window: the back-end by name ("headless", "x11").
	// B_BAD_VALUE with *error set for one that does not exist here,
	// B_NOT_ALLOWED once windows are using a back-end.
	static status_t SetDisplay(const char* name, BString* error);
	// The name of the back-end in use (choosing the default if none was).
	static const char* DisplayName();
	// The headless screen's size, before the first window.
	static status_t SetScreenSize(int32 width, int32 height);

	// Waits until a window titled title (any window for null) is shown;
	// with several, the one shown last. B_OK, or B_TIMED_OUT.
	static status_t WaitForWindow(const char* title, bigtime_t timeout, BMessenger* window);
	// Waits until a window appears on the screen after the appearance
	// numbered *serial (0 for any), and gives the oldest such and its
	// number; each appearance has a greater number than the last.
	static status_t WaitForNextWindow(int64* serial, bigtime_t timeout, BMessenger* window);
	// The same for a caller that must learn of every appearance, also of a
	// window gone again before the caller looked: the next appearance after
	// *serial, with the title the window had then. The last
	// kAppearancesKept appearances are kept; a caller further behind gets
	// the oldest kept.
	static constexpr int32 kAppearancesKept = 1024;
	static status_t WaitForAppearance(
		int64* serial, bigtime_t timeout, BMessenger* window, BString* title);
	// Waits until the window handled every message queued before and after
	// the call and drew every pending update. B_BAD_PORT_ID when the window
	// is gone (or goes meanwhile), B_TIMED_OUT.
	static status_t WaitUntilIdle(const BMessenger& window, bigtime_t timeout);
	// Waits until the window is deleted: B_OK, or B_TIMED_OUT.
	static status_t WaitUntilGone(const BMessenger& window, bigtime_t timeout);
	// The number of the last appearance of a window so far (0 for none).
	static int64 LastAppearance();
	// Whether the window is on the screen now.
	static bool IsShown(const BMessenger& window);
	// The shown window that appeared last, or an empty messenger.
	static BMessenger NewestWindow();
};
