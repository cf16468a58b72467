/*
 * Encodes a bitmap row by row through one reused RGB buffer, so the image is never held twice.
 * Setup failures and later libpng errors share one cleanup block that returns B_ERROR.
 */
#include "BandPngWriter.h"

#include <stdio.h>

#include <vector>

#include <png.h>

#include <Bitmap.h>

status_t BandPngWriter::Write(const BBitmap& bitmap, const char* path)
{
	// Bounds are inclusive: 0 to 319 is 320 pixels.
	int32 width = (int32)bitmap.Bounds().IntegerWidth() + 1;
	int32 height = (int32)bitmap.Bounds().IntegerHeight() + 1;
	std::vector<uint8> row((size_t)width * 3);
	FILE* file = fopen(path, "wb");
	if (file == nullptr)
		return B_ERROR;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr,
		nullptr);
	png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
	// The null test comes first because png_jmpbuf needs a valid png; later libpng errors jump
	// back here.
	if (info == nullptr || setjmp(png_jmpbuf(png))) {
		png_destroy_write_struct(&png, &info);
		fclose(file);
		return B_ERROR;
	}
	png_init_io(png, file);
	png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
		PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	for (int32 y = 0; y < height; y++) {
		const uint8* source = (const uint8*)bitmap.Bits() + y * bitmap.BytesPerRow();
		for (int32 x = 0; x < width; x++) {
			// B_RGBA32 stores blue first, PNG wants red first; alpha is dropped.
			row[x * 3 + 0] = source[x * 4 + 2];
			row[x * 3 + 1] = source[x * 4 + 1];
			row[x * 3 + 2] = source[x * 4 + 0];
		}
		png_write_row(png, row.data());
	}
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	fclose(file);
	return B_OK;
}
