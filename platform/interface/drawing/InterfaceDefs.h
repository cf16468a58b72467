#pragma once

// Constants of views and controls: orientation, alignment, widths,
// borders, view flags and resizing modes, keys and mouse buttons.

#include <GraphicsDefs.h>

enum orientation {
	B_HORIZONTAL,
	B_VERTICAL,
};

enum alignment {
	B_ALIGN_LEFT,
	B_ALIGN_RIGHT,
	B_ALIGN_CENTER,
};

enum vertical_alignment {
	B_ALIGN_TOP = 0x10,
	B_ALIGN_MIDDLE = 0x20,
	B_ALIGN_BOTTOM = 0x30,
};

// How wide the buttons of an alert, or the tabs of a tab view, are made.
enum button_width {
	// At least the usual width, wider for a long label.
	B_WIDTH_AS_USUAL,
	// All the usual width.
	B_WIDTH_FIXED,
	// All as wide as the widest.
	B_WIDTH_FROM_WIDEST,
	// Each as wide as its label needs.
	B_WIDTH_FROM_LABEL,
};

enum border_style {
	B_PLAIN_BORDER,
	B_FANCY_BORDER,
	B_NO_BORDER,
};

// View flags.
enum {
	B_FULL_UPDATE_ON_RESIZE = 0x80000000UL,
	B_WILL_DRAW = 0x02000000UL,
	B_PULSE_NEEDED = 0x04000000UL,
	B_NAVIGABLE_JUMP = 0x08000000UL,
	B_FRAME_EVENTS = 0x10000000UL,
	B_NAVIGABLE = 0x20000000UL,
	B_SUBPIXEL_PRECISE = 0x40000000UL,
	B_DRAW_ON_CHILDREN = 0x01000000UL,
};

// Resizing modes: four 4-bit fields (left, top, right, bottom edge), each
// saying which side of the parent that edge follows.
#define _rule_(l, t, r, b) (((l) << 12) | ((t) << 8) | ((r) << 4) | (b))

enum {
	_VIEW_TOP_ = 1,
	_VIEW_LEFT_ = 2,
	_VIEW_BOTTOM_ = 3,
	_VIEW_RIGHT_ = 4,
	_VIEW_CENTER_ = 5,
};

enum {
	B_FOLLOW_NONE = 0,
	B_FOLLOW_ALL_SIDES = _rule_(_VIEW_LEFT_, _VIEW_TOP_, _VIEW_RIGHT_, _VIEW_BOTTOM_),
	B_FOLLOW_ALL = B_FOLLOW_ALL_SIDES,
	B_FOLLOW_LEFT = _rule_(_VIEW_LEFT_, 0, _VIEW_LEFT_, 0),
	B_FOLLOW_RIGHT = _rule_(_VIEW_RIGHT_, 0, _VIEW_RIGHT_, 0),
	B_FOLLOW_LEFT_RIGHT = _rule_(_VIEW_LEFT_, 0, _VIEW_RIGHT_, 0),
	B_FOLLOW_H_CENTER = _rule_(_VIEW_CENTER_, 0, _VIEW_CENTER_, 0),
	B_FOLLOW_TOP = _rule_(0, _VIEW_TOP_, 0, _VIEW_TOP_),
	B_FOLLOW_BOTTOM = _rule_(0, _VIEW_BOTTOM_, 0, _VIEW_BOTTOM_),
	B_FOLLOW_TOP_BOTTOM = _rule_(0, _VIEW_TOP_, 0, _VIEW_BOTTOM_),
	B_FOLLOW_V_CENTER = _rule_(0, _VIEW_CENTER_, 0, _VIEW_CENTER_),
};

// Transit codes of MouseMoved.
enum {
	B_ENTERED_VIEW = 0,
	B_INSIDE_VIEW,
	B_EXITED_VIEW,
	B_OUTSIDE_VIEW,
};

// Mouse buttons.
enum {
	B_PRIMARY_MOUSE_BUTTON = 0x01,
	B_SECONDARY_MOUSE_BUTTON = 0x02,
	B_TERTIARY_MOUSE_BUTTON = 0x04,
};

// Keys: the first byte of a key message's "bytes" for the keys that type
// no character of their own.
enum {
	B_BACKSPACE = 0x08,
	B_TAB = 0x09,
	B_ENTER = 0x0a,
	B_RETURN = 0x0a,
	B_SPACE = 0x20,
	B_ESCAPE = 0x1b,
	B_LEFT_ARROW = 0x1c,
	B_RIGHT_ARROW = 0x1d,
	B_UP_ARROW = 0x1e,
	B_DOWN_ARROW = 0x1f,
	B_INSERT = 0x05,
	B_DELETE = 0x7f,
	B_HOME = 0x01,
	B_END = 0x04,
	B_PAGE_UP = 0x0b,
	B_PAGE_DOWN = 0x0c,
	B_FUNCTION_KEY = 0x10,
};

// Modifier keys held with a key or a click ("modifiers").
enum {
	B_SHIFT_KEY = 1u << 0,
	B_COMMAND_KEY = 1u << 1,
	B_CONTROL_KEY = 1u << 2,
	B_OPTION_KEY = 1u << 3,
	B_CAPS_LOCK = 1u << 4,
};
