#include <sys/stat.h>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <Bitmap.h>

#include "FileSink.h"
#include "PwgRasterWriter.h"
#include "PwgWriterThread.h"
#include "PwgReader.h"
#include "TempFolder.h"

namespace {

const int kColumns = 20;
const int kRows = 10;

// A page header of the type, columns x rows pixels.
cups_page_header2_t
Page(const char* type, int columns, int rows)
{
	pwg_media_t media = {"custom_small", nullptr, nullptr, 1000, 1000};
	cups_page_header2_t header;
	cupsRasterInitPWGHeader(&header, &media, type, 72, 72, "one-sided", nullptr);
	header.cupsWidth = columns;
	header.cupsHeight = rows;
	header.cupsBytesPerLine = columns * header.cupsBitsPerPixel / 8;
	return header;
}

// A small page header of the type, kColumns x kRows pixels.
cups_page_header2_t
SmallPage(const char* type)
{
	return Page(type, kColumns, kRows);
}

// Pixel (x, y) of band n: a colour no other pixel of either band has.
void
BandPixel(int n, int x, int y, uint8* bgra)
{
	bgra[0] = (uint8)(10 + x);
	bgra[1] = (uint8)(100 + 10 * y);
	bgra[2] = (uint8)(200 + 20 * n);
	bgra[3] = 255;
}

BBitmap*
Band(int n, int columns, int rows)
{
	BBitmap* band = new BBitmap(BRect(0, 0, columns - 1, rows - 1), B_RGBA32);
	for (int y = 0; y < rows; y++) {
		for (int x = 0; x < columns; x++)
			BandPixel(n, x, y, (uint8*)band->Bits() + y * band->BytesPerRow() + 4 * x);
	}
	return band;
}

// Fails once it has taken limit bytes.
class FailingSink : public PwgSink {
public:
	explicit FailingSink(size_t limit) :
		fLimit(limit)
	{
	}

	bool Write(const uint8*, size_t length) override
	{
		fTaken += length;
		if (fTaken <= fLimit)
			return true;
		fError = "the line went dead";
		return false;
	}

	const std::string& Error() const override { return fError; }

private:
	size_t fLimit;
	size_t fTaken = 0;
	std::string fError;
};

} // namespace

// Two bands, the second a short last one ending at a fractional row, put at
// an offset on a white page; the second case reaches past the page's right
// and bottom edges and is cut there.
TEST(PwgRasterWriter, BandsAtTheirOffsetOnWhitePaperInTheHeadersType)
{
	const struct {
		const char* type;
		int left, top;
	} cases[] = {
		{"srgb_8", 3, 2},
		{"sgray_8", 3, 2},
		{"srgb_8", 15, 6},
	};
	const BRect frames[] = {BRect(0, 0, 8, 4), BRect(0, 4, 8, 6.5f)};
	TempFolder folder;
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.left));
		std::string path = folder / "page.pwg";
		FileSink sink(path);
		ASSERT_TRUE(sink.Open());
		PwgRasterWriter writer(&sink);
		ASSERT_TRUE(writer.Open());
		ASSERT_TRUE(writer.BeginPage(SmallPage(c.type), c.left, c.top, BandColor::kGray));
		for (int n = 0; n < 2; n++) {
			std::unique_ptr<BBitmap> band(Band(n, 9, 5));
			ASSERT_TRUE(writer.AddBand(band.get(), frames[n])) << writer.Error();
		}
		ASSERT_TRUE(writer.EndPage());
		ASSERT_TRUE(writer.Close());
		ASSERT_TRUE(sink.Close());

		PwgReader reader(path);
		cups_page_header2_t header;
		ASSERT_TRUE(reader.NextPage(&header));
		int channels = (int)header.cupsBitsPerPixel / 8;
		std::vector<unsigned char> row;
		for (int y = 0; y < kRows; y++) {
			ASSERT_TRUE(reader.ReadRow(&row));
			// Band rows 0-3 of the first band, then rows 0-2 of the second.
			int bandRow = y - c.top;
			int n = bandRow < 4 ? 0 : 1;
			int rowInBand = n == 0 ? bandRow : bandRow - 4;
			for (int x = 0; x < kColumns; x++) {
				uint8 bgra[4] = {255, 255, 255, 255};
				int column = x - c.left;
				if (bandRow >= 0 && bandRow < 7 && column >= 0 && column < 8)
					BandPixel(n, column, rowInBand, bgra);
				const unsigned char* got = row.data() + x * channels;
				SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
				if (channels == 1) {
					ASSERT_EQ(got[0], (bgra[0] + bgra[1] + bgra[2]) / 3);
				} else {
					ASSERT_EQ(got[0], bgra[2]);
					ASSERT_EQ(got[1], bgra[1]);
					ASSERT_EQ(got[2], bgra[0]);
				}
			}
		}
		EXPECT_FALSE(reader.NextPage(&header));
	}
}

