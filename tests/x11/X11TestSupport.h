#pragma once

// What the tests of the x11 back-end share: every test program runs on an
// X server of its own with a window manager (X11Environment.cpp starts
// them and chooses the x11 display), and waits for what the X server
// delivers by asking again until a deadline.

#include <OS.h>

// Long enough for a sanitizer build on a busy machine.
constexpr bigtime_t kXWait = 20 * 1000000;

// The size of the tests' X screen.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// Asks until condition holds (true) or the wait is over (false).
template <typename Condition>
bool
WaitFor(Condition condition, bigtime_t timeout = kXWait)
{
	bigtime_t deadline = system_time() + timeout;
	while (!condition()) {
		if (system_time() > deadline)
			return false;
		snooze(10000);
	}
	return true;
}
