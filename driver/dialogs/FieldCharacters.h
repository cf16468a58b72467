#pragma once

// The characters a dialog's number field takes: of the character codes 0
// to 254, only those listed can be typed; the keys that type nothing
// (arrows, Backspace, ...) keep working.

class BTextControl;

void AcceptOnly(BTextControl* field, const char* characters);

// What the number fields take.
extern const char kDigits[];
