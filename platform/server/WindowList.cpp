/*
 * Keeps one entry per existing window, passes showing, drawing and deletion on to the display
 * back-end, and wakes those who wait for a change. Showing or hiding reaches the back-end first,
 * then updates the entry, its serial and the active window under fLock; waiters are notified and
 * activation messages posted only after unlocking. fBackendLock guards the choice of back-end and
 * the screen size, and no method here takes one lock while holding the other. The back-end is made
 * on first use and then stays for the life of the process.
 */
#include "WindowList.h"

#include <algorithm>
#include <chrono>

#include <AppDefs.h>
#include <Message.h>
#include <Window.h>
#include <WindowServer.h>

#include "DisplayBackend.h"


ServerLink&
ServerLink::Get()
{
	return WindowList::Get();
}


WindowList&
WindowList::Get()
{
	// Never destroyed: windows may still end while the process exits.
	static WindowList* list = new WindowList;
	return *list;
}


DisplayBackend&
WindowList::_Backend()
{
	// Held across the creation, so two threads that need the back-end at the same moment get the
	// same one. The pointer is not replaced once set, so the reference stays good after unlocking.
	std::lock_guard<std::mutex> guard(fBackendLock);
	if (fBackend == nullptr) {
		BString error;
		fBackend = CreateDisplayBackend(
			fDisplay.IsEmpty() ? nullptr : fDisplay.String(), fScreenWidth, fScreenHeight, &error);
		// The default back-end always exists.
		if (fBackend == nullptr)
			fBackend = CreateDisplayBackend(nullptr, fScreenWidth, fScreenHeight, &error);
	}
	return *fBackend;
}


status_t
WindowList::SetDisplay(const char* name, BString* error)
{
	std::lock_guard<std::mutex> guard(fBackendLock);
	if (fBackend != nullptr) {
		error->SetTo("the display is chosen before the first window");
		return B_NOT_ALLOWED;
	}
	DisplayBackend* backend = CreateDisplayBackend(name, fScreenWidth, fScreenHeight, error);
	if (backend == nullptr)
		return B_BAD_VALUE;
	// The back-end exists from here on, even if no window does. A second SetDisplay or a later
	// SetScreenSize is then refused, so the screen size has to be set first.
	fBackend = backend;
	fDisplay = backend->Name();
	return B_OK;
}


status_t
WindowList::SetScreenSize(int32 width, int32 height)
{
	if (width <= 0 || height <= 0 || width > 32768 || height > 32768)
		return B_BAD_VALUE;
	std::lock_guard<std::mutex> guard(fBackendLock);
	if (fBackend != nullptr)
		return B_NOT_ALLOWED;
	fScreenWidth = width;
	fScreenHeight = height;
	return B_OK;
}


const char*
WindowList::DisplayName()
{
	return _Backend().Name();
}


BRect
WindowList::ScreenFrame()
{
	return _Backend().ScreenFrame();
}


WindowList::Entry*
WindowList::_FindLocked(const BWindow* key)
{
	for (Entry& entry : fEntries) {
		if (entry.key == key)
			return &entry;
	}
	return nullptr;
}


void
WindowList::WindowCreated(BWindow* window)
{
	// Filled before fLock is taken, so that no call into the window happens under the lock. The
	// entry starts out not shown, with serial 0.
	Entry entry;
	entry.key = window;
	entry.messenger = BMessenger(window);
	entry.title = window->Title();
	entry.frame = window->Frame();
	std::lock_guard<std::mutex> guard(fLock);
	fEntries.push_back(entry);
}


void
WindowList::WindowShown(BWindow* window)
{
	_SetShown(window, true);
}


void
WindowList::WindowHidden(BWindow* window)
{
	_SetShown(window, false);
}


// A window that appears becomes the active one; when the active one leaves,
// the newest still shown takes over.
void
WindowList::_SetShown(BWindow* window, bool shown)
{
	if (shown)
		_Backend().ShowWindow(window);
	else
		_Backend().HideWindow(window);
	BMessenger previous;
	BMessenger next;
	{
		std::lock_guard<std::mutex> guard(fLock);
		Entry* entry = _FindLocked(window);
		if (entry == nullptr)
			return;
		entry->shown = shown;
		if (shown) {
			// Each show takes a new serial, also for a window shown before. With windows numbered
			// 1 and 2, hiding and showing the first gives it 3 and makes it the newest.
			entry->serial = fNextSerial++;
			fAppearances.push_back({entry->serial, entry->messenger, entry->title});
			if (fAppearances.size() > (size_t)BWindowServer::kAppearancesKept)
				fAppearances.pop_front();
			previous = fActive;
			fActive = next = entry->messenger;
		} else if (fActive == entry->messenger) {
			// shown is already false here, so the leaving window cannot be picked again. If no
			// other window is shown, next is an empty messenger and _Activate only tells the old
			// one.
			previous = fActive;
			fActive = next = _NewestShownLocked();
		}
	}
	fChanged.notify_all();
	_Activate(previous, next);
}


void
WindowList::WindowChanged(BWindow* window)
{
	_Backend().WindowChanged(window);
	{
		std::lock_guard<std::mutex> guard(fLock);
		Entry* entry = _FindLocked(window);
		if (entry != nullptr) {
			entry->title = window->Title();
			entry->frame = window->Frame();
		}
	}
	fChanged.notify_all();
}


