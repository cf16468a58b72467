/*
 * Turns PNG files or blocks of memory into opaque bitmaps, and saves 32-bit bitmaps as RGB PNG
 * files, through libpng. Both ways of reading open the image with libpng's simplified API and then
 * share one finishing step, which checks the size before it takes any pixel memory. Writing uses
 * the row API instead, whose errors come back as a jump into the function that began the write.
 */
#include "PngCodec.h"

#include <png.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#include <Bitmap.h>

namespace {

BBitmap*
FinishRead(png_image* image, uint64 maxPixels, std::string* error)
{
	if (PNG_IMAGE_FAILED(*image)) {
		*error = "damaged PNG image";
		png_image_free(image);
		return nullptr;
	}
	// Widened to 64 bits before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the
	// limit.
	uint64 pixels = (uint64)image->width * image->height;
	if (image->width == 0 || image->height == 0 || pixels > maxPixels) {
		*error = "PNG image too large";
		png_image_free(image);
		return nullptr;
	}
	// Reading without alpha makes libpng lay the image over the background.
	image->format = PNG_FORMAT_BGR;
	png_color white = {255, 255, 255};
	// Three bytes a pixel without row padding, which is the layout libpng assumes for the row
	// stride of 0 passed below.
	std::vector<png_byte> rgb((size_t)pixels * 3);
	if (!png_image_finish_read(image, &white, rgb.data(), 0, nullptr)) {
		*error = "damaged PNG image";
		png_image_free(image);
		return nullptr;
	}
	// The edges of a BRect are inclusive, so an image 100 pixels wide gets a right edge of 99.
	BBitmap* bitmap = new BBitmap(BRect(0, 0, image->width - 1, image->height - 1), B_RGBA32);
	if (bitmap->InitCheck() != B_OK) {
		delete bitmap;
		*error = "not enough memory for the PNG image";
		return nullptr;
	}
	uint8* bits = (uint8*)bitmap->Bits();
	for (uint32 y = 0; y < image->height; y++) {
		const png_byte* from = rgb.data() + (size_t)y * image->width * 3;
		// The bitmap sets its own row length, so the target advances by BytesPerRow and not by
		// width * 4.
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

// Writes the rows through libpng, which strips the alpha byte and reorders
// B, G, R on the way, so no copy of the image is made: the benchmarks save
// whole pages of hundreds of megabytes.
bool
WriteRows(FILE* file, const BBitmap* bitmap, uint32 width, uint32 height)
{
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
	// libpng reports an error by jumping back here, where setjmp then returns nonzero, so this
	// branch cleans up after a failed creation and a failed write alike. Neither pointer changes
	// after the setjmp, so both still hold their values after a jump.
	if (info == nullptr || setjmp(png_jmpbuf(png))) {
		png_destroy_write_struct(&png, &info);
		return false;
	}
	png_init_io(png, file);
	png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
		PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	// These two describe the rows in memory, not the file, and must follow png_write_info, which
	// has already stored the format as RGB.
	png_set_bgr(png);
	png_set_filler(png, 0, PNG_FILLER_AFTER);
	const uint8* bits = static_cast<const uint8*>(bitmap->Bits());
	for (uint32 y = 0; y < height; y++)
		png_write_row(png, bits + (size_t)y * bitmap->BytesPerRow());
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	return true;
}

} // namespace


BBitmap*
BPngCodec::Read(const char* path, uint64 maxPixels, std::string* error)
{
	png_image image;
	memset(&image, 0, sizeof(image));
	image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&image, path)) {
		*error = "not a readable PNG image";
		png_image_free(&image);
		return nullptr;
	}
	return FinishRead(&image, maxPixels, error);
}


BBitmap*
BPngCodec::Read(const void* data, size_t size, uint64 maxPixels, std::string* error)
{
	// libpng wants the structure zeroed and its version set before the first call.
	png_image image;
	memset(&image, 0, sizeof(image));
	image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_memory(&image, data, size)) {
		*error = "not a readable PNG image";
		png_image_free(&image);
		return nullptr;
	}
	return FinishRead(&image, maxPixels, error);
}


status_t
BPngCodec::Write(const BBitmap* bitmap, const char* path)
{
	if (bitmap == nullptr || path == nullptr || bitmap->InitCheck() != B_OK)
		return B_BAD_VALUE;
	if (bitmap->ColorSpace() != B_RGB32 && bitmap->ColorSpace() != B_RGBA32)
		return B_BAD_TYPE;
	int32 width = BBitmap::_Columns(bitmap->Bounds());
	int32 height = BBitmap::_Rows(bitmap->Bounds());
	if (width < 1 || height < 1)
		return B_BAD_VALUE;
	FILE* file = fopen(path, "wb");
	if (file == nullptr)
		return B_IO_ERROR;
	bool written = WriteRows(file, bitmap, (uint32)width, (uint32)height);
	// fclose writes out what is still buffered, so a full disk may show only here.
	if (fclose(file) != 0)
		written = false;
	return written ? B_OK : B_IO_ERROR;
}
