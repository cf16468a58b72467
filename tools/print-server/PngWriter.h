#pragma once

// Saves a 32-bit bitmap (B_RGB32 or B_RGBA32) as an opaque 8-bit RGB PNG
// file, for looking at what was drawn: the host's previews, the tests and the
// benchmarks all write their images through it.

#include <SupportDefs.h>

class BBitmap;

class PngWriter {
public:
	// B_OK; B_BAD_VALUE without a usable bitmap or path, B_BAD_TYPE for
	// other colour spaces, B_IO_ERROR when the file cannot be written.
	static status_t Write(const BBitmap* bitmap, const char* path);
};