TEST(PwgRasterWriter, ASinkThatFailsStopsThePageWithItsReason)
{
	FailingSink sink(100);
	PwgRasterWriter writer(&sink);
	ASSERT_TRUE(writer.Open());
	bool written = writer.BeginPage(SmallPage("srgb_8"), 0, 0, BandColor::kKeep);
	std::unique_ptr<BBitmap> band(Band(0, 21, 11));
	// Distinct rows defeat compression, so the page overflows the sink.
	written = written && writer.AddBand(band.get(), BRect(0, 0, 20, 10)) && writer.EndPage()
		&& writer.Close();
	EXPECT_FALSE(written);
	EXPECT_NE(writer.Error().find("the line went dead"), std::string::npos) << writer.Error();
}


// On its own thread the writer reports a failure at the call after the one
// that failed, and drops the bands it is handed from then on.
TEST(PwgRasterWriter, OnItsThreadAFailureShowsAtTheNextCall)
{
	FailingSink sink(100);
	PwgWriterThread writer(&sink);
	ASSERT_TRUE(writer.Open());
	ASSERT_TRUE(writer.BeginPage(SmallPage("srgb_8"), 0, 0, BandColor::kKeep));
	ASSERT_TRUE(writer.AddBand(Band(0, 21, 11), BRect(0, 0, 20, 10)));
	// The page is sent, and fails, once it ends.
	ASSERT_TRUE(writer.EndPage());
	EXPECT_FALSE(writer.AddBand(Band(1, 21, 11), BRect(0, 0, 20, 10)));
	EXPECT_FALSE(writer.Close());
	EXPECT_FALSE(writer.Finish());
	EXPECT_NE(writer.Error().find("the line went dead"), std::string::npos) << writer.Error();
}

namespace {

// The pixel word (B, G, R, A in memory) of a page at column x, row y.
typedef std::function<uint32(int x, int y)> PixelWord;

const uint32 kWhite = 0xffffffff;

uint32
Word(uint8 r, uint8 g, uint8 b)
{
	return 0xff000000u | (uint32)r << 16 | (uint32)g << 8 | b;
}

// A little generator, so that the mixed case is the same every run.
uint32
Scramble(uint32 value)
{
	value ^= value >> 16;
	value *= 0x7feb352d;
	value ^= value >> 15;
	value *= 0x846ca68b;
	return value ^ (value >> 16);
}

struct EncoderCase {
	const char* name;
	int columns, rows;
	// Rows of each band.
	int bandRows;
	PixelWord pixel;
};

// The page's words written as bands of bandRows rows.
std::string
WritePage(const TempFolder& folder, const EncoderCase& c, const char* type, BandColor color)
{
	std::string path = folder / "encoded.pwg";
	FileSink sink(path);
	PwgRasterWriter writer(&sink);
	if (!sink.Open() || !writer.Open()
		|| !writer.BeginPage(Page(type, c.columns, c.rows), 0, 0, color)) {
		return "";
	}
	for (int top = 0; top < c.rows; top += c.bandRows) {
		int rows = std::min(c.bandRows, c.rows - top);
		BBitmap band(BRect(0, 0, c.columns - 1, rows - 1), B_RGBA32);
		for (int y = 0; y < rows; y++) {
			uint32* row = (uint32*)((uint8*)band.Bits() + y * band.BytesPerRow());
			for (int x = 0; x < c.columns; x++)
				row[x] = c.pixel(x, top + y);
		}
		if (!writer.AddBand(&band, BRect(0, top, c.columns, top + rows)))
			return "";
	}
	return writer.EndPage() && writer.Close() && sink.Close() ? path : "";
}

// What the page shows of a word: R, G, B; its grey; or, for a band that is
// grey already, its one colour byte.
void
ExpectPixel(uint32 word, int channels, BandColor color, const unsigned char* got)
{
	uint8 b = word & 0xff, g = (word >> 8) & 0xff, r = (word >> 16) & 0xff;
	if (channels == 3) {
		ASSERT_EQ(got[0], r);
		ASSERT_EQ(got[1], g);
		ASSERT_EQ(got[2], b);
	} else {
		ASSERT_EQ(got[0], color == BandColor::kGray ? (b + g + r) / 3 : b);
	}
}

} // namespace

