// The pixel loops of the band transforms, on plain rasters: every written
// pixel is the one the mapping names, and the last row and column are left
// alone, on one thread and shared over workers alike.

#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "BandTransform.h"
#include "BandWorkers.h"

namespace {

const uint32 kSentinel = 0x5a5a5a5a;

// A raster of (columns) x (rows) words with a padded row, holding distinct
// values so that a wrong source pixel is always seen.
struct TestRaster {
	std::vector<uint32> words;
	int32 columns;
	int32 rows;
	int32 stride;

	TestRaster(int32 columns, int32 rows, bool pattern) :
		columns(columns),
		rows(rows),
		stride(columns + 3)
	{
		words.assign((size_t)stride * rows, kSentinel);
		if (!pattern)
			return;
		// An odd multiplier keeps the words distinct and spreads every byte,
		// so that the grey sums cover their whole range.
		for (int32 y = 0; y < rows; y++)
			for (int32 x = 0; x < columns; x++)
				At(x, y) = ((uint32)y * 4099u + (uint32)x) * 2654435761u;
	}
	uint32& At(int32 x, int32 y) { return words[(size_t)y * stride + x]; }
	// Turns most pixels into paper: white with varied alpha, in runs long
	// enough to fill whole blocks, with coloured pixels scattered between.
	void Whiten()
	{
		for (int32 y = 0; y < rows; y++)
			for (int32 x = 0; x < columns; x++)
				if ((x / 5 + y / 3) % 7 != 0)
					At(x, y) = ((uint32)(x + y) << 24) | 0x00ffffffu;
	}
	BandRaster Raster()
	{
		BandRaster r;
		r.bits = reinterpret_cast<uint8*>(words.data());
		r.bytesPerRow = stride * 4;
		return r;
	}
};

enum class Turn {
	kRotate180,
	kRotate180InPlace,
	kClockwise,
	kCounterClockwise
};

struct TurnCase {
	const char* name;
	Turn turn;
	BandColor color;
};

const TurnCase kTurnCases[] = {
	{"rotate180", Turn::kRotate180, BandColor::kKeep},
	{"rotate180-gray", Turn::kRotate180, BandColor::kGray},
	{"rotate180-in-place", Turn::kRotate180InPlace, BandColor::kKeep},
	{"rotate180-in-place-gray", Turn::kRotate180InPlace, BandColor::kGray},
	{"clockwise", Turn::kClockwise, BandColor::kKeep},
	{"clockwise-gray", Turn::kClockwise, BandColor::kGray},
	{"counter-clockwise", Turn::kCounterClockwise, BandColor::kKeep},
	{"counter-clockwise-gray", Turn::kCounterClockwise, BandColor::kGray},
};

class BandTurnTest : public testing::TestWithParam<TurnCase> {};

// Workers for the tests that share a loop out; several, so that parts run at
// once.
BandWorkers*
SharedWorkers()
{
	static BandWorkers workers(3);
	return &workers;
}

// A raster of more rows than one worker's part holds (about a megabyte).
const int32 kSharedColumns = 700;
const int32 kSharedRows = 901;

} // namespace


TEST(BandGrayTest, AveragesColourBytesAndKeepsAlpha)
{
	struct {
		uint8 in[4];
		uint8 out[4];
	} cases[] = {
		{{10, 20, 31, 77}, {20, 20, 20, 77}},
		{{255, 255, 255, 255}, {255, 255, 255, 255}},
		{{255, 255, 254, 0}, {254, 254, 254, 0}},
		{{0, 0, 2, 9}, {0, 0, 0, 9}},
	};
	for (const auto& c : cases) {
		uint32 word;
		memcpy(&word, c.in, 4);
		TestRaster raster(3, 2, false);
		raster.At(1, 1) = word;
		raster.At(2, 1) = word;
		BandTransform::GrayInPlace(raster.Raster(), 2, 1);
		uint32 gray = GrayOf(word);
		uint8 out[4];
		memcpy(out, &gray, 4);
		EXPECT_EQ(0, memcmp(out, c.out, 4)) << int(c.in[0]) << "," << int(c.in[1]);
		// Only x < cw and y < ch are turned grey.
		EXPECT_EQ(word, raster.At(1, 1));
		EXPECT_EQ(kSentinel, raster.At(0, 1));
		EXPECT_EQ(kSentinel, raster.At(2, 0));
	}
}


TEST(BandGrayTest, GreysEveryPixelBetweenPaper)
{
	// Rows long enough for the blocks that skip white, both row parities.
	const int32 sizes[][2] = {{70, 9}, {33, 4}, {16, 1}, {kSharedColumns, kSharedRows}};
	for (const auto& size : sizes)
		for (bool paper : {false, true}) {
			int32 cw = size[0];
			int32 ch = size[1];
			TestRaster raster(cw + 1, ch + 1, true);
			if (paper)
				raster.Whiten();
			TestRaster before = raster;
			BandTransform::GrayInPlace(
				raster.Raster(), cw, ch, cw == kSharedColumns ? SharedWorkers() : nullptr);
			for (int32 y = 0; y <= ch; y++)
				for (int32 x = 0; x <= cw; x++) {
					uint32 word = before.At(x, y);
					ASSERT_EQ(x < cw && y < ch ? GrayOf(word) : word, raster.At(x, y))
						<< cw << "x" << ch << (paper ? " paper" : "") << " at " << x << "," << y;
				}
		}
}


