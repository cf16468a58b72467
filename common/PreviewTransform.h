#pragma once

// The pixel loops behind the preview's page turns and grey conversion, on
// plain 32-bit rasters so that they run without a call per pixel and can be
// checked without a drawing platform. Pixels are counted from the top-left
// corner; W and H are a raster's bounds width and height, one less than its
// columns and rows. Every turn writes only destination pixels inside the
// destination and reads only source pixels inside the source; the others
// keep their content.

#include <SupportDefs.h>

#include "PixelGray.h"

struct PreviewRaster {
	uint8* bits = nullptr;
	int32 bytesPerRow = 0;
	int32 columns = 0;
	int32 rows = 0;

	uint32* Row(int32 y) const
	{
		return reinterpret_cast<uint32*>(bits + (size_t)y * (size_t)bytesPerRow);
	}
};

enum class PreviewColor {
	kKeep,
	kGray
};

class PreviewTransform {
public:
	// The first count pixel words at bits turned grey in place.
	static void GrayInPlace(uint32* bits, int32 count);

	// W, H of src: dst(H - y, x) = src(x, y) for x < W, y < H, a quarter
	// turn clockwise.
	static void Turn90(const PreviewRaster& src, const PreviewRaster& dst, PreviewColor color);
	// W, H of dst: dst(W - 1 - x, H - 1 - y) = src(x, y) for x < W, y < H.
	static void Turn180(const PreviewRaster& src, const PreviewRaster& dst, PreviewColor color);
	// W, H of src: dst(y, W - x) = src(x, y) for x < W, y < H, a quarter
	// turn counter-clockwise.
	static void Turn270(const PreviewRaster& src, const PreviewRaster& dst, PreviewColor color);
};
