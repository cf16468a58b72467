#pragma once

// The test's own look at the X screen and its hands on it: a connection of
// its own to find the windows the back-end made and read what the window
// manager made of them, xdotool to move the real pointer and press real
// keys, and xwd to take pictures of the screen. Screen coordinates
// throughout.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <OS.h>
#include <Rect.h>

class BBitmap;
struct _XDisplay;

class XDesktop {
public:
	// On the display DISPLAY names.
	XDesktop();
	~XDesktop();

	// The window titled title once it is shown and managed by the window
	// manager; 0 when none is within the tests' wait.
	unsigned long WaitForWindow(const std::string& title);
	// The first shown and managed window not among seen, with its title,
	// waiting up to timeout; 0 when none appeared.
	unsigned long WaitForNewWindow(
		const std::set<unsigned long>& seen, std::string* title, bigtime_t timeout);
	// Whether no window titled title is shown, waiting for it.
	bool WaitUntilGone(const std::string& title);
	// The window's content area, in the platform's rectangles.
	BRect ContentFrame(unsigned long window);
	// Where the window manager draws the window's close box.
	BPoint CloseBox(unsigned long window);
	std::string Title(unsigned long window);
	unsigned long TransientFor(unsigned long window);
	// Whether _NET_WM_STATE of the window holds the state named.
	bool HasState(unsigned long window, const char* state);
	// Whether upper is stacked above lower.
	bool IsAbove(unsigned long upper, unsigned long lower);

	// Puts keys typing these keysyms (named as X names them) on key codes
	// the keyboard map leaves free, as a keyboard layout would: true when
	// there were enough.
	bool AddKeys(const std::vector<std::string>& keysyms);

	// A picture of the whole screen taken with xwd, as a B_RGB32 bitmap
	// owned by the caller; null when it could not be taken.
	BBitmap* Screenshot();

	// Runs xdotool with these arguments: true when it succeeded.
	static bool Xdotool(const std::vector<std::string>& arguments);
	// A click of the real pointer at a point of the window's content.
	static bool Click(unsigned long window, BPoint where);

private:
	XDesktop(const XDesktop&) = delete;
	XDesktop& operator=(const XDesktop&) = delete;

	// The first shown client window under parent that match accepts.
	unsigned long _Find(
		unsigned long parent, const std::function<bool(unsigned long, const std::string&)>& match);
	unsigned long _Find(const std::string& title);
	unsigned long _Frame(unsigned long window);
	std::vector<unsigned long> _Property(
		unsigned long window, const char* name, unsigned long type);

	_XDisplay* fDisplay = nullptr;
};