TEST(BandFillTest, FillsOnlyOutsideTheKeptPart)
{
	TestRaster raster(5, 4, false);
	BandTransform::FillOutside(raster.Raster(), 5, 4, 3, 2, 0xffffffffu);
	for (int32 y = 0; y < 4; y++)
		for (int32 x = 0; x < 5; x++)
			EXPECT_EQ(x < 3 && y < 2 ? kSentinel : 0xffffffffu, raster.At(x, y)) << x << "," << y;
	// Row padding is not part of the raster.
	EXPECT_EQ(kSentinel, raster.At(5, 0));
}


TEST(BandFillTest, FillsWholeRowsAndNothingBelow)
{
	// Rasters starting off the 16-byte grid, of rows that are not multiples
	// of it, small and shared out.
	const struct {
		int32 columns;
		int32 rows;
		int32 filled;
		bool shared;
	} cases[] = {{5, 4, 3, false}, {1, 2, 1, false}, {33, 9, 8, false},
		{kSharedColumns, kSharedRows, kSharedRows - 1, true}};
	for (const auto& c : cases)
		for (int32 offset : {0, 1, 2}) {
			TestRaster raster(c.columns + offset, c.rows, false);
			BandRaster band = raster.Raster();
			band.bits += 4 * offset;
			BandTransform::FillRows(band, c.filled, 0xff, c.shared ? SharedWorkers() : nullptr);
			for (int32 y = 0; y < c.rows; y++)
				for (int32 x = 0; x < raster.stride; x++) {
					// The fill covers whole rows of bytesPerRow, padding too.
					int64 index = (int64)y * raster.stride + x - offset;
					bool filled = index >= 0 && index < (int64)c.filled * raster.stride;
					ASSERT_EQ(filled ? 0xffffffffu : kSentinel,
						raster.words[(size_t)y * raster.stride + x])
						<< c.columns << "x" << c.rows << " offset " << offset << " at " << x << ","
						<< y;
				}
		}
}


TEST_P(BandTurnTest, WritesTheMappedPixelsOnly)
{
	const TurnCase& c = GetParam();
	// Sizes that are not multiples of the tile and cover thin bands too; the
	// largest is shared over workers.
	const int32 sizes[][2] = {
		{70, 131}, {1, 1}, {200, 3}, {129, 64}, {4, 4}, {5, 7}, {kSharedColumns, kSharedRows}};
	for (const auto& size : sizes)
		for (bool paper : {false, true}) {
			int32 cw = size[0];
			int32 ch = size[1];
			BandWorkers* workers = cw == kSharedColumns ? SharedWorkers() : nullptr;
			TestRaster src(cw + 1, ch + 1, true);
			if (paper)
				src.Whiten();
			bool quarter = c.turn == Turn::kClockwise || c.turn == Turn::kCounterClockwise;
			bool inPlace = c.turn == Turn::kRotate180InPlace;
			TestRaster dst(quarter ? ch + 1 : cw + 1, quarter ? cw + 1 : ch + 1, false);
			if (inPlace) {
				dst = src;
				BandTransform::Rotate180InPlace(dst.Raster(), cw, ch, c.color, workers);
			} else if (c.turn == Turn::kRotate180) {
				BandTransform::Rotate180(src.Raster(), dst.Raster(), cw, ch, c.color);
			} else if (c.turn == Turn::kClockwise) {
				BandTransform::QuarterClockwise(
					src.Raster(), dst.Raster(), cw, ch, c.color, workers);
			} else {
				BandTransform::QuarterCounterClockwise(
					src.Raster(), dst.Raster(), cw, ch, c.color, workers);
			}

			// In place, the last row and column take the first ones' pixels.
			int32 writtenColumns = quarter ? ch : cw + (inPlace ? 1 : 0);
			int32 writtenRows = quarter ? cw : ch + (inPlace ? 1 : 0);
			for (int32 y = 0; y < dst.rows; y++) {
				for (int32 x = 0; x < dst.columns; x++) {
					uint32 expected = kSentinel;
					if (x < writtenColumns && y < writtenRows) {
						if (!quarter)
							expected = src.At(cw - x, ch - y);
						else if (c.turn == Turn::kClockwise)
							expected = src.At(y, ch - x);
						else
							expected = src.At(cw - y, x);
						if (c.color == BandColor::kGray)
							expected = GrayOf(expected);
					}
					ASSERT_EQ(expected, dst.At(x, y))
						<< c.name << " " << cw << "x" << ch << (paper ? " paper" : "") << " at "
						<< x << "," << y;
				}
			}
		}
}

INSTANTIATE_TEST_SUITE_P(AllTurns, BandTurnTest, testing::ValuesIn(kTurnCases),
	[](const testing::TestParamInfo<TurnCase>& info) {
		std::string name = info.param.name;
		for (char& ch : name)
			if (ch == '-')
				ch = '_';
		return name;
	});
