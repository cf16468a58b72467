// The preview's page view in a window, inside a scroll view as the preview
// window holds it: where the scaled page lands, what the scroll bars are
// set to, and when a change of zoom shows.

#include <gtest/gtest.h>

#include <string.h>

#include <Bitmap.h>
#include <ScrollBar.h>
#include <ScrollView.h>

#include <PreviewView.h>

#include "WindowTestSupport.h"

namespace {

const uint32 kGrey = 0xff808080;
const uint32 kPage = 0xffc81e1e;
const uint32 kMark = 0xff1e1ec8;

// A page as the preview renders a 611 x 791 point sheet, with a mark in
// its top-left 10 x 10 pixels.
std::unique_ptr<BBitmap>
MarkedPage()
{
	auto page = std::make_unique<BBitmap>(BRect(0, 0, 611, 791), B_RGBA32);
	uint32* bits = static_cast<uint32*>(page->Bits());
	int32 stride = page->BytesPerRow() / 4;
	for (int32 y = 0; y <= 791; y++)
		for (int32 x = 0; x <= 611; x++)
			bits[y * stride + x] = x < 10 && y < 10 ? kMark : kPage;
	return page;
}

struct Bar {
	float proportion;
	float max;
	float small;
	float large;
};

struct Probe {
	BPoint where; // in the view
	uint32 pixel;
};

struct ZoomCase {
	const char* name;
	bool bitmap;
	float zoom;
	float maxWidth;
	float maxHeight;
	Bar horizontal;
	Bar vertical;
	std::vector<Probe> probes;
};

void
PrintTo(const ZoomCase& c, std::ostream* os)
{
	*os << c.name;
}

// A view of (0, 0, 600, 500). At zoom 0.5 the page is drawn into
// (147.25, 52.25, 452.75, 447.75), which covers the pixels from 147 to 452
// and from 52 to 447; at 2.0 from the view's corner on. The bars take
// proportions above 1 as 1.
const ZoomCase kZoomCases[] = {
	{"half", true, 0.5f, 305, 395, {1, 0, 75, 300}, {1, 0, 62.5f, 250},
		{{BPoint(146, 250), kGrey}, {BPoint(147, 250), kPage}, {BPoint(452, 250), kPage},
			{BPoint(453, 250), kGrey}, {BPoint(300, 51), kGrey}, {BPoint(300, 52), kPage},
			{BPoint(300, 447), kPage}, {BPoint(300, 448), kGrey}, {BPoint(149, 54), kMark},
			{BPoint(0, 0), kGrey}, {BPoint(600, 500), kGrey}}},
	{"double", true, 2.0f, 1222, 1582, {600.0f / 1222, 622, 75, 300},
		{500.0f / 1582, 1082, 62.5f, 250},
		{{BPoint(0, 0), kMark}, {BPoint(18, 18), kMark}, {BPoint(22, 22), kPage},
			{BPoint(600, 500), kPage}}},
	{"no_bitmap", false, 1.0f, 0, 0, {1, 0, 75, 300}, {1, 0, 62.5f, 250},
		{{BPoint(0, 0), kGrey}, {BPoint(300, 250), kGrey}, {BPoint(600, 500), kGrey}}},
};

// The view (0, 0, 600, 500) with both bars in a fancy scroll view at the
// window's corner.
class PreviewViewTest : public ::testing::Test {
protected:
	void Open(BBitmap* bitmap, float zoom)
	{
		fWindow = new TestWindow(BRect(0, 0, 699, 599), "Preview");
		fView = new PreviewView(BRect(0, 0, 600, 500), bitmap, zoom);
		fScrollView = new BScrollView(
			"ImageScroll", fView, B_FOLLOW_ALL_SIDES, B_WILL_DRAW, true, true, B_FANCY_BORDER);
		fWindow->AddChild(fScrollView);
		ShowAndWait(fWindow);
	}

	void TearDown() override
	{
		if (fWindow != nullptr)
			QuitWindow(fWindow);
	}

