#pragma once

// Saves a B_RGBA32 bitmap as an opaque RGB PNG, to look at what the
// benchmark drew.

#include <SupportDefs.h>

class BBitmap;

class BandPngWriter {
public:
	static status_t Write(const BBitmap& bitmap, const char* path);
};
