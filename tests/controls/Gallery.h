#pragma once

// The gallery of the controls: one window holding every kind the dialogs
// use, each in its normal, focused, disabled and on states, grouped in
// boxes of each border: buttons (a default one among them), check boxes,
// radio buttons, text controls, menu fields, sliders of both thumbs, tab
// views holding boxes and string views, lists in scroll views and scroll
// bars. Every control has a view name of its own, for scripts, and a
// message code of its own; the label says the state it shows. A window
// has one focus, so the control of each kind that shows the focused state
// is named "<kind> focused" for the tests to give it the focus; the
// gallery starts without one.

#include <vector>

#include <Rect.h>

class BView;
class BWindow;

// The frame to make the gallery's window with.
BRect GalleryFrame();
// Adds the gallery to window, made with GalleryFrame().
void AddGallery(BWindow* window);
// The control of each kind that shows the focused state, in the order of
// the view tree.
std::vector<BView*> GalleryFocused(BWindow* window);
// The controls, tab views, lists, scroll bars, string views and boxes of a
// window, whose whole look must fit their frames.
std::vector<BView*> GalleryViews(BWindow* window);
