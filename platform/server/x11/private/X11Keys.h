#pragma once

// What an X key press means to the platform: the modifiers held and the
// bytes its key message carries. The text a key types comes from the X
// input method (so that every keyboard layout and compose sequence the
// server knows types what it shows); the keys that type no character of
// their own get the platform's key bytes (B_ENTER, B_LEFT_ARROW, ...).

#include <X11/Xlib.h>

#include <String.h>

namespace X11Keys {

// The platform's modifiers (B_SHIFT_KEY, ...) for an X event's state; Alt
// is the command key.
uint32 Modifiers(unsigned int state);

// The bytes of the key keysym that typed text (length bytes of UTF-8, the
// input method's lookup). A control character typed with Control held
// gives the key's own character, so that Control+A is "a" with
// B_CONTROL_KEY as the platform has it. Empty for a key that types nothing
// (a modifier alone).
BString Bytes(KeySym keysym, const char* text, int32 length);

} // namespace X11Keys
