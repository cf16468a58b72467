#pragma once

// Whether the X screen shows a window's content as it was drawn.

class BBitmap;
class XDesktop;

// Expects the screen to show content, pixel for pixel, where the content
// area of the X window is. The X server may draw a moment after the window
// is idle, so the screen is looked at again until the tests' wait is over;
// when they still differ, the last look is kept as <name>-screen.png beside
// <name>-window.png (content) in the test program's output folder.
void ExpectScreenShows(
	XDesktop& desktop, unsigned long window, const BBitmap& content, const char* name);
