#pragma once

// The pixel loops behind RasterSpool's orientation and colour transforms,
// written on plain 32-bit rasters so that they run without function calls per
// pixel and can be checked without a drawing platform. cw and ch are the
// source's rounded-up width and height: a transform reads source columns and
// rows up to index cw and ch and writes destination pixels below them.
// Given workers, a loop is shared out over their threads in parts that write
// disjoint pixels; the pixels come out the same.

#include <SupportDefs.h>

#include "PixelGray.h"

struct BandRaster {
	uint8* bits = nullptr;
	int32 bytesPerRow = 0;

	uint32* Row(int32 y) const
	{
		return reinterpret_cast<uint32*>(bits + (size_t)y * (size_t)bytesPerRow);
	}
};

enum class BandColor {
	kKeep,
	kGray
};

class BandWorkers;

class BandTransform {
public:
	// Every byte of the first rows rows (their whole bytesPerRow) set to
	// byte.
	static void FillRows(
		const BandRaster& raster, int32 rows, uint8 byte, BandWorkers* workers = nullptr);
	// The first columns x rows pixels turned grey in place.
	static void GrayInPlace(
		const BandRaster& raster, int32 columns, int32 rows, BandWorkers* workers = nullptr);
	// dst(x, y) = src(cw - x, ch - y) for x < cw, y < ch.
	static void Rotate180(
		const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch, BandColor color);
	// The same turn without a second raster: the (cw + 1) x (ch + 1) pixels
	// end for end, so that (x, y) holds what (cw - x, ch - y) held, for every
	// x <= cw and y <= ch.
	static void Rotate180InPlace(const BandRaster& raster, int32 cw, int32 ch, BandColor color,
		BandWorkers* workers = nullptr);
	// dst(x, y) = src(y, ch - x) for x < ch, y < cw: a quarter turn clockwise.
	static void QuarterClockwise(const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch,
		BandColor color, BandWorkers* workers = nullptr);
	// dst(x, y) = src(cw - y, x) for x < ch, y < cw: a quarter turn
	// counter-clockwise.
	static void QuarterCounterClockwise(const BandRaster& src, const BandRaster& dst, int32 cw,
		int32 ch, BandColor color, BandWorkers* workers = nullptr);

	// Sets every pixel of a columns x rows raster outside its top-left
	// keptColumns x keptRows part to word.
	static void FillOutside(const BandRaster& raster, int32 columns, int32 rows, int32 keptColumns,
		int32 keptRows, uint32 word);
};
