#pragma once

// Platform-private text helpers shared by BFont and the view renderer, so
// that measured and drawn text use the same font options.

#include <string>

#include <cairo.h>

// Options for every scaled font: no hinting of metrics or outlines, so
// advances scale linearly and StringWidth matches what a view draws.
cairo_font_options_t* font_options();

// string's first length bytes (up to a NUL) as valid UTF-8: broken
// sequences become U+FFFD.
std::string valid_utf8(const char* string, int32 length);
