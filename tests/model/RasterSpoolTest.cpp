// The band rasterizer on real spool files: band geometry, state changes,
// picture selection, grey and the four orientations against a page drawn
// directly.

#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <memory>
#include <vector>

#include <Bitmap.h>
#include <View.h>

#include "BandTransform.h"
#include "PictureSpool.h"
#include "RasterSpool.h"
#include "SpoolFile.h"
#include "TestSpool.h"

namespace {

const rgb_color kRed = make_color(220, 10, 10);
const rgb_color kGreen = make_color(10, 200, 40);
const rgb_color kBlue = make_color(20, 30, 230);

uint32
Word(BBitmap* bitmap, int32 x, int32 y)
{
	rgb_color color;
	RasterSpool::RetrievePixel(bitmap, x, y, &color);
	uint32 word;
	memcpy(&word, &color, 4);
	return word;
}


uint32
Word(rgb_color color)
{
	uint32 word;
	// Drawn pixels hold B, G, R, A in memory.
	uint8 bytes[4] = {color.blue, color.green, color.red, color.alpha};
	memcpy(&word, bytes, 4);
	return word;
}


const uint32 kWhite = 0xffffffffu;


// A job of one page with one mark, for the tests that look at geometry only.
TestJobValues
PlainJob(float width, float height, int64 xres = 72, int64 yres = 72)
{
	TestJobValues values;
	values.printable = BRect(0, 0, width, height);
	values.xres = xres;
	values.yres = yres;
	values.pages = {{{BRect(0, 0, 10, 10), BPoint(0, 0), {{BRect(0, 0, 5, 5), kRed}}}}};
	return values;
}

} // namespace


TEST(ScaleInfoTest, DrawScaleFollowsTheLargerResolution)
{
	struct {
		int64 x, y;
		int64 resolution;
		float scale;
	} cases[] = {
		{360, 120, 360, 5},
		{720, 720, 720, 10},
		{1440, 720, 1440, 20},
		{120, 360, 360, 5},
		{0, 0, 0, 0},
	};
	for (const auto& c : cases) {
		ScaleInfo info(c.x, c.y);
		EXPECT_EQ(c.resolution, info.Resolution());
		EXPECT_EQ(c.scale, info.DrawScale()) << c.x << "x" << c.y;
	}
	ScaleInfo info(1440, 720);
	EXPECT_EQ(BRect(20, 40, 60, 80), info.NonScaleToDrawScale(BRect(1, 2, 3, 4)));
	EXPECT_EQ(BRect(1, 2, 3, 4), info.DrawScaleToNonScale(BRect(20, 40, 60, 80)));
	info.Unset();
	EXPECT_EQ(0, info.XResolution());
	EXPECT_EQ(0.0f, info.DrawScale());
}


class RasterSpoolTest : public testing::Test {
protected:
	TestSpool fJobs;
	RasterSpool fRaster;
};


TEST_F(RasterSpoolTest, BandsCoverThePageAndEndExactlyAtItsBottom)
{
	struct {
		float height;
		int32 band;
		std::vector<BRect> frames;
	} cases[] = {
		{1000.4f, 600, {BRect(0, 0, 50, 600), BRect(0, 600, 50, 1000.4f)}},
		{1200, 600, {BRect(0, 0, 50, 600), BRect(0, 600, 50, 1200)}},
		{300, 600, {BRect(0, 0, 50, 300)}},
		{1000.4f, 2000, {BRect(0, 0, 50, 1001)}},
	};
	for (const auto& c : cases) {
		SpoolFile* spool = fJobs.Make(PlainJob(50, c.height));
		ASSERT_NE(nullptr, spool);
		ASSERT_TRUE(fRaster.Init(spool, c.band));
		EXPECT_EQ((int32)c.frames.size(), fRaster.CountBands()) << c.height;
		ASSERT_TRUE(fRaster.SetToPage(1));
		for (const BRect& frame : c.frames) {
			ASSERT_TRUE(fRaster.ScanNext()) << c.height;
			EXPECT_EQ(frame, fRaster.ScaningFrame()) << c.height;
			ASSERT_NE(nullptr, fRaster.Bitmap());
			// Whole-pixel bitmap bounds, so that every pixel a turn reads exists.
			BRect bounds = fRaster.Bitmap()->Bounds();
			EXPECT_EQ(ceilf(frame.Width()), bounds.right);
			EXPECT_EQ(ceilf(frame.Height()), bounds.bottom);
		}
		EXPECT_FALSE(fRaster.ScanNext()) << c.height;
		EXPECT_FALSE(fRaster.BandFailed()) << c.height;
		EXPECT_EQ(nullptr, fRaster.Bitmap());
	}
}


