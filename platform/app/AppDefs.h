#pragma once

// Message codes the kits send and understand. Codes are four characters so
// that a dump of a message reads as text.

#include <SupportDefs.h>

enum {
	// Looper and application control.
	B_QUIT_REQUESTED = '_QRQ',
	B_MESSAGE_NOT_UNDERSTOOD = '_NUN',
	B_NO_REPLY = '_NRP',
	B_READY_TO_RUN = '_RTR',
	B_ABOUT_REQUESTED = '_ABR',
	B_PULSE = '_PUL',
	B_CANCEL = '_CNC',
	B_SIMPLE_DATA = 'DATA',
	B_REFS_RECEIVED = 'RREF',

	// Input, sent by the window server to the window under the pointer or
	// with the keyboard focus.
	B_MOUSE_DOWN = '_MDN',
	B_MOUSE_UP = '_MUP',
	B_MOUSE_MOVED = '_MMV',
	B_MOUSE_WHEEL_CHANGED = '_MWC',
	B_KEY_DOWN = '_KYD',
	B_KEY_UP = '_KYU',
	B_UNMAPPED_KEY_DOWN = '_UKD',
	B_UNMAPPED_KEY_UP = '_UKU',
	B_MODIFIERS_CHANGED = '_MCH',

	// Window notifications.
	B_WINDOW_ACTIVATED = '_ACT',
	B_WINDOW_RESIZED = '_WRS',
	B_WINDOW_MOVED = '_WMV',
	B_ZOOM = '_WZM',
	B_MINIMIZE = '_WMN',
	B_VIEW_RESIZED = '_VRS',
	B_VIEW_MOVED = '_VMV',
	B_SCREEN_CHANGED = '_SCH',
	B_WORKSPACE_ACTIVATED = '_WAC',
	B_WORKSPACES_CHANGED = '_WCG',

	// Editing commands.
	B_CUT = 'CCUT',
	B_COPY = 'COPY',
	B_PASTE = 'PSTE',
	B_SELECT_ALL = 'SALL',
	B_UNDO = 'UNDO',

	// Control notifications.
	B_CONTROL_INVOKED = '_CIV',
	B_CONTROL_MODIFIED = '_CMD',
};
