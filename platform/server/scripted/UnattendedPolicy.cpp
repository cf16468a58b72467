#include "UnattendedPolicy.h"

#include <algorithm>

#include <Alert.h>
#include <Button.h>
#include <InputInjector.h>
#include <OS.h>

#include "ControlLookup.h"
#include "LockedWindow.h"
#include "UserSession.h"
#include "WindowList.h"

namespace {

// How long an answered window may stay before it gets its close box, and
// how long after that before it is left alone.
const bigtime_t kLinger = 10 * 1000000;
const bigtime_t kReadyTime = 10 * 1000000;
const bigtime_t kIdleSlice = 100000;

enum {
	kNew,
	kAnswered,
	kClosed,
	kLeftAlone
};

} // namespace


void
UnattendedPolicy::Run()
{
	while (!fSession.Stopping()) {
		BMessenger window;
		Handled* handled = nullptr;
		bigtime_t soonest = kIdleSlice;
		if (!_Next(&window, &handled, &soonest)) {
			// Nothing due: wait for a window to appear or for the next one
			// to be due, whichever comes first.
			WindowList::Get().WaitFor(
				[&](const std::vector<WindowList::Entry>& windows) {
					return std::any_of(
						windows.begin(), windows.end(), [&](const WindowList::Entry& e) {
							return e.shown && !_Known(e.messenger);
						});
				},
				std::min(soonest, kIdleSlice));
			continue;
		}
		if (handled == nullptr) {
			fSession.WaitUntilIdle(window, kReadyTime);
			fSession.SaveOnce(window);
			if (fAnswer == Answer::kDefault)
				_Answer(window);
			else
				BInputInjector::CloseBox(window);
			fHandled.push_back({window, system_time() + kLinger,
				fAnswer == Answer::kDefault ? kAnswered : kClosed});
		} else if (handled->stage == kAnswered) {
			BInputInjector::CloseBox(window);
			handled->stage = kClosed;
			handled->due = system_time() + kLinger;
		} else
			handled->stage = kLeftAlone;
	}
}


bool
UnattendedPolicy::_Known(const BMessenger& window) const
{
	return std::any_of(
		fHandled.begin(), fHandled.end(), [&](const Handled& h) { return h.window == window; });
}


bool
UnattendedPolicy::_Next(BMessenger* window, Handled** handled, bigtime_t* soonest)
{
	std::vector<WindowList::Entry> shown = WindowList::Get().ShownWindows();
	fHandled.erase(std::remove_if(fHandled.begin(), fHandled.end(),
					   [](const Handled& h) { return !h.window.IsValid(); }),
		fHandled.end());
	bigtime_t now = system_time();
	for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
		auto found = std::find_if(fHandled.begin(), fHandled.end(),
			[&](const Handled& h) { return h.window == it->messenger; });
		if (found == fHandled.end()) {
			*window = it->messenger;
			*handled = nullptr;
			return true;
		}
		if (found->stage == kLeftAlone)
			continue;
		if (found->due <= now) {
			*window = it->messenger;
			*handled = &*found;
			return true;
		}
		*soonest = std::min(*soonest, found->due - now);
	}
	return false;
}


// A click at the centre of the alert's last button or the window's
// default button, else the close box.
void
UnattendedPolicy::_Answer(const BMessenger& window)
{
	bool click = false;
	BPoint where;
	{
		LockedWindow locked(window, kReadyTime);
		BWindow* target = locked.Window();
		if (target == nullptr)
			return;
		BButton* button = target->DefaultButton();
		if (BAlert* alert = dynamic_cast<BAlert*>(target))
			button = alert->ButtonAt(alert->CountButtons() - 1);
		if (button != nullptr && button->IsEnabled() && !button->IsHidden()) {
			click = true;
			where = ControlLookup::Centre(button);
		}
	}
	if (click)
		BInputInjector::Click(window, where);
	else
		BInputInjector::CloseBox(window);
}
