// The band window of the sample: its scroll bars against the band and the
// view, what it shows, and how closing it ends its caller's wait. Go()
// runs on a thread of its own, as on the thread of printdoc.

#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include <AppDefs.h>
#include <Bitmap.h>
#include <InputInjector.h>
#include <ScrollBar.h>
#include <WindowServer.h>
#include <WindowSnapshot.h>

#include <PartialPreviewSpace.h>
#include <PartialPreviewView.h>
#include <PartialPreviewWindow.h>
#include <SampleSpace.h>

namespace {

const bigtime_t kWait = 20 * 1000000;

struct Bar {
	float proportion, max, small, large;
};

// A band window shown by Go() on its own thread, until it is closed.
class ShownBand {
public:
	explicit ShownBand(BBitmap* bitmap)
	{
		PartialPreviewWindow* window =
			new PartialPreviewWindow(SampleSpace::kBandWindowFrame, bitmap);
		fCaller = std::thread([this, window] {
			window->Go();
			fReturned.store(true);
		});
		EXPECT_EQ(
			BWindowServer::WaitForWindow(PartialPreviewSpace::kWindowTitle, kWait, &fWindow), B_OK);
		Idle();
	}

	~ShownBand()
	{
		if (!fReturned.load())
			BInputInjector::CloseBox(fWindow);
		if (fCaller.joinable())
			fCaller.join();
	}

	const BMessenger& Window() const { return fWindow; }
	bool Returned() const { return fReturned.load(); }
	// Waits for Go() to return.
	void Join() { fCaller.join(); }
	void Idle() { EXPECT_EQ(BWindowServer::WaitUntilIdle(fWindow, kWait), B_OK); }

	// Runs look(window, view) with the window locked.
	template <typename Look> void Inspect(Look look)
	{
		ASSERT_TRUE(fWindow.LockTarget());
		BLooper* looper = nullptr;
		fWindow.Target(&looper);
		BWindow* window = static_cast<BWindow*>(looper);
		auto* view =
			static_cast<PartialPreviewView*>(window->FindView(PartialPreviewSpace::kViewName));
		ASSERT_NE(view, nullptr);
		look(window, view);
		window->Unlock();
	}

	void Bars(Bar* horizontal, Bar* vertical)
	{
		Inspect([&](BWindow*, PartialPreviewView* view) {
			Read(view->ScrollBar(B_HORIZONTAL), horizontal);
			Read(view->ScrollBar(B_VERTICAL), vertical);
		});
	}

private:
	static void Read(BScrollBar* bar, Bar* values)
	{
		ASSERT_NE(bar, nullptr);
		float min;
		values->proportion = bar->Proportion();
		bar->GetRange(&min, &values->max);
		bar->GetSteps(&values->small, &values->large);
		EXPECT_EQ(min, 0);
	}

	BMessenger fWindow;
	std::thread fCaller;
	std::atomic<bool> fReturned{false};
};

void
ExpectBar(const Bar& bar, const Bar& expected)
{
	EXPECT_FLOAT_EQ(bar.proportion, expected.proportion);
	EXPECT_EQ(bar.max, expected.max);
	EXPECT_EQ(bar.small, expected.small);
	EXPECT_EQ(bar.large, expected.large);
}

// A snapshot pixel as 0x00RRGGBB.
uint32
Rgb(const BBitmap& bitmap, BPoint where)
{
	const uint8* row = (const uint8*)bitmap.Bits() + (int32)where.y * bitmap.BytesPerRow();
	const uint8* pixel = row + 4 * (int32)where.x;
	return (uint32)pixel[2] << 16 | (uint32)pixel[1] << 8 | pixel[0];
}

void
Fill(BBitmap* bitmap, BRect area, uint32 rgb)
{
	for (int32 y = (int32)area.top; y <= (int32)area.bottom; y++) {
		uint8* row = (uint8*)bitmap->Bits() + y * bitmap->BytesPerRow();
		for (int32 x = (int32)area.left; x <= (int32)area.right; x++) {
			uint8* pixel = row + 4 * x;
			pixel[0] = rgb & 0xff;
			pixel[1] = (rgb >> 8) & 0xff;
			pixel[2] = (rgb >> 16) & 0xff;
			pixel[3] = 255;
		}
	}
}

} // namespace


