/*
 * Answers a caller's questions about windows by running tests over the sorted entries of the one
 * WindowList. Most waits hand WindowList a lambda that runs under its lock, copies the match into
 * a local and leaves the caller's out parameters alone until the wait has succeeded. WaitUntilIdle
 * works differently: it queues a probe in the window itself and waits on a semaphore.
 */
#include "WindowServer.h"

#include <string.h>

#include <algorithm>

#include <Message.h>
#include <OS.h>

#include "ServerLink.h"
#include "WindowList.h"

namespace {

typedef std::vector<WindowList::Entry> Entries;

// A gone window is noticed within this time while waiting for it to
// become idle.
const bigtime_t kIdleSlice = 20000;
const bigtime_t kFullQueueRetry = 1000;

} // namespace


status_t
BWindowServer::SetDisplay(const char* name, BString* error)
{
	BString ignored;
	return WindowList::Get().SetDisplay(name, error != nullptr ? error : &ignored);
}


const char*
BWindowServer::DisplayName()
{
	return WindowList::Get().DisplayName();
}


status_t
BWindowServer::SetScreenSize(int32 width, int32 height)
{
	return WindowList::Get().SetScreenSize(width, height);
}


status_t
BWindowServer::WaitForWindow(const char* title, bigtime_t timeout, BMessenger* window)
{
	BMessenger found;
	status_t status = WindowList::Get().WaitFor(
		[&](const Entries& windows) {
			// The entries ascend by serial, so going backwards finds the window shown last. Hidden
			// windows are in the list too and have to be skipped.
			for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
				if (it->shown && (title == nullptr || it->title == title)) {
					found = it->messenger;
					return true;
				}
			}
			return false;
		},
		timeout);
	if (status == B_OK && window != nullptr)
		*window = found;
	return status;
}


status_t
BWindowServer::WaitForNextWindow(int64* serial, bigtime_t timeout, BMessenger* window)
{
	int64 after = serial != nullptr ? *serial : 0;
	WindowList::Entry found;
	status_t status = WindowList::Get().WaitFor(
		[&](const Entries& windows) {
			// Going forwards gives the oldest match. With *serial at 3 and shown windows numbered
			// 4 and 6, this call gives 4, and the next, passed the updated number, gives 6.
			for (const WindowList::Entry& entry : windows) {
				if (entry.shown && entry.serial > after) {
					found = entry;
					return true;
				}
			}
			return false;
		},
		timeout);
	if (status != B_OK)
		return status;
	if (serial != nullptr)
		*serial = found.serial;
	if (window != nullptr)
		*window = found.messenger;
	return B_OK;
}


status_t
BWindowServer::WaitForAppearance(
	int64* serial, bigtime_t timeout, BMessenger* window, BString* title)
{
	WindowList::Appearance appearance;
	status_t status =
		WindowList::Get().WaitForAppearance(serial != nullptr ? *serial : 0, timeout, &appearance);
	if (status != B_OK)
		return status;
	if (serial != nullptr)
		*serial = appearance.serial;
	if (window != nullptr)
		*window = appearance.messenger;
	if (title != nullptr)
		*title = appearance.title;
	return B_OK;
}


// The window answers a probe once it has nothing left to do; the waiter
// owns the semaphore, so a window that goes meanwhile releases nothing.
status_t
BWindowServer::WaitUntilIdle(const BMessenger& window, bigtime_t timeout)
{
	// Starts at 0, so the acquire below succeeds only after a release.
	sem_id sem = create_sem(0, "idle probe");
	if (sem < 0)
		return sem;
	BMessage probe(kWindowIdleProbeMessage);
	probe.AddInt32("sem", sem);
	bigtime_t deadline = timeout == B_INFINITE_TIMEOUT
		? B_INFINITE_TIMEOUT
		: system_time() + std::max<bigtime_t>(timeout, 0);
	status_t status = window.SendMessage(&probe);
	// A full queue takes the probe once the window has worked some off.
	while (status == B_WOULD_BLOCK && system_time() < deadline) {
		snooze(kFullQueueRetry);
		status = window.SendMessage(&probe);
	}
	while (status == B_OK) {
		// An infinite deadline needs no case of its own, because what is left of it stays far
		// above kIdleSlice.
		bigtime_t left = deadline - system_time();
		if (left <= 0) {
			status = B_TIMED_OUT;
			break;
		}
		// Waits in slices so that the window's validity is checked in between. With 50000
		// microseconds left and no answer, the slices are about 20000, 20000 and 10000.
		if (acquire_sem_etc(sem, 1, B_RELATIVE_TIMEOUT, std::min(kIdleSlice, left)) == B_OK)
			break;
		if (!window.IsValid())
			status = B_BAD_PORT_ID;
	}
	delete_sem(sem);
	return status;
}


status_t
BWindowServer::WaitUntilGone(const BMessenger& window, bigtime_t timeout)
{
	return WindowList::Get().WaitFor(
		[&](const Entries& windows) {
			for (const WindowList::Entry& entry : windows) {
				if (entry.messenger == window)
					return false;
			}
			return true;
		},
		timeout);
}


int64
BWindowServer::LastAppearance()
{
	// Read before an action that opens a window, this number lets WaitForNextWindow pass over the
	// windows already there.
	return WindowList::Get().LastSerial();
}


bool
BWindowServer::IsShown(const BMessenger& window)
{
	// Works on a copy taken under the lock, so the window may be shown or hidden before the caller
	// sees the answer.
	for (const WindowList::Entry& entry : WindowList::Get().ShownWindows()) {
		if (entry.messenger == window)
			return true;
	}
	return false;
}


BMessenger
BWindowServer::NewestWindow()
{
	Entries shown = WindowList::Get().ShownWindows();
	return shown.empty() ? BMessenger() : shown.back().messenger;
}