void
WindowList::WindowDeleted(BWindow* window)
{
	_Backend().WindowDeleted(window);
	{
		std::lock_guard<std::mutex> guard(fLock);
		// Windows are told apart by address. A grab left behind could pass to a later window
		// allocated at the same place.
		if (fGrab == window)
			fGrab = nullptr;
		for (auto it = fEntries.begin(); it != fEntries.end(); ++it) {
			if (it->key == window) {
				fEntries.erase(it);
				break;
			}
		}
	}
	fChanged.notify_all();
}


void
WindowList::Present(BWindow* window, const BBitmap& backing, const BRegion& area)
{
	_Backend().Present(window, backing, area);
}


void
WindowList::GrabInput(BWindow* window)
{
	std::lock_guard<std::mutex> guard(fLock);
	fGrab = window;
}


BMessenger
WindowList::InputTarget(const BMessenger& window, BPoint* where) const
{
	std::lock_guard<std::mutex> guard(fLock);
	const Entry* grab = nullptr;
	const Entry* meant = nullptr;
	for (const Entry& entry : fEntries) {
		if (entry.key == fGrab)
			grab = &entry;
		if (entry.messenger == window)
			meant = &entry;
	}
	// The caller's window is kept when nothing is grabbed, when the grabbing window is hidden, or
	// when the target has no entry and so no known frame.
	if (grab == nullptr || !grab->shown || meant == nullptr || meant == grab)
		return window;
	// Goes from one window's coordinates to the other's by way of the screen. With the target at
	// (300, 200) and the grabbing window at (100, 50), the point (10, 10) becomes (210, 160).
	if (where != nullptr)
		*where += meant->frame.LeftTop() - grab->frame.LeftTop();
	return grab->messenger;
}


// Posted, not called: the windows may be locked by anyone meanwhile.
void
WindowList::_Activate(const BMessenger& previous, const BMessenger& next)
{
	// fActive is kept up to date even when the back-end manages activation; only the messages are
	// left out then.
	if (previous == next || _Backend().ManagesActivation())
		return;
	if (previous.IsValid()) {
		BMessage message(B_WINDOW_ACTIVATED);
		message.AddBool("active", false);
		previous.SendMessage(&message);
	}
	if (next.IsValid()) {
		BMessage message(B_WINDOW_ACTIVATED);
		message.AddBool("active", true);
		next.SendMessage(&message);
	}
}


BMessenger
WindowList::_NewestShownLocked() const
{
	const Entry* newest = nullptr;
	for (const Entry& entry : fEntries) {
		if (entry.shown && (newest == nullptr || entry.serial > newest->serial))
			newest = &entry;
	}
	return newest != nullptr ? newest->messenger : BMessenger();
}


std::vector<WindowList::Entry>
WindowList::_SortedLocked(bool shownOnly) const
{
	std::vector<Entry> windows;
	for (const Entry& entry : fEntries) {
		if (entry.shown || !shownOnly)
			windows.push_back(entry);
	}
	// Windows never shown share serial 0, and the stable sort leaves them in order of creation. A
	// hidden window keeps the place of its last appearance.
	std::stable_sort(windows.begin(), windows.end(),
		[](const Entry& a, const Entry& b) { return a.serial < b.serial; });
	return windows;
}


std::vector<WindowList::Entry>
WindowList::ShownWindows() const
{
	std::lock_guard<std::mutex> guard(fLock);
	return _SortedLocked(true);
}


int64
WindowList::LastSerial() const
{
	std::lock_guard<std::mutex> guard(fLock);
	return fNextSerial - 1;
}


status_t
WindowList::WaitFor(
	const std::function<bool(const std::vector<Entry>&)>& ready, bigtime_t timeout) const
{
	std::unique_lock<std::mutex> guard(fLock);
	return _WaitLocked(
		guard, [&] { return ready(_SortedLocked(false)); }, timeout);
}


status_t
WindowList::WaitForAppearance(int64 after, bigtime_t timeout, Appearance* appearance) const
{
	std::unique_lock<std::mutex> guard(fLock);
	return _WaitLocked(
		guard,
		[&] {
			// Serials are given out and appended under the same lock, so the queue ascends and the
			// first match is the oldest. With 4 to 7 kept and after at 5, the answer is 6.
			for (const Appearance& shown : fAppearances) {
				if (shown.serial > after) {
					*appearance = shown;
					return true;
				}
			}
			return false;
		},
		timeout);
}


status_t
WindowList::_WaitLocked(
	std::unique_lock<std::mutex>& guard, const std::function<bool()>& test, bigtime_t timeout) const
{
	if (timeout == B_INFINITE_TIMEOUT) {
		fChanged.wait(guard, test);
		return B_OK;
	}
	// The deadline is fixed once, so wake-ups that do not satisfy test do not lengthen the wait. A
	// negative timeout counts as 0, and test is still run at least once.
	auto deadline = std::chrono::steady_clock::now()
		+ std::chrono::microseconds(std::max<bigtime_t>(timeout, 0));
	return fChanged.wait_until(guard, deadline, test) ? B_OK : B_TIMED_OUT;
}
