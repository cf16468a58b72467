// What X key presses mean to the platform: the key bytes of each kind of
// key, and the modifiers of an event's state.

#include <gtest/gtest.h>

#include <InterfaceDefs.h>

#include "X11Keys.h"

#include <X11/keysym.h>

namespace {

TEST(X11KeysTest, BytesOfEachKindOfKey)
{
	struct Case {
		const char* name;
		KeySym keysym;
		const char* text;
		const char* bytes;
	};
	const Case kCases[] = {
		{"a letter", XK_a, "a", "a"},
		{"a composed character", XK_eacute, "é", "é"},
		{"a character of another layout", XK_Cyrillic_ZHE, "Ж", "Ж"},
		{"text of several characters", NoSymbol, "ab", "ab"},
		{"a Unicode keysym without text", 0x1000416, "", "Ж"},
		{"Return", XK_Return, "\r", "\n"},
		{"keypad Enter", XK_KP_Enter, "\r", "\n"},
		{"Shift+Tab", XK_ISO_Left_Tab, "", "\t"},
		{"BackSpace", XK_BackSpace, "\b", "\b"},
		{"Delete", XK_Delete, "\x7f", "\x7f"},
		{"Escape", XK_Escape, "\x1b", "\x1b"},
		{"an arrow", XK_Left, "", "\x1c"},
		{"a keypad arrow", XK_KP_Up, "", "\x1e"},
		{"Page Down", XK_Page_Down, "", "\x0c"},
		{"Control+a", XK_a, "\x01", "a"},
		{"Control+Shift+A", XK_A, "\x01", "A"},
		{"a modifier alone", XK_Shift_L, "", ""},
		{"a key without a character", XK_F13, "", ""},
	};
	for (const Case& c : kCases) {
		BString bytes = X11Keys::Bytes(c.keysym, c.text, (int32)strlen(c.text));
		EXPECT_STREQ(bytes.String(), c.bytes) << c.name;
	}
}


TEST(X11KeysTest, ModifiersOfTheState)
{
	struct Case {
		unsigned int state;
		uint32 modifiers;
	};
	const Case kCases[] = {
		{ShiftMask, B_SHIFT_KEY},
		{ControlMask | Mod1Mask, B_CONTROL_KEY | B_COMMAND_KEY},
		{Mod4Mask, B_OPTION_KEY},
		{LockMask, B_CAPS_LOCK},
		// Num Lock and the mouse buttons are no modifiers of the platform.
		{Mod2Mask | Button1Mask, 0},
	};
	for (const Case& c : kCases)
		EXPECT_EQ(X11Keys::Modifiers(c.state), c.modifiers) << "state " << c.state;
}

} // namespace
