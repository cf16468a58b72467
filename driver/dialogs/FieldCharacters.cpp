/*
 * Restricts typing by disallowing, one by one, the character codes missing from a list.
 */
#include "FieldCharacters.h"

#include <string.h>

#include <TextControl.h>
#include <TextView.h>

const char kDigits[] = "0123456789";

void
AcceptOnly(BTextControl* field, const char* characters)
{
	BTextView* text = field->TextView();
	for (uint32 c = 0; c < 255; c++) {
		// strchr also finds the list's closing NUL, so code 0 would pass as listed without its own
		// test.
		if (c == 0 || strchr(characters, (int)c) == nullptr)
			text->DisallowChar(c);
	}
}
