#pragma once

// Saves a 32-bit bitmap (B_RGB32 or B_RGBA32) as an opaque 8-bit RGB PNG
// file, for looking at what was drawn.

#include <SupportDefs.h>

class BBitmap;

class PngWriter {
public:
	static status_t Write(const BBitmap* bitmap, const char* path);
};
