#pragma once

// The X connection the x11 back-end shares between its windows, with what
// every window needs of it: the screen, the visual the backing bitmaps
// match, one graphics context, the input method and the atoms. Whoever uses
// it holds the back-end's lock (X11Display.h).

#include <X11/Xlib.h>

struct X11Atoms {
	Atom wmProtocols = None;
	Atom wmDeleteWindow = None;
	Atom wmTransientFor = None;
	Atom utf8String = None;
	Atom netWmName = None;
	Atom netWmState = None;
	Atom netWmStateModal = None;
	Atom netWmWindowType = None;
	Atom netWmWindowTypeDialog = None;
	Atom netWmWindowTypeNormal = None;
	Atom motifWmHints = None;
};

struct X11Connection {
	Display* display = nullptr;
	int screen = 0;
	Window root = None;
	Visual* visual = nullptr;
	int depth = 0;
	GC gc = nullptr;
	// Null when there is no input method (or it went away with its own
	// server); keys are then looked up without one.
	XIM inputMethod = nullptr;
	X11Atoms atoms;
	// Set when the connection broke; nothing is sent any more.
	bool lost = false;
};
