#pragma once

// Platform-private text helper shared by BFont and the drawing sinks, so
// that measured and drawn text are the same characters.

#include <string>

#include <SupportDefs.h>

// string's first length bytes (up to a NUL) as valid UTF-8: broken
// sequences become U+FFFD.
std::string valid_utf8(const char* string, int32 length);
