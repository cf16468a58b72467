#include "PngWriter.h"

#include <png.h>
#include <stdio.h>

#include <Bitmap.h>

namespace {

// Writes the rows through libpng, which strips the alpha byte and reorders
// B, G, R on the way, so no copy of the image is made: the benchmarks save
// whole pages of hundreds of megabytes.
bool
WriteRows(FILE* file, const BBitmap* bitmap, uint32 width, uint32 height)
{
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr,
		nullptr);
	png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
	if (info == nullptr || setjmp(png_jmpbuf(png))) {
		png_destroy_write_struct(&png, &info);
		return false;
	}
	png_init_io(png, file);
	png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
		PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	png_set_bgr(png);
	png_set_filler(png, 0, PNG_FILLER_AFTER);
	const uint8* bits = static_cast<const uint8*>(bitmap->Bits());
	for (uint32 y = 0; y < height; y++)
		png_write_row(png, bits + (size_t)y * bitmap->BytesPerRow());
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	return true;
}

}	// namespace


status_t
PngWriter::Write(const BBitmap* bitmap, const char* path)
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
	if (fclose(file) != 0)
		written = false;
	return written ? B_OK : B_IO_ERROR;
}
