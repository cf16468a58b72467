#pragma once

// The window server's list of windows, and the server side of the link
// windows talk through (ServerLink.h). It knows every window from its
// construction to its deletion, which of them are shown and in which
// order they appeared, makes the window shown last the active one, and
// passes what windows show on to the display back-end.
//
// Its lock is a leaf: nothing else is locked, posted to or called while it
// is held, so that windows (which call in with their own lock held), the
// back-end and the services that wait on the list never deadlock with it.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include <Messenger.h>
#include <Rect.h>
#include <String.h>

#include "ServerLink.h"

class DisplayBackend;

class WindowList : public ServerLink {
public:
	struct Entry {
		const BWindow* key = nullptr;
		BMessenger messenger;
		BString title;
		// On the screen, as the window last said.
		BRect frame;
		bool shown = false;
		// Order of the last appearance on the screen, from 1; 0 before.
		int64 serial = 0;
	};

	// A window's appearance on the screen, kept after the window is gone.
	struct Appearance {
		int64 serial = 0;
		BMessenger messenger;
		BString title;
	};
	static WindowList& Get();

	void WindowCreated(BWindow* window) override;
	void WindowShown(BWindow* window) override;
	void WindowHidden(BWindow* window) override;
	void WindowChanged(BWindow* window) override;
	void WindowDeleted(BWindow* window) override;
	void GrabInput(BWindow* window) override;
	void Present(BWindow* window, const BBitmap& backing, const BRegion& area) override;
	BRect ScreenFrame() override;

	// The back-end, made by name on first use; choosing fails with
	// B_NOT_ALLOWED once it exists.
	status_t SetDisplay(const char* name, BString* error);
	status_t SetScreenSize(int32 width, int32 height);
	const char* DisplayName();

	// The serial of the last appearance so far, 0 before the first.
	int64 LastSerial() const;
	// Where input meant for window goes: to the window that grabbed the
	// input while it is shown, with *where (if given) moved into its
	// coordinates; else to window itself.
	BMessenger InputTarget(const BMessenger& window, BPoint* where) const;
	// The windows shown now, in the order they appeared.
	std::vector<Entry> ShownWindows() const;
	// Waits until ready holds for the windows (every window that exists, in
	// the order they appeared, those never shown first; called with them
	// and the list's lock held each time the list changes, so it must not
	// lock anything) or the timeout passes: B_OK or B_TIMED_OUT.
	status_t WaitFor(
		const std::function<bool(const std::vector<Entry>&)>& ready, bigtime_t timeout) const;
	// Waits until a window appears after the appearance numbered after and
	// gives the oldest such that is kept: B_OK or B_TIMED_OUT.
	status_t WaitForAppearance(int64 after, bigtime_t timeout, Appearance* appearance) const;

private:
	WindowList() = default;

	DisplayBackend& _Backend();
	void _SetShown(BWindow* window, bool shown);
	Entry* _FindLocked(const BWindow* key);
	std::vector<Entry> _SortedLocked(bool shownOnly) const;
	// Waits with the list locked until test holds or the timeout passes.
	status_t _WaitLocked(std::unique_lock<std::mutex>& guard, const std::function<bool()>& test,
		bigtime_t timeout) const;
	// The newest shown window, which becomes the active one.
	BMessenger _NewestShownLocked() const;
	void _Activate(const BMessenger& previous, const BMessenger& next);

	mutable std::mutex fLock;
	mutable std::condition_variable fChanged;
	std::vector<Entry> fEntries;
	std::deque<Appearance> fAppearances;
	int64 fNextSerial = 1;
	BMessenger fActive;
	const BWindow* fGrab = nullptr;

	std::mutex fBackendLock;
	DisplayBackend* fBackend = nullptr;
	BString fDisplay;
	int32 fScreenWidth = 1024;
	int32 fScreenHeight = 768;
};
