// The bands of a page, stacked in order, against the page drawn directly and
// turned as the job's orientation says, for every orientation in colour and
// in grey; a grey band has no colour in any pixel.

#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <memory>
#include <vector>

#include <Bitmap.h>
#include <View.h>

#include "BandTransform.h"
#include "BitmapPixels.h"
#include "PictureSpool.h"
#include "RasterSpool.h"
#include "SpoolFile.h"
#include "TestSpool.h"

namespace {

struct OrientationCase {
	const char* name;
	bool landscape;
	bool rotate180;
	bool color;
};

const OrientationCase kCases[] = {
	{"portrait", false, false, true},
	{"portrait_gray", false, false, false},
	{"portrait180", false, true, true},
	{"portrait180_gray", false, true, false},
	{"landscape", true, false, true},
	{"landscape_gray", true, false, false},
	{"landscape180", true, true, true},
	{"landscape180_gray", true, true, false},
};

// Printable area 60 x 90 points at 144 dpi: a 120 x 180 pixel page, cut into
// bands of 64 rows so that the last band is a shorter one.
const float kScale = 2;
const int32 kBand = 64;

// Marks in one corner, along one edge, on the bottom edge and off the pixel
// grid, so that any wrong turn or shift shows.
TestJobValues
MarkedJob(const OrientationCase& c)
{
	TestJobValues values;
	values.printable = BRect(0, 0, 60, 90);
	values.xres = 144;
	values.yres = 72;
	values.landscape = c.landscape;
	values.rotate180 = c.rotate180;
	values.color = c.color;
	std::vector<Mark> marks = {
		{BRect(2, 3, 12, 9), make_color(220, 10, 10)},
		{BRect(55, 0, 60, 40), make_color(10, 200, 40)},
		{BRect(20, 80, 25, 90), make_color(20, 30, 230)},
		{BRect(30.5f, 40.5f, 33.25f, 47), make_color(90, 60, 10)},
	};
	Record whole = {BRect(0, 0, 60, 90), BPoint(0, 0), marks};
	Record other = {
		BRect(0, 0, 60, 90), BPoint(0, 0), {{BRect(0, 0, 60, 90), make_color(0, 0, 0)}}};
	// The marked page is page 2, between pages that are all black.
	values.pages = {{other}, {whole}, {other}};
	return values;
}


// The page drawn directly at the draw scale, in page orientation.
std::unique_ptr<BBitmap>
ReferencePage(SpoolFile* spool, int32 page)
{
	BRect printable = spool->PrintableRect();
	BRect bounds(0, 0, ceilf(printable.Width() * kScale), ceilf(printable.Height() * kScale));
	auto bitmap = std::make_unique<BBitmap>(bounds, B_RGBA32, true);
	BView* view = new BView(bounds, nullptr, 0, B_WILL_DRAW);
	bitmap->Lock();
	bitmap->AddChild(view);
	view->SetHighColor(255, 255, 255);
	view->FillRect(view->Bounds());
	view->SetScale(kScale);
	BRect slot = BRect(0, 0, printable.Width(), printable.Height())
					 .OffsetToCopy(0, printable.Height() * (page - 1));
	view->SetOrigin(-slot.left, -slot.top);
	for (int32 i = 0; i < spool->CountPictures(); i++) {
		PictureSpool* picture = spool->GetPicture(i);
		if (slot.Contains(picture->Frame()))
			view->DrawPicture(picture->Picture(), picture->Frame().LeftTop());
	}
	view->Sync();
	bitmap->RemoveChild(view);
	bitmap->Unlock();
	delete view;
	return bitmap;
}


// The first pixel of a band, anywhere in its bounds (the inclusive last
// column and row too), whose three colour bytes differ; -1, -1 when none.
BPoint
FirstColourPixel(const BBitmap* band)
{
	BRect bounds = band->Bounds();
	for (int32 y = 0; y <= bounds.IntegerHeight(); y++) {
		for (int32 x = 0; x <= bounds.IntegerWidth(); x++) {
			uint32 word = WordAt(band, x, y);
			uint32 c0 = word & 0xff, c1 = (word >> 8) & 0xff, c2 = (word >> 16) & 0xff;
			if (c0 != c1 || c1 != c2)
				return BPoint(x, y);
		}
	}
	return BPoint(-1, -1);
}

class OrientationTest : public testing::TestWithParam<OrientationCase> {};

} // namespace


TEST_P(OrientationTest, StackedBandsShowThePageTurned)
{
	const OrientationCase& c = GetParam();
	TestSpool jobs;
	SpoolFile* spool = jobs.Make(MarkedJob(c));
	ASSERT_NE(nullptr, spool);
	ASSERT_EQ(3, spool->CountPages());
	std::unique_ptr<BBitmap> page = ReferencePage(spool, 2);

	RasterSpool raster;
	ASSERT_TRUE(raster.Init(spool, kBand));
	ASSERT_EQ(kScale, raster.DrawScale());
	ASSERT_TRUE(raster.SetToPage(2));
	int32 width = (int32)ceilf(raster.PrintableFrame().Width());
	int32 height = (int32)raster.PrintableFrame().Height();
	ASSERT_EQ(c.landscape ? 180 : 120, width);

	// Each band's rows up to its last, which the next band's first repeats.
	std::vector<uint32> device((size_t)width * height, 0);
	int32 bands = 0;
	while (raster.ScanNext()) {
		bands++;
		BRect frame = raster.ScaningFrame();
		BBitmap* band = raster.Bitmap();
		ASSERT_NE(nullptr, band);
		if (!c.color) {
			BPoint colour = FirstColourPixel(band);
			EXPECT_EQ(-1, colour.x)
				<< "band " << bands << " keeps colour at " << colour.x << "," << colour.y;
		}
		int32 top = (int32)frame.top;
		int32 rows = (int32)ceilf(frame.Height());
		for (int32 y = 0; y < rows && top + y < height; y++)
			for (int32 x = 0; x < width; x++)
				device[(size_t)(top + y) * width + x] = WordAt(band, x, y);
	}
	EXPECT_EQ((height + kBand - 1) / kBand, bands);

	int32 marked = 0;
	for (int32 y = 0; y < height; y++) {
		for (int32 x = 0; x < width; x++) {
			int32 px = x, py = y;
			if (c.landscape && c.rotate180) {
				px = height - y;
				py = x;
			} else if (c.landscape) {
				px = y;
				py = width - x;
			} else if (c.rotate180) {
				px = width - x;
				py = height - y;
			}
			uint32 expected = WordAt(page.get(), px, py);
			if (!c.color)
				expected = GrayOf(expected);
			if (expected != 0xffffffffu)
				marked++;
			ASSERT_EQ(expected, device[(size_t)y * width + x])
				<< "device " << x << "," << y << " page " << px << "," << py;
		}
	}
	EXPECT_GT(marked, 500) << "the marks must reach the device raster";
}

INSTANTIATE_TEST_SUITE_P(AllOrientations, OrientationTest, testing::ValuesIn(kCases),
	[](const testing::TestParamInfo<OrientationCase>& info) {
		return std::string(info.param.name);
	});
