#pragma once

// Reads a PNG file of any colour type into an opaque B_RGBA32 bitmap;
// transparent pixels are laid over white, as on paper.

#include <string>

#include <SupportDefs.h>

class BBitmap;

class PngReader {
public:
	// Images larger than this, in pixels, are refused before any pixel
	// memory is taken.
	static const uint64 kMaxPixels = 32ull * 1024 * 1024;

	// Returns a new bitmap owned by the caller, or null with *error set to
	// a short reason ("not a PNG image", "damaged PNG image", ...).
	static BBitmap* Read(const char* path, std::string* error);
	static BBitmap* Read(const void* data, size_t size, std::string* error);
};
