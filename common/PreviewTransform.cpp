#include "PreviewTransform.h"

namespace {

// Square tiles of the source: the rows a quarter turn writes while it walks
// one tile stay in the first-level cache, so that each destination line is
// fetched once although the turn writes it a column at a time.
const int32 kTile = 32;

inline int32
Min(int32 a, int32 b)
{
	return a < b ? a : b;
}

inline int32
Max(int32 a, int32 b)
{
	return a > b ? a : b;
}

// Source pixels [left, right) x [top, bottom) that a turn copies.
struct Block {
	int32 left;
	int32 top;
	int32 right;
	int32 bottom;
};

template <PreviewColor kColor>
inline uint32
Convert(uint32 word)
{
	return kColor == PreviewColor::kGray ? GrayOf(word) : word;
}

// Copies every pixel of block tile by tile to where place(x, y) points.
template <PreviewColor kColor, class Place>
void
WalkTiles(const PreviewRaster& src, const Block& block, Place place)
{
	for (int32 ty = block.top; ty < block.bottom; ty += kTile) {
		int32 yEnd = Min(ty + kTile, block.bottom);
		for (int32 tx = block.left; tx < block.right; tx += kTile) {
			int32 xEnd = Min(tx + kTile, block.right);
			for (int32 y = ty; y < yEnd; y++) {
				const uint32* in = src.Row(y);
				for (int32 x = tx; x < xEnd; x++)
					*place(x, y) = Convert<kColor>(in[x]);
			}
		}
	}
}

template <class Place>
void
Walk(const PreviewRaster& src, const Block& block, PreviewColor color, Place place)
{
	if (color == PreviewColor::kGray)
		WalkTiles<PreviewColor::kGray>(src, block, place);
	else
		WalkTiles<PreviewColor::kKeep>(src, block, place);
}

} // namespace


void
PreviewTransform::GrayInPlace(uint32* bits, int32 count)
{
	for (int32 i = 0; i < count; i++) {
		// Most of a page is paper, which grey leaves as it is.
		if ((bits[i] | 0xff000000u) != 0xffffffffu)
			bits[i] = GrayOf(bits[i]);
	}
}


void
PreviewTransform::Turn90(const PreviewRaster& src, const PreviewRaster& dst, PreviewColor color)
{
	int32 w = src.columns - 1;
	int32 h = src.rows - 1;
	// Destination column h - y must exist, and so must row x.
	Block block = {0, Max(0, h - dst.columns + 1), Min(w, dst.rows), h};
	Walk(src, block, color, [&](int32 x, int32 y) { return dst.Row(x) + (h - y); });
}


void
PreviewTransform::Turn180(const PreviewRaster& src, const PreviewRaster& dst, PreviewColor color)
{
	int32 w = dst.columns - 1;
	int32 h = dst.rows - 1;
	Block block = {0, 0, Min(w, src.columns), Min(h, src.rows)};
	Walk(src, block, color, [&](int32 x, int32 y) { return dst.Row(h - 1 - y) + (w - 1 - x); });
}


void
PreviewTransform::Turn270(const PreviewRaster& src, const PreviewRaster& dst, PreviewColor color)
{
	int32 w = src.columns - 1;
	int32 h = src.rows - 1;
	// Destination column y must exist, and so must row w - x.
	Block block = {Max(0, w - dst.rows + 1), 0, w, Min(h, dst.columns)};
	Walk(src, block, color, [&](int32 x, int32 y) { return dst.Row(w - x) + y; });
}
