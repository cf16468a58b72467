// The preview's turns and grey conversion against a pixel-by-pixel oracle
// of their mappings, on bitmaps of uneven sizes (tile edges inside and at
// the border) and on destinations that do not fit the source.

#include <gtest/gtest.h>

#include <string.h>

#include <Bitmap.h>

#include <SpoolFile.h>

#include "PreviewTestSupport.h"

namespace {

// One row of the table. The test runs flip and hands turn and gray to the oracle, so these two
// must describe what flip does or a correct function fails.
struct TurnCase {
	const char* name;
	void (*flip)(BBitmap* destination, BBitmap* source);
	Turn turn;
	bool gray;
	BRect source;
	BRect destination;
};

void
PrintTo(const TurnCase& c, std::ostream* os)
{
	*os << c.name;
}

// Edges are inclusive: 70 by 45 means 71 columns and 46 rows, so a quarter turn fills kTall's 46
// by 71 exactly.
const BRect kWide(0, 0, 70, 45);
const BRect kTall(0, 0, 45, 70);

const TurnCase kTurnCases[] = {
	{"quarter", SpoolFile::FlipImage90, Turn::k90, false, kWide, kTall},
	{"quarter_gray", SpoolFile::FlipImage90ToBW, Turn::k90, true, kWide, kTall},
	{"half", SpoolFile::FlipImage180, Turn::k180, false, kWide, kWide},
	{"half_gray", SpoolFile::FlipImage180ToBW, Turn::k180, true, kWide, kWide},
	{"three_quarters", SpoolFile::FlipImage270, Turn::k270, false, kWide, kTall},
	{"three_quarters_gray", SpoolFile::FlipImage270ToBW, Turn::k270, true, kWide, kTall},
	{"quarter_letter", SpoolFile::FlipImage90, Turn::k90, false, BRect(0, 0, 792, 612),
		BRect(0, 0, 612, 792)},
	{"three_quarters_letter_gray", SpoolFile::FlipImage270ToBW, Turn::k270, true,
		BRect(0, 0, 792, 612), BRect(0, 0, 612, 792)},
	{"fractional_bounds", SpoolFile::FlipImage90, Turn::k90, false, BRect(0, 0, 70.6f, 45.3f),
		BRect(0, 0, 45.3f, 70.6f)},
	{"quarter_into_smaller", SpoolFile::FlipImage90, Turn::k90, false, kWide, BRect(0, 0, 20, 30)},
	{"three_quarters_into_smaller", SpoolFile::FlipImage270, Turn::k270, false, kWide,
		BRect(0, 0, 30, 20)},
	{"three_quarters_into_larger", SpoolFile::FlipImage270, Turn::k270, false, kWide,
		BRect(0, 0, 100, 100)},
	{"half_from_smaller", SpoolFile::FlipImage180, Turn::k180, false, BRect(0, 0, 30, 20), kWide},
};

// Fills the destination before each turn and is also passed to the oracle, so a pixel that no
// source pixel maps to must still hold it afterwards.
const uint32 kUntouched = 0x5a5a5a5a;

// Distinct words in every channel, alpha included.
void
FillNoise(BBitmap* bitmap)
{
	// A fixed seed gives the same noise on every run. It must not be zero: the shifts and xors
	// below would then yield zero for every pixel, and misplaced pixels would go unnoticed.
	uint32 state = 2463534242u;
	for (int32 y = 0; y < BBitmap::_Rows(bitmap->Bounds()); y++) {
		for (int32 x = 0; x < BBitmap::_Columns(bitmap->Bounds()); x++) {
			state ^= state << 13;
			state ^= state >> 17;
			state ^= state << 5;
			SetWordAt(bitmap, x, y, state);
		}
	}
}

class PreviewTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(PreviewTurnTest, WritesExactlyTheMappedPixels)
{
	const TurnCase& c = GetParam();
	BBitmap source(c.source, B_RGBA32);
	BBitmap destination(c.destination, B_RGBA32);
	ASSERT_EQ(source.InitCheck(), B_OK);
	ASSERT_EQ(destination.InitCheck(), B_OK);
	FillNoise(&source);
	for (int32 y = 0; y < BBitmap::_Rows(c.destination); y++)
		for (int32 x = 0; x < BBitmap::_Columns(c.destination); x++)
			SetWordAt(&destination, x, y, kUntouched);
	// Worked out before the flip runs, so a flip that wrote to its source could not alter the
	// expectation too.
	std::vector<uint32> expected = MappedWords(source, c.destination, kUntouched, c.turn, c.gray);

	c.flip(&destination, &source);
	EXPECT_TRUE(HoldsWords(destination, expected));
}

// The row's name becomes part of the test's name, so it must be unique in the table and made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Turns, PreviewTurnTest, ::testing::ValuesIn(kTurnCases),
	[](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });


TEST(PreviewGrayTest, AveragesColourBytesKeepingAlpha)
{
	// The first three bytes become their sum divided by three, rounded down: 30 + 60 + 91 = 181
	// gives 60, and 764 gives 254, not 255. The fourth byte stays as it was.
	struct {
		uint8 in[4];
		uint8 out[4];
	} cases[] = {
		{{30, 60, 91, 77}, {60, 60, 60, 77}},
		{{255, 255, 254, 255}, {254, 254, 254, 255}},
		{{255, 255, 255, 0}, {255, 255, 255, 0}},
		{{0, 0, 2, 255}, {0, 0, 0, 255}},
		{{200, 10, 100, 13}, {103, 103, 103, 13}},
	};
	const int32 count = (int32)(sizeof(cases) / sizeof(cases[0]));
	// The right edge is inclusive, so count - 1 gives one pixel per case. With a single row, pixel
	// i starts at byte 4 * i and the row stride never matters.
	BBitmap bitmap(BRect(0, 0, count - 1, 0), B_RGBA32);
	for (int32 i = 0; i < count; i++)
		memcpy(static_cast<uint8*>(bitmap.Bits()) + 4 * i, cases[i].in, 4);
	SpoolFile::ConvertToBW(&bitmap);
	for (int32 i = 0; i < count; i++) {
		const uint8* pixel = static_cast<const uint8*>(bitmap.Bits()) + 4 * i;
		EXPECT_EQ(memcmp(pixel, cases[i].out, 4), 0)
			<< "case " << i << ": " << (int)pixel[0] << ", " << (int)pixel[1] << ", "
			<< (int)pixel[2] << ", " << (int)pixel[3];
	}
}


TEST(PreviewTurnTest, LeavesOtherColourSpacesAlone)
{
	BBitmap source(kWide, B_RGBA32);
	FillNoise(&source);
	BBitmap indexed(kTall, B_CMAP8);
	ASSERT_EQ(indexed.InitCheck(), B_OK);
	memset(indexed.Bits(), 7, (size_t)indexed.BitsLength());
	// The source is a valid 32-bit bitmap, so only the destination can be the reason to refuse.
	// The calls share one indexed bitmap, checked once at the end.
	SpoolFile::FlipImage90(&indexed, &source);
	SpoolFile::FlipImage180ToBW(&indexed, &source);
	SpoolFile::ConvertToBW(&indexed);
	// With a null destination there is nothing to compare; the calls only have to return.
	SpoolFile::FlipImage270(nullptr, &source);
	SpoolFile::ConvertToBW(nullptr);
	const uint8* bytes = static_cast<const uint8*>(indexed.Bits());
	// Covers the whole buffer, any padding at the row ends included.
	for (int32 i = 0; i < indexed.BitsLength(); i++)
		ASSERT_EQ(bytes[i], 7) << "byte " << i;
}

} // namespace
