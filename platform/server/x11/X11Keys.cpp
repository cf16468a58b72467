/*
 * Turns X modifier state and key lookups into the platform's modifier bits and the bytes a key
 * types. The bytes are chosen in order: the table of special keys, then the text the lookup gave,
 * and last the character of the keysym itself, encoded as UTF-8. An empty result means the key
 * types nothing, and the window's key handling drops it.
 */
#include "X11Keys.h"

#include <X11/keysym.h>

#include <InterfaceDefs.h>

namespace {

struct SpecialKey {
	KeySym keysym;
	char byte;
};

const SpecialKey kSpecialKeys[] = {
	{XK_Return, B_ENTER},
	{XK_KP_Enter, B_ENTER},
	{XK_Tab, B_TAB},
	{XK_ISO_Left_Tab, B_TAB},
	{XK_KP_Tab, B_TAB},
	{XK_BackSpace, B_BACKSPACE},
	{XK_Escape, B_ESCAPE},
	{XK_Delete, B_DELETE},
	{XK_KP_Delete, B_DELETE},
	{XK_Insert, B_INSERT},
	{XK_KP_Insert, B_INSERT},
	{XK_Left, B_LEFT_ARROW},
	{XK_KP_Left, B_LEFT_ARROW},
	{XK_Right, B_RIGHT_ARROW},
	{XK_KP_Right, B_RIGHT_ARROW},
	{XK_Up, B_UP_ARROW},
	{XK_KP_Up, B_UP_ARROW},
	{XK_Down, B_DOWN_ARROW},
	{XK_KP_Down, B_DOWN_ARROW},
	{XK_Home, B_HOME},
	{XK_KP_Home, B_HOME},
	{XK_End, B_END},
	{XK_KP_End, B_END},
	{XK_Page_Up, B_PAGE_UP},
	{XK_KP_Page_Up, B_PAGE_UP},
	{XK_Page_Down, B_PAGE_DOWN},
	{XK_KP_Page_Down, B_PAGE_DOWN},
};

// Latin-1 keysyms are their characters; Unicode keysyms carry theirs in
// the low 24 bits.
uint32
keysym_character(KeySym keysym)
{
	if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff))
		return (uint32)keysym;
	if ((keysym & 0xff000000) == 0x01000000)
		return (uint32)(keysym & 0x00ffffff);
	return 0;
}

BString
utf8(uint32 c)
{
	// Four bytes at most and a terminator; 0 and values from 0x110000 up give an empty string.
	char bytes[5] = {};
	if (c < 0x80) {
		bytes[0] = (char)c;
	} else if (c < 0x800) {
		bytes[0] = (char)(0xc0 | (c >> 6));
		bytes[1] = (char)(0x80 | (c & 0x3f));
	} else if (c < 0x10000) {
		// 0x20ac becomes e2 82 ac.
		bytes[0] = (char)(0xe0 | (c >> 12));
		bytes[1] = (char)(0x80 | ((c >> 6) & 0x3f));
		bytes[2] = (char)(0x80 | (c & 0x3f));
	} else if (c < 0x110000) {
		bytes[0] = (char)(0xf0 | (c >> 18));
		bytes[1] = (char)(0x80 | ((c >> 12) & 0x3f));
		bytes[2] = (char)(0x80 | ((c >> 6) & 0x3f));
		bytes[3] = (char)(0x80 | (c & 0x3f));
	}
	return BString(bytes);
}

} // namespace


uint32
X11Keys::Modifiers(unsigned int state)
{
	uint32 modifiers = 0;
	if ((state & ShiftMask) != 0)
		modifiers |= B_SHIFT_KEY;
	if ((state & ControlMask) != 0)
		modifiers |= B_CONTROL_KEY;
	if ((state & Mod1Mask) != 0)
		modifiers |= B_COMMAND_KEY;
	if ((state & Mod4Mask) != 0)
		modifiers |= B_OPTION_KEY;
	if ((state & LockMask) != 0)
		modifiers |= B_CAPS_LOCK;
	return modifiers;
}


BString
X11Keys::Bytes(KeySym keysym, const char* text, int32 length)
{
	for (const SpecialKey& key : kSpecialKeys) {
		if (key.keysym == keysym)
			return BString(&key.byte, 1);
	}
	// Control with a letter can arrive as a control byte: text 0x01 with keysym 0x61 gives "a"
	// here, and the Control key is told by Modifiers() alone. Empty text takes the same way.
	bool control = length > 0 && ((uint8)text[0] < 0x20 || (uint8)text[0] == 0x7f);
	if (length > 0 && !control)
		return BString(text, length);
	return utf8(keysym_character(keysym));
}