TEST_F(RasterSpoolTest, TurnsAShortLastBandWithinItsBitmap)
{
	// A last band that ends at a fractional H: the turns read row and column
	// ceil(extent) of the drawn band, and leave the turned band's last row and
	// column white.
	struct {
		bool landscape, rotate180, color;
	} cases[] = {
		{false, true, true},
		{false, true, false},
		{true, false, true},
		{true, false, false},
		{true, true, true},
		{true, true, false},
		{false, false, false},
	};
	for (const auto& c : cases) {
		TestJobValues values = c.landscape ? PlainJob(1000.4f, 50) : PlainJob(50, 1000.4f);
		values.landscape = c.landscape;
		values.rotate180 = c.rotate180;
		values.color = c.color;
		SpoolFile* spool = fJobs.Make(values);
		ASSERT_NE(nullptr, spool);
		ASSERT_TRUE(fRaster.Init(spool, 600));
		ASSERT_TRUE(fRaster.SetToPage(1));
		int32 bands = 0;
		while (fRaster.ScanNext()) {
			bands++;
			BBitmap* band = fRaster.Bitmap();
			BRect frame = fRaster.ScaningFrame();
			int32 columns = (int32)ceilf(frame.Width());
			int32 rows = (int32)ceilf(frame.Height());
			ASSERT_EQ(BRect(0, 0, columns, rows), band->Bounds());
			if (c.landscape || c.rotate180) {
				EXPECT_EQ(kWhite, Word(band, columns, rows - 1));
				EXPECT_EQ(kWhite, Word(band, columns - 1, rows));
			}
		}
		EXPECT_EQ(2, bands);
	}
}


TEST_F(RasterSpoolTest, RefusesBadBandHeightsPagesAndResolutions)
{
	SpoolFile* spool = fJobs.Make(PlainJob(50, 50));
	ASSERT_NE(nullptr, spool);
	for (int32 band : {0, -5}) {
		EXPECT_FALSE(fRaster.Init(spool, band));
		EXPECT_FALSE(fRaster.InitOK());
		EXPECT_FALSE(fRaster.SetToPage(1));
		EXPECT_FALSE(fRaster.ScanNext());
	}
	// A job without a resolution would divide by a zero draw scale.
	SpoolFile* noResolution = fJobs.Make(PlainJob(50, 50, 0, 0));
	ASSERT_NE(nullptr, noResolution);
	EXPECT_FALSE(fRaster.Init(noResolution, 600));
	EXPECT_FALSE(fRaster.Init(nullptr, 600));

	// A band too large to allocate, or wider than a bitmap's drawing can
	// be, ends the page as failed instead of drawing into nothing.
	for (int64 xres : {72000000, 4800 * 12}) {
		SCOPED_TRACE(xres);
		SpoolFile* huge = fJobs.Make(PlainJob(50, 50, xres, 72));
		ASSERT_NE(nullptr, huge);
		ASSERT_TRUE(fRaster.Init(huge, 8));
		ASSERT_TRUE(fRaster.SetToPage(1));
		EXPECT_FALSE(fRaster.ScanNext());
		EXPECT_TRUE(fRaster.BandFailed());
		EXPECT_EQ(nullptr, fRaster.Bitmap());
		ASSERT_TRUE(fRaster.SetToPage(1));
		EXPECT_FALSE(fRaster.BandFailed());
	}
	// A page so tall that a float cannot step down it band by band still
	// has an end.
	SpoolFile* endless = fJobs.Make(PlainJob(50, 50, 7200000000000, 72));
	ASSERT_NE(nullptr, endless);
	ASSERT_TRUE(fRaster.Init(endless, 600));
	EXPECT_GT(fRaster.CountBands(), 0);

	ASSERT_TRUE(fRaster.Init(spool, 600));
	EXPECT_FALSE(fRaster.ScanNext()) << "no page chosen yet";
	for (int32 page : {0, spool->CountPages() + 1}) {
		EXPECT_FALSE(fRaster.SetToPage(page));
		EXPECT_FALSE(fRaster.ScanNext());
		EXPECT_EQ(nullptr, fRaster.Bitmap());
	}
	ASSERT_TRUE(fRaster.SetToPage(1));
	EXPECT_EQ(1, fRaster.PageNumber());
	ASSERT_TRUE(fRaster.ScanNext());
	fRaster.Uninit();
	EXPECT_FALSE(fRaster.InitOK());
	EXPECT_EQ(nullptr, fRaster.Bitmap());
	EXPECT_EQ(0, fRaster.Resolution());
}


