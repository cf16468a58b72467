#include "PngWriter.h"

#include <png.h>
#include <string.h>

#include <Bitmap.h>

#include <vector>

status_t
PngWriter::Write(const BBitmap* bitmap, const char* path)
{
	if (bitmap == nullptr || path == nullptr || bitmap->InitCheck() != B_OK)
		return B_BAD_VALUE;
	if (bitmap->ColorSpace() != B_RGB32 && bitmap->ColorSpace() != B_RGBA32)
		return B_BAD_TYPE;
	BRect bounds = bitmap->Bounds();
	uint32 width = (uint32)(bounds.Width() + 1);
	uint32 height = (uint32)(bounds.Height() + 1);
	// Bitmap rows are B, G, R, A; the file gets R, G, B.
	std::vector<png_byte> rgb((size_t)width * height * 3);
	const uint8* bits = (const uint8*)bitmap->Bits();
	for (uint32 y = 0; y < height; y++) {
		const uint8* from = bits + (size_t)y * bitmap->BytesPerRow();
		png_byte* to = rgb.data() + (size_t)y * width * 3;
		for (uint32 x = 0; x < width; x++) {
			to[3 * x] = from[4 * x + 2];
			to[3 * x + 1] = from[4 * x + 1];
			to[3 * x + 2] = from[4 * x];
		}
	}
	png_image image;
	memset(&image, 0, sizeof(image));
	image.version = PNG_IMAGE_VERSION;
	image.width = width;
	image.height = height;
	image.format = PNG_FORMAT_RGB;
	if (!png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr)) {
		png_image_free(&image);
		return B_IO_ERROR;
	}
	return B_OK;
}