// The encoder's limits and awkward shapes, read back by libcups pixel by
// pixel in each colour type: line groups past 256 rows and across bands,
// runs past 128 pixels, rows of one pixel, nothing but literal pixels,
// widths that are no multiple of the sixteen pixels compared at a step.
TEST(PwgRasterWriter, EveryPixelOfAwkwardPagesReadsBack)
{
	const EncoderCase cases[] = {
		{"white rows", 300, 600, 600, [](int, int) { return kWhite; }},
		{"one row repeated past the repeat limit, across bands", 37, 700, 250,
			[](int x, int) { return x % 5 < 2 ? Word(200, 10, 10) : kWhite; }},
		{"a run of one colour past the run limit", 301, 3, 3,
			[](int, int y) { return y == 1 ? Word(0, 0, 0) : Word(10, 200, 30); }},
		{"distinct pixels past the run limit", 300, 4, 4,
			[](int x, int y) { return Word((uint8)x, (uint8)(x >> 8), (uint8)y); }},
		{"single-pixel rows", 1, 9, 4,
			[](int, int y) { return y % 3 == 0 ? kWhite : Word((uint8)(40 * y), 7, 9); }},
		{"alternating pixels", 13, 5, 5,
			[](int x, int y) { return (x + y) % 2 ? Word(0, 0, 0) : kWhite; }},
		{"short runs and literals in rows of odd widths", 7, 6, 2,
			[](int x, int y) { return x < 3 || (x + y) % 2 ? Word(5, 6, 7) : Word(9, 9, 250); }},
		// Repeats and runs of distinct pixels in turn, of the lengths about
		// each limit, so that they start and end at every place of the
		// encoder's 64-pixel blocks and near the row's end.
		{"runs of every length about the limits", 2003, 3, 3,
			[](int x, int y) {
				static const std::vector<uint32> row = [] {
					const int lengths[] = {
						1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 63, 64, 65, 127, 128, 129, 130};
					std::vector<uint32> words;
					for (int n = 0; words.size() < 2003; n++) {
						int length = lengths[n / 2 % 18];
						for (int i = 0; i < length; i++)
							words.push_back(
								n % 2 ? Word((uint8)n, (uint8)i, 3) : Word((uint8)n, 0, 9));
					}
					return words;
				}();
				return row[(x + 61 * y) % row.size()];
			}},
		// Stretches of 40 rows, half of them one row repeated; each row of
		// cells 1 to 50 pixels wide in one of three colours, or distinct;
		// in bands of 96 rows.
		{"mixed", 1001, 700, 96,
			[](int x, int y) {
				uint32 row = Scramble((uint32)y / 40) % 2 ? (uint32)y : (uint32)y / 40 * 1000;
				uint32 cell = Scramble(row * 7919u + (uint32)x / (1 + row % 50));
				const uint32 colours[] = {kWhite, Word(0, 0, 0), Word(120, 30, 200)};
				return cell % 8 == 0 ? Word((uint8)x, (uint8)cell, 77) : colours[cell % 3];
			}},
	};
	const struct {
		const char* type;
		BandColor color;
	} types[] = {
		{"srgb_8", BandColor::kKeep},
		{"sgray_8", BandColor::kGray},
		{"sgray_8", BandColor::kKeep},
	};
	TempFolder folder;
	for (const EncoderCase& c : cases) {
		for (const auto& t : types) {
			SCOPED_TRACE(std::string(c.name) + " in " + t.type
				+ (t.color == BandColor::kGray ? " from colour" : ""));
			std::string path = WritePage(folder, c, t.type, t.color);
			ASSERT_NE(path, "");
			PwgReader reader(path);
			cups_page_header2_t header;
			ASSERT_TRUE(reader.NextPage(&header));
			ASSERT_EQ(header.cupsWidth, (unsigned)c.columns);
			ASSERT_EQ(header.cupsHeight, (unsigned)c.rows);
			int channels = (int)header.cupsBitsPerPixel / 8;
			std::vector<unsigned char> row;
			for (int y = 0; y < c.rows; y++) {
				ASSERT_TRUE(reader.ReadRow(&row)) << "row " << y;
				for (int x = 0; x < c.columns; x++) {
					SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
					ASSERT_NO_FATAL_FAILURE(
						ExpectPixel(c.pixel(x, y), channels, t.color, row.data() + x * channels));
				}
			}
			EXPECT_FALSE(reader.NextPage(&header));
		}
	}
}

// A white page is a few line groups of a few runs each: 300 pixels are
// three runs, 600 rows three groups.
TEST(PwgRasterWriter, WhitePaperTakesAFewBytes)
{
	TempFolder folder;
	EncoderCase white = {"white", 300, 600, 100, [](int, int) { return kWhite; }};
	std::string path = WritePage(folder, white, "srgb_8", BandColor::kKeep);
	ASSERT_NE(path, "");
	struct stat st;
	ASSERT_EQ(stat(path.c_str(), &st), 0);
	EXPECT_LE(st.st_size, 4 + 1796 + 3 * (1 + 3 * (1 + 3)));
}