TEST_F(RasterSpoolTest, DrawsOnlyPicturesInsideTheirPageSlot)
{
	TestJobValues values;
	values.printable = BRect(0, 0, 100, 100);
	// Page 1: one picture exactly on the slot's edges, one that reaches
	// below the slot. Page 2: a picture of its own.
	values.pages = {
		{{BRect(0, 0, 100, 100), BPoint(0, 0), {{BRect(10, 10, 20, 20), kRed}}},
			{BRect(0, 0, 10, 60), BPoint(50, 50), {{BRect(0, 0, 10, 60), kBlue}}}},
		{{BRect(0, 0, 10, 10), BPoint(30, 30), {{BRect(0, 0, 10, 10), kGreen}}}},
	};
	SpoolFile* spool = fJobs.Make(values);
	ASSERT_NE(nullptr, spool);
	ASSERT_EQ(2, spool->CountPages());
	ASSERT_TRUE(fRaster.Init(spool, 600));

	struct {
		int32 page;
		int32 x, y;
		uint32 expected;
	} probes[] = {
		{1, 15, 15, Word(kRed)},
		{1, 0, 0, kWhite},
		{1, 55, 55, kWhite},
		{1, 55, 95, kWhite},
		{1, 35, 35, kWhite},
		{2, 35, 35, Word(kGreen)},
		{2, 15, 15, kWhite},
		{2, 55, 5, kWhite},
	};
	for (int32 page = 1; page <= 2; page++) {
		ASSERT_TRUE(fRaster.SetToPage(page));
		ASSERT_TRUE(fRaster.ScanNext());
		for (const auto& probe : probes) {
			if (probe.page == page) {
				EXPECT_EQ(probe.expected, Word(fRaster.Bitmap(), probe.x, probe.y))
					<< "page " << page << " at " << probe.x << "," << probe.y;
			}
		}
		EXPECT_FALSE(fRaster.ScanNext());
	}
}


// A monochrome job's bands are grey, those left to the caller in colour
// unless a turn made them grey; a colour job's stay in colour.
TEST_F(RasterSpoolTest, MonochromeJobTurnsColoursGrey)
{
	const rgb_color mark = make_color(10, 20, 31, 255);
	const rgb_color gray = make_color(20, 20, 20, 255);
	const struct {
		bool color, landscape, rotate180;
		GrayBands which;
		bool grayBands;
	} cases[] = {
		{false, false, false, GrayBands::kAll, true},
		{false, true, false, GrayBands::kAll, true},
		{false, false, false, GrayBands::kTurnedOnly, false},
		{false, true, false, GrayBands::kTurnedOnly, true},
		{false, false, true, GrayBands::kTurnedOnly, true},
		{true, false, false, GrayBands::kAll, false},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(std::string(c.color ? "colour" : "mono") + (c.landscape ? " landscape" : "")
			+ (c.rotate180 ? " turned" : "")
			+ (c.which == GrayBands::kAll ? "" : ", grey left to the caller"));
		TestJobValues values = PlainJob(40, 40);
		values.color = c.color;
		values.landscape = c.landscape;
		values.rotate180 = c.rotate180;
		values.pages = {{{BRect(0, 0, 40, 40), BPoint(0, 0), {{BRect(5, 5, 9, 9), mark}}}}};
		SpoolFile* spool = fJobs.Make(values);
		ASSERT_NE(nullptr, spool);
		ASSERT_TRUE(fRaster.Init(spool, 600));
		fRaster.SetGrayBands(c.which);
		EXPECT_EQ(c.grayBands, fRaster.BandsAreGray());
		ASSERT_TRUE(fRaster.SetToPage(1));
		ASSERT_TRUE(fRaster.ScanNext());
		// The mark, wherever the turn put it, and paper.
		BBitmap* band = fRaster.Bitmap();
		BRect bounds = band->Bounds();
		uint32 found = kWhite;
		for (int32 y = 0; found == kWhite && y <= bounds.IntegerHeight(); y++) {
			for (int32 x = 0; found == kWhite && x <= bounds.IntegerWidth(); x++)
				found = Word(band, x, y);
		}
		EXPECT_EQ(Word(c.grayBands ? gray : mark), found);
		EXPECT_EQ(kWhite, Word(band, 20, 20));
	}
}


TEST(RasterSpoolPixelTest, PixelOperationsMoveRawWords)
{
	BBitmap bitmap(BRect(0, 0, 3, 2), B_RGBA32);
	ASSERT_EQ(B_OK, bitmap.InitCheck());
	memset(bitmap.Bits(), 0, bitmap.BitsLength());

	RasterSpool::WriteColorPixel(&bitmap, 3, 2, make_color(1, 2, 3, 4));
	const uint8* bytes = static_cast<const uint8*>(bitmap.Bits()) + 2 * bitmap.BytesPerRow() + 12;
	EXPECT_EQ(0, memcmp(bytes, "\x01\x02\x03\x04", 4)) << "no channel reordered";

	RasterSpool::WriteGrayPixel(&bitmap, 1, 1, make_color(10, 20, 31, 77));
	rgb_color pixel;
	RasterSpool::RetrievePixel(&bitmap, 1, 1, &pixel);
	EXPECT_EQ(make_color(20, 20, 20, 77), pixel);

	EXPECT_TRUE(RasterSpool::IsWhite(make_color(255, 255, 255, 0)));
	EXPECT_FALSE(RasterSpool::IsWhite(make_color(255, 254, 255, 255)));
}


