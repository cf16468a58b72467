/*
 * Decodes a PNG from a file or from memory with libpng's simplified API. Both Read methods start
 * the image, which reads its header, and hand it to FinishRead, which checks the size, decodes to
 * packed 24-bit rows and widens them into a new bitmap. Failures up to the end of decoding free
 * the png_image.
 */
#include "PngReader.h"

#include <png.h>
#include <stdio.h>
#include <string.h>

#include <Bitmap.h>

#include <vector>

namespace {

BBitmap*
FinishRead(png_image* image, std::string* error)
{
	if (PNG_IMAGE_FAILED(*image)) {
		*error = "damaged PNG image";
		png_image_free(image);
		return nullptr;
	}
	// Widened first, as a 32-bit product could wrap: 65536 x 65536 would come out as 0 and pass
	// the limit.
	uint64 pixels = (uint64)image->width * image->height;
	if (image->width == 0 || image->height == 0 || pixels > PngReader::kMaxPixels) {
		*error = "PNG image too large";
		png_image_free(image);
		return nullptr;
	}
	// Reading without alpha makes libpng lay the image over the background.
	image->format = PNG_FORMAT_BGR;
	png_color white = {255, 255, 255};
	std::vector<png_byte> rgb((size_t)pixels * 3);
	if (!png_image_finish_read(image, &white, rgb.data(), 0, nullptr)) {
		*error = "damaged PNG image";
		png_image_free(image);
		return nullptr;
	}
	// A successful png_image_finish_read has already released libpng's state, so the paths from
	// here on need no png_image_free.
	BBitmap* bitmap = new BBitmap(BRect(0, 0, image->width - 1, image->height - 1),
		B_RGBA32);
	if (bitmap->InitCheck() != B_OK) {
		delete bitmap;
		*error = "not enough memory for the PNG image";
		return nullptr;
	}
	uint8* bits = (uint8*)bitmap->Bits();
	for (uint32 y = 0; y < image->height; y++) {
		const png_byte* from = rgb.data() + (size_t)y * image->width * 3;
		// Bitmap rows may be padded, while the decoded rows are packed.
		uint8* to = bits + (size_t)y * bitmap->BytesPerRow();
		for (uint32 x = 0; x < image->width; x++) {
			to[4 * x] = from[3 * x];
			to[4 * x + 1] = from[3 * x + 1];
			to[4 * x + 2] = from[3 * x + 2];
			to[4 * x + 3] = 255;
		}
	}
	return bitmap;
}

} // namespace


BBitmap*
PngReader::Read(const char* path, std::string* error)
{
	png_image image;
	memset(&image, 0, sizeof(image));
	image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&image, path)) {
		*error = "not a readable PNG image";
		png_image_free(&image);
		return nullptr;
	}
	return FinishRead(&image, error);
}


BBitmap*
PngReader::Read(const void* data, size_t size, std::string* error)
{
	png_image image;
	memset(&image, 0, sizeof(image));
	image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_memory(&image, data, size)) {
		*error = "not a readable PNG image";
		png_image_free(&image);
		return nullptr;
	}
	// Decoding ends before this returns, so the caller may release data afterwards.
	return FinishRead(&image, error);
}