// The window's frame (100, 200, 300, 500) leaves a view of bounds (0, 0,
// 186, 286) beside the bars. A bitmap smaller than the view, or none,
// scrolls nowhere and is seen whole.
TEST(PartialPreview, ScrollBarsMeasureTheBandAgainstTheView)
{
	const struct {
		const char* name;
		BRect bitmap; // invalid for none
		Bar horizontal, vertical;
	} cases[] = {
		{"band", BRect(0, 0, 5760, 600), {186 / 5760.0f, 5574, 23.25f, 93},
			{286 / 600.0f, 314, 35.75f, 143}},
		{"smaller bitmap", BRect(0, 0, 100, 50), {1, 0, 23.25f, 93}, {1, 0, 35.75f, 143}},
		{"no bitmap", BRect(), {1, 0, 23.25f, 93}, {1, 0, 35.75f, 143}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		std::unique_ptr<BBitmap> bitmap;
		if (c.bitmap.IsValid())
			bitmap.reset(new BBitmap(c.bitmap, B_RGBA32));
		ShownBand band(bitmap.get());
		band.Inspect([](BWindow*, PartialPreviewView* view) {
			EXPECT_EQ(view->Bounds(), BRect(0, 0, 186, 286));
		});
		Bar horizontal, vertical;
		band.Bars(&horizontal, &vertical);
		ExpectBar(horizontal, c.horizontal);
		ExpectBar(vertical, c.vertical);
	}
}


TEST(PartialPreview, ResizingTheWindowRecomputesTheBars)
{
	BBitmap bitmap(BRect(0, 0, 5760, 600), B_RGBA32);
	ShownBand band(&bitmap);
	ASSERT_EQ(BInputInjector::Resize(band.Window(), 300, 400), B_OK);
	band.Idle();
	Bar horizontal, vertical;
	band.Bars(&horizontal, &vertical);
	ExpectBar(horizontal, {286 / 5760.0f, 5474, 35.75f, 143});
	ExpectBar(vertical, {386 / 600.0f, 214, 48.25f, 193});
}


// A band of blue with a red corner: the view shows the bitmap's top-left
// part at its own top-left.
TEST(PartialPreview, ShowsTheTopLeftOfTheBand)
{
	BBitmap bitmap(BRect(0, 0, 5760, 600), B_RGBA32);
	Fill(&bitmap, bitmap.Bounds(), 0x0000ff);
	Fill(&bitmap, BRect(0, 0, 19, 9), 0xff0000);
	ShownBand band(&bitmap);
	BPoint origin;
	band.Inspect([&](BWindow* window, PartialPreviewView* view) {
		origin = window->ConvertFromScreen(view->ConvertToScreen(BPoint(0, 0)));
	});
	std::unique_ptr<BBitmap> shot(BWindowSnapshot::Take(band.Window()));
	ASSERT_NE(shot, nullptr);
	const struct {
		BPoint where;
		uint32 rgb;
	} pixels[] = {
		{BPoint(0, 0), 0xff0000},
		{BPoint(19, 9), 0xff0000},
		{BPoint(20, 0), 0x0000ff},
		{BPoint(0, 10), 0x0000ff},
		{BPoint(186, 286), 0x0000ff},
	};
	for (const auto& p : pixels)
		EXPECT_EQ(Rgb(*shot, origin + p.where), p.rgb) << p.where.x << ", " << p.where.y;
}


// The close box, or a quit request from anywhere, ends the wait; by then
// the window and its thread are gone.
TEST(PartialPreview, ClosingTheWindowReturnsGoAndTheWindowIsGone)
{
	for (bool closeBox : {true, false}) {
		SCOPED_TRACE(closeBox ? "close box" : "quit request");
		BBitmap bitmap(BRect(0, 0, 5760, 600), B_RGBA32);
		ShownBand band(&bitmap);
		EXPECT_FALSE(band.Returned());
		if (closeBox)
			ASSERT_EQ(BInputInjector::CloseBox(band.Window()), B_OK);
		else
			ASSERT_EQ(band.Window().SendMessage(B_QUIT_REQUESTED), B_OK);
		band.Join();
		EXPECT_TRUE(band.Returned());
		EXPECT_FALSE(band.Window().IsValid());
		EXPECT_FALSE(BWindowServer::IsShown(band.Window()));
	}
}
