#include "DeviceImage.h"

#include <png.h>
#include <stdio.h>

#include <Bitmap.h>


void
DeviceImage::SetSize(int32 width, int32 height)
{
	fWidth = width;
	fHeight = height;
	fRgb.assign((size_t)width * height * 3, 255);
}


void
DeviceImage::AddBand(const BBitmap* band, int32 top, int32 rows)
{
	const uint8* bits = static_cast<const uint8*>(band->Bits());
	int32 columns = BBitmap::_Columns(band->Bounds());
	int32 width = columns < fWidth ? columns : fWidth;
	for (int32 y = 0; y < rows && top + y < fHeight; y++) {
		const uint8* in = bits + (size_t)y * band->BytesPerRow();
		uint8* out = &fRgb[((size_t)(top + y) * fWidth) * 3];
		for (int32 x = 0; x < width; x++) {
			// B, G, R, A in memory.
			out[3 * x] = in[4 * x + 2];
			out[3 * x + 1] = in[4 * x + 1];
			out[3 * x + 2] = in[4 * x];
		}
	}
}


bool
DeviceImage::WritePng(const char* path, int shrink) const
{
	int32 width = fWidth / shrink;
	int32 height = fHeight / shrink;
	if (width < 1 || height < 1)
		return false;
	FILE* file = fopen(path, "wb");
	if (file == nullptr)
		return false;
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr,
		nullptr);
	png_infop info = png ? png_create_info_struct(png) : nullptr;
	if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
		png_destroy_write_struct(&png, &info);
		fclose(file);
		return false;
	}
	png_init_io(png, file);
	png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
		PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	std::vector<uint8> row((size_t)width * 3);
	for (int32 y = 0; y < height; y++) {
		for (int32 x = 0; x < width; x++) {
			for (int c = 0; c < 3; c++) {
				unsigned sum = 0;
				for (int dy = 0; dy < shrink; dy++)
					for (int dx = 0; dx < shrink; dx++)
						sum += fRgb[(((size_t)(y * shrink + dy)) * fWidth
							+ x * shrink + dx) * 3 + c];
				row[(size_t)x * 3 + c] = (uint8)(sum / (shrink * shrink));
			}
		}
		png_write_row(png, row.data());
	}
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	fclose(file);
	return true;
}
