#pragma once

// Platform extension: PNG files to and from bitmaps, for the images a job
// prints, window snapshots, reference images of tests and the benchmarks'
// pictures of what was drawn.

#include <string>

#include <SupportDefs.h>

class BBitmap;

class _EXPORT BPngCodec {
public:
	// The limit for images from outside: larger ones are refused before
	// any pixel memory is taken.
	static const uint64 kMaxPixels = 32ull * 1024 * 1024;

	// Reads a PNG image of any colour type into an opaque B_RGBA32 bitmap;
	// transparent pixels are laid over white, as on paper. Returns a new
	// bitmap owned by the caller, or null with *error set to a short reason
	// ("not a readable PNG image", "damaged PNG image", "PNG image too
	// large", ...), an image of more than maxPixels pixels included.
	static BBitmap* Read(const char* path, uint64 maxPixels, std::string* error);
	static BBitmap* Read(const void* data, size_t size, uint64 maxPixels, std::string* error);

	// Saves a 32-bit bitmap (B_RGB32 or B_RGBA32) as an opaque 8-bit RGB
	// PNG file. B_OK; B_BAD_VALUE without a usable bitmap or path,
	// B_BAD_TYPE for other colour spaces, B_IO_ERROR when the file cannot
	// be written.
	static status_t Write(const BBitmap* bitmap, const char* path);
};