namespace {

// A bitmap of soft steps in both directions, so that a source pixel picked
// one row or column off shows.
BBitmap*
StepBitmap(int32 columns, int32 rows)
{
	BBitmap* bitmap = new BBitmap(BRect(0, 0, columns - 1, rows - 1), B_RGBA32);
	for (int32 y = 0; y < rows; y++) {
		for (int32 x = 0; x < columns; x++) {
			rgb_color color = make_color((uint8)(x * 255 / columns), (uint8)(y * 255 / rows),
				(uint8)((x * 7 + y * 13) % 256));
			RasterSpool::WriteColorPixel(bitmap, x, y, color);
		}
	}
	return bitmap;
}


// The pixels (whole words) in which two bitmaps of one size differ, and
// where the first is.
int32
CountDiffering(BBitmap* a, BBitmap* b, BPoint* first)
{
	int32 count = 0;
	int32 columns = a->BytesPerRow() / 4;
	for (int32 y = 0; y < a->BitsLength() / a->BytesPerRow(); y++) {
		for (int32 x = 0; x < columns; x++) {
			if (Word(a, x, y) != Word(b, x, y) && count++ == 0)
				*first = BPoint(x, y);
		}
	}
	return count;
}


// Bitmaps scaled up and down, text and strokes, each across several strips
// and the edge between two bands.
void
DrawMixed(BView* view)
{
	std::unique_ptr<BBitmap> coarse(StepBitmap(71, 97));
	std::unique_ptr<BBitmap> fine(StepBitmap(1301, 1003));
	view->DrawBitmap(coarse.get(), coarse->Bounds(), BRect(7.3f, 11.6f, 93.1f, 141.7f));
	view->DrawBitmap(fine.get(), fine->Bounds(), BRect(101.2f, 5.4f, 190.7f, 71.9f));
	view->SetHighColor(kBlue);
	for (float r = 4; r < 60; r += 3.7f)
		view->StrokeEllipse(BPoint(140, 110), r, r * 0.8f);
	view->SetPenSize(1.3f);
	view->StrokeLine(BPoint(3, 148), BPoint(197, 2));
	view->SetHighColor(kRed);
	view->SetFontSize(31);
	view->DrawString("Strips", BPoint(20, 95));
	view->SetFontSize(9);
	view->DrawString("fine print over bands", BPoint(104, 80));
}

} // namespace


// Drawn in strips on several threads, every band holds exactly the bytes it
// holds when drawn on the caller's thread alone.
TEST(RasterSpoolStripTest, BandsMatchThoseDrawnOnOneThread)
{
	struct {
		bool landscape;
		bool rotate180;
		bool color;
	} cases[] = {
		{false, false, true},
		{false, false, false},
		{true, false, true},
		{false, true, false},
	};
	for (const auto& c : cases) {
		TestJobValues values;
		values.printable = BRect(0, 0, 200, 150);
		values.xres = values.yres = 720;
		values.landscape = c.landscape;
		values.rotate180 = c.rotate180;
		values.color = c.color;
		values.pages = {{{BRect(0, 0, 200, 150), BPoint(0, 0), {}, DrawMixed}}};
		TestSpool jobs;
		SpoolFile* spool = jobs.Make(values);
		ASSERT_NE(nullptr, spool);
		RasterSpool alone(0);
		RasterSpool shared(3);
		ASSERT_TRUE(alone.Init(spool, 600));
		ASSERT_TRUE(shared.Init(spool, 600));
		ASSERT_GE(alone.CountBands(), 2);
		ASSERT_TRUE(alone.SetToPage(1));
		ASSERT_TRUE(shared.SetToPage(1));
		int32 band = 0;
		while (alone.ScanNext()) {
			ASSERT_TRUE(shared.ScanNext()) << band;
			BBitmap* expected = alone.Bitmap();
			BBitmap* actual = shared.Bitmap();
			ASSERT_EQ(expected->Bounds(), actual->Bounds()) << band;
			ASSERT_EQ(expected->BitsLength(), actual->BitsLength()) << band;
			BPoint first;
			EXPECT_EQ(0, CountDiffering(expected, actual, &first))
				<< "first at " << first.x << ", " << first.y << " in band " << band << " landscape "
				<< c.landscape << " rotate180 " << c.rotate180 << " colour " << c.color;
			band++;
		}
		EXPECT_FALSE(shared.ScanNext());
		EXPECT_FALSE(alone.BandFailed() || shared.BandFailed());
	}
}