	uint32 ViewPixel(BPoint where)
	{
		WaitIdle(fWindow);
		fWindow->Lock();
		BPoint point = fWindow->ConvertFromScreen(fView->ConvertToScreen(where));
		fWindow->Unlock();
		return PixelAt(fWindow, (int32)point.x, (int32)point.y);
	}

	::testing::AssertionResult BarIs(orientation posture, const Bar& want)
	{
		WaitIdle(fWindow);
		fWindow->Lock();
		BScrollBar* bar = fScrollView->ScrollBar(posture);
		float min, max, small, large;
		bar->GetRange(&min, &max);
		bar->GetSteps(&small, &large);
		float proportion = bar->Proportion();
		fWindow->Unlock();
		if (min == 0 && max == want.max && small == want.small && large == want.large
			&& proportion == want.proportion)
			return ::testing::AssertionSuccess();
		return ::testing::AssertionFailure()
			<< "proportion " << proportion << ", range " << min << " to " << max << ", steps "
			<< small << " and " << large << "; expected " << want.proportion << ", 0 to "
			<< want.max << ", " << want.small << " and " << want.large;
	}

	TestWindow* fWindow = nullptr;
	PreviewView* fView = nullptr;
	BScrollView* fScrollView = nullptr;
};

class PreviewZoomTest : public PreviewViewTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(PreviewZoomTest, DrawsTheScaledPageAndSetsTheBars)
{
	const ZoomCase& c = GetParam();
	std::unique_ptr<BBitmap> page = MarkedPage();
	Open(c.bitmap ? page.get() : nullptr, c.zoom);

	float width = -1;
	float height = -1;
	fView->GetMaxSize(&width, &height);
	EXPECT_EQ(width, c.maxWidth);
	EXPECT_EQ(height, c.maxHeight);
	EXPECT_TRUE(BarIs(B_HORIZONTAL, c.horizontal));
	EXPECT_TRUE(BarIs(B_VERTICAL, c.vertical));
	for (const Probe& probe : c.probes) {
		EXPECT_EQ(ViewPixel(probe.where), probe.pixel)
			<< "at (" << probe.where.x << ", " << probe.where.y << ")";
	}
	fWindow->Lock();
	rgb_color color = fView->ViewColor();
	fWindow->Unlock();
	EXPECT_EQ(memcmp(&color, &B_TRANSPARENT_32_BIT, sizeof(color)), 0);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PreviewZoomTest, ::testing::ValuesIn(kZoomCases),
	[](const ::testing::TestParamInfo<ZoomCase>& info) { return info.param.name; });


TEST_F(PreviewViewTest, AZoomShowsOnlyAfterUpdate)
{
	std::unique_ptr<BBitmap> page = MarkedPage();
	Open(page.get(), 0.5f);
	const Bar still = {1, 0, 75, 300};

	fWindow->Lock();
	fView->SetZoomScale(2.0f);
	fWindow->Unlock();
	EXPECT_EQ(ViewPixel(BPoint(50, 50)), kGrey);
	EXPECT_TRUE(BarIs(B_HORIZONTAL, still));

	fWindow->Lock();
	fView->Update();
	fWindow->Unlock();
	EXPECT_EQ(ViewPixel(BPoint(50, 50)), kPage);
	EXPECT_TRUE(BarIs(B_HORIZONTAL, {600.0f / 1222, 622, 75, 300}));
}


TEST_F(PreviewViewTest, ResizingTheViewRefitsTheBars)
{
	std::unique_ptr<BBitmap> page = MarkedPage();
	Open(page.get(), 2.0f);
	fWindow->Lock();
	fWindow->ResizeBy(-100, -80);
	fWindow->Unlock();
	EXPECT_TRUE(BarIs(B_HORIZONTAL, {500.0f / 1222, 722, 62.5f, 250}));
	EXPECT_TRUE(BarIs(B_VERTICAL, {420.0f / 1582, 1162, 52.5f, 210}));
}

} // namespace
