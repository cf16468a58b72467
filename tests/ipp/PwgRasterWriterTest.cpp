#include <gtest/gtest.h>

#include <Bitmap.h>

#include "FileSink.h"
#include "PwgRasterWriter.h"
#include "PwgReader.h"
#include "TempFolder.h"

namespace {

const int kColumns = 20;
const int kRows = 10;

// A small page header of the type, kColumns x kRows pixels.
cups_page_header2_t
SmallPage(const char* type)
{
	pwg_media_t media = {"custom_small", nullptr, nullptr, 1000, 1000};
	cups_page_header2_t header;
	cupsRasterInitPWGHeader(&header, &media, type, 72, 72, "one-sided", nullptr);
	header.cupsWidth = kColumns;
	header.cupsHeight = kRows;
	header.cupsBytesPerLine = kColumns * header.cupsBitsPerPixel / 8;
	return header;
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
	explicit FailingSink(size_t limit) : fLimit(limit) {}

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

}	// namespace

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
