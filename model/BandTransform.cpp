#include "BandTransform.h"

// Square tiles for the quarter turns: a tile's source rows and destination
// rows (64 of each, 256 bytes apiece) stay in the first-level cache while the
// tile is walked, so each cache line is fetched once.
static const int32 kTile = 64;


static inline int32
Min(int32 a, int32 b)
{
	return a < b ? a : b;
}


void
BandTransform::GrayInPlace(const BandRaster& raster, int32 cw, int32 ch)
{
	for (int32 y = 0; y < ch; y++) {
		uint32* row = raster.Row(y);
		// Writing white back unchanged is the same as skipping it, and the
		// loop stays branch-free so that it vectorises.
		for (int32 x = 0; x < cw; x++)
			row[x] = Gray(row[x]);
	}
}


template <BandColor kColor>
static inline uint32
Convert(uint32 word)
{
	return kColor == BandColor::kGray ? BandTransform::Gray(word) : word;
}


template <BandColor kColor>
static void
Rotate180Rows(const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch)
{
	for (int32 y = 0; y < ch; y++) {
		const uint32* in = src.Row(ch - y) + cw;
		uint32* out = dst.Row(y);
		for (int32 x = 0; x < cw; x++)
			out[x] = Convert<kColor>(in[-x]);
	}
}


void
BandTransform::Rotate180(const BandRaster& src, const BandRaster& dst, int32 cw,
	int32 ch, BandColor color)
{
	if (color == BandColor::kGray)
		Rotate180Rows<BandColor::kGray>(src, dst, cw, ch);
	else
		Rotate180Rows<BandColor::kKeep>(src, dst, cw, ch);
}


// Destination tile [x0, x1) x [y0, y1) of the clockwise turn: dst(x, y) =
// src(y, ch - x).
template <BandColor kColor>
static void
ClockwiseTile(const BandRaster& src, const BandRaster& dst, int32 ch, int32 x0,
	int32 x1, int32 y0, int32 y1)
{
	const uint32* rows[kTile];
	for (int32 x = x0; x < x1; x++)
		rows[x - x0] = src.Row(ch - x);
	for (int32 y = y0; y < y1; y++) {
		uint32* out = dst.Row(y);
		for (int32 x = x0; x < x1; x++)
			out[x] = Convert<kColor>(rows[x - x0][y]);
	}
}


// Destination tile of the counter-clockwise turn: dst(x, y) = src(cw - y, x).
template <BandColor kColor>
static void
CounterClockwiseTile(const BandRaster& src, const BandRaster& dst, int32 cw,
	int32 x0, int32 x1, int32 y0, int32 y1)
{
	const uint32* rows[kTile];
	for (int32 x = x0; x < x1; x++)
		rows[x - x0] = src.Row(x) + cw;
	for (int32 y = y0; y < y1; y++) {
		uint32* out = dst.Row(y);
		for (int32 x = x0; x < x1; x++)
			out[x] = Convert<kColor>(rows[x - x0][-y]);
	}
}


template <BandColor kColor, bool kClockwise>
static void
QuarterTurn(const BandRaster& src, const BandRaster& dst, int32 cw, int32 ch)
{
	// Destination is ch wide and cw high.
	for (int32 y0 = 0; y0 < cw; y0 += kTile) {
		int32 y1 = Min(y0 + kTile, cw);
		for (int32 x0 = 0; x0 < ch; x0 += kTile) {
			int32 x1 = Min(x0 + kTile, ch);
			if (kClockwise)
				ClockwiseTile<kColor>(src, dst, ch, x0, x1, y0, y1);
			else
				CounterClockwiseTile<kColor>(src, dst, cw, x0, x1, y0, y1);
		}
	}
}


void
BandTransform::QuarterClockwise(const BandRaster& src, const BandRaster& dst,
	int32 cw, int32 ch, BandColor color)
{
	if (color == BandColor::kGray)
		QuarterTurn<BandColor::kGray, true>(src, dst, cw, ch);
	else
		QuarterTurn<BandColor::kKeep, true>(src, dst, cw, ch);
}


void
BandTransform::QuarterCounterClockwise(const BandRaster& src,
	const BandRaster& dst, int32 cw, int32 ch, BandColor color)
{
	if (color == BandColor::kGray)
		QuarterTurn<BandColor::kGray, false>(src, dst, cw, ch);
	else
		QuarterTurn<BandColor::kKeep, false>(src, dst, cw, ch);
}
