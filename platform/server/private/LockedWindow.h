#pragma once

// A window reached through its messenger and locked for the life of the
// object, for the server's services that look inside windows (snapshots,
// the scripted user). Window() is null when the window is gone or could
// not be locked in time; otherwise it is safe to use until the object goes.

#include <Looper.h>
#include <Messenger.h>
#include <Window.h>

class LockedWindow {
public:
	LockedWindow(const BMessenger& window, bigtime_t timeout)
	{
		if (window.LockTargetWithTimeout(timeout) != B_OK)
			return;
		BLooper* looper = nullptr;
		window.Target(&looper);
		fLooper = looper;
		fWindow = dynamic_cast<BWindow*>(looper);
	}
	~LockedWindow()
	{
		if (fLooper != nullptr)
			fLooper->Unlock();
	}

	BWindow* Window() const { return fWindow; }

private:
	LockedWindow(const LockedWindow&) = delete;
	LockedWindow& operator=(const LockedWindow&) = delete;

	BLooper* fLooper = nullptr;
	BWindow* fWindow = nullptr;
};
