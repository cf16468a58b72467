// Scroll bars and scroll views: the bar keeps what its target's view set,
// its thumb shows it, and input on the bar scrolls the target by the
// amounts the steps and the thumb's travel give.

#include <thread>

#include <gtest/gtest.h>

#include <InputInjector.h>
#include <ScrollBar.h>
#include <ScrollView.h>
#include <WindowSnapshot.h>

#include "ReferenceImage.h"
#include "WindowTestSupport.h"

namespace {

// A document view whose scrollable extent is 1000 x 2000, set on its bars
// as the driver's views set theirs: proportion, range 0 ... extent - view,
// steps of an eighth and a half of the view.
class DocumentView : public BView {
public:
	DocumentView(BRect frame) :
		BView(frame, "document", B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS)
	{
	}

	void AttachedToWindow() override { Fixup(); }
	void FrameResized(float, float) override { Fixup(); }

	// A checkerboard of 50-pixel cells named by row and column.
	void Draw(BRect update) override
	{
		for (int row = (int)(update.top / 50); row * 50 <= update.bottom; row++) {
			for (int column = (int)(update.left / 50); column * 50 <= update.right; column++) {
				BRect cell(column * 50, row * 50, column * 50 + 49, row * 50 + 49);
				SetHighColor((row + column) % 2 == 0 ? make_color(255, 255, 255)
													 : make_color(200, 220, 255));
				FillRect(cell);
				char name[16];
				snprintf(name, sizeof(name), "%d,%d", row, column);
				SetHighColor(0, 0, 0);
				SetLowColor(HighColor());
				DrawString(name, BPoint(cell.left + 6, cell.top + 28));
			}
		}
	}

	void Fixup()
	{
		BRect bounds = Bounds();
		float w = bounds.Width();
		float h = bounds.Height();
		BScrollBar* horizontal = ScrollBar(B_HORIZONTAL);
		horizontal->SetProportion(w / kWidth);
		horizontal->SetRange(0, kWidth - w);
		horizontal->SetSteps(w / 8, w / 2);
		BScrollBar* vertical = ScrollBar(B_VERTICAL);
		vertical->SetProportion(h / kHeight);
		vertical->SetRange(0, kHeight - h);
		vertical->SetSteps(h / 8, h / 2);
	}

	static constexpr float kWidth = 1000;
	static constexpr float kHeight = 2000;
};

// The window (0, 0, 233, 193) holds the document (0, 0, 199, 159) in a
// fancy scroll view placed at (8, 8).
class ScrollViewTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fWindow = new TestWindow(BRect(0, 0, 233, 193), "Scrolling");
		fDocument = new DocumentView(BRect(0, 0, 199, 159));
		fScrollView =
			new BScrollView("scroll", fDocument, B_FOLLOW_ALL_SIDES, 0, true, true, B_FANCY_BORDER);
		fScrollView->MoveTo(8, 8);
		fWindow->AddChild(fScrollView);
		ShowAndWait(fWindow);
		fMessenger = BMessenger(fWindow);
		fVertical = fScrollView->ScrollBar(B_VERTICAL);
	}

	void TearDown() override { QuitWindow(fWindow); }

	// A point of the vertical bar in window coordinates.
	BPoint OnBar(BPoint point)
	{
		fWindow->Lock();
		BPoint where = fWindow->ConvertFromScreen(fVertical->ConvertToScreen(point));
		fWindow->Unlock();
		return where;
	}

	float Scroll()
	{
		WaitIdle(fWindow);
		fWindow->Lock();
		float top = fDocument->Bounds().top;
		EXPECT_EQ(fVertical->Value(), top);
		fWindow->Unlock();
		return top;
	}

	TestWindow* fWindow = nullptr;
	DocumentView* fDocument = nullptr;
	BScrollView* fScrollView = nullptr;
	BScrollBar* fVertical = nullptr;
	BMessenger fMessenger;
};

} // namespace


TEST_F(ScrollViewTest, FramesOfTheTargetAndTheBars)
{
	fWindow->Lock();
	EXPECT_EQ(fScrollView->Frame(), BRect(8, 8, 225, 185));
	EXPECT_EQ(fDocument->Frame(), BRect(2, 2, 201, 161));
	EXPECT_EQ(fVertical->Frame(), BRect(202, 2, 215, 161));
	EXPECT_EQ(fScrollView->ScrollBar(B_HORIZONTAL)->Frame(), BRect(2, 162, 201, 175));
	EXPECT_EQ(fDocument->ScrollBar(B_VERTICAL), fVertical);
	fWindow->Unlock();
}


// What the view set is what the bar keeps; the thumb is as long as the
// visible part of the trough, and at the trough's end at the maximum.
TEST_F(ScrollViewTest, TheBarKeepsWhatTheViewSetAndItsThumbShowsIt)
{
	fWindow->Lock();
	float min, max, small, large;
	fVertical->GetRange(&min, &max);
	fVertical->GetSteps(&small, &large);
	EXPECT_EQ(min, 0);
	EXPECT_EQ(max, 2000 - 159);
	EXPECT_EQ(small, 159 / 8.0f);
	EXPECT_EQ(large, 159 / 2.0f);
	EXPECT_FLOAT_EQ(fVertical->Proportion(), 159 / 2000.0f);
	BRect trough = fVertical->_TroughFrame();
	BRect thumb = fVertical->_ThumbFrame();
	float troughLength = trough.Height() + 1;
	EXPECT_EQ(thumb.Height() + 1, std::max(12.0f, floorf(troughLength * 159 / 2000)));
	EXPECT_EQ(thumb.top, trough.top);
	fVertical->SetValue(1e6);
	EXPECT_EQ(fVertical->Value(), max);
	EXPECT_EQ(fVertical->_ThumbFrame().bottom, trough.bottom);
	EXPECT_EQ(fDocument->Bounds().top, max);
	fDocument->ScrollTo(0, 100);
	EXPECT_EQ(fVertical->Value(), 100);
	fDocument->ScrollTo(0, 0);
	fWindow->Unlock();
}


// Arrows move by the small step, the trough by the large one towards the
// click, and a drag of the thumb by d pixels by d times the range over the
// thumb's travel.
TEST_F(ScrollViewTest, InputOnTheBarScrollsTheTargetByTheRightAmount)
{
	fWindow->Lock();
	BRect up = fVertical->_ArrowFrame(true);
	BRect down = fVertical->_ArrowFrame(false);
	BRect thumb = fVertical->_ThumbFrame();
	BRect trough = fVertical->_TroughFrame();
	float travel = trough.Height() + 1 - (thumb.Height() + 1);
	float range = 2000 - 159;
	fWindow->Unlock();
	float x = (up.left + up.right) / 2;

	BInputInjector::Click(fMessenger, OnBar(BPoint(x, (down.top + down.bottom) / 2)));
	EXPECT_FLOAT_EQ(Scroll(), 159 / 8.0f);
	BInputInjector::Click(fMessenger, OnBar(BPoint(x, (up.top + up.bottom) / 2)));
	EXPECT_FLOAT_EQ(Scroll(), 0);
	BInputInjector::Click(fMessenger, OnBar(BPoint(x, trough.bottom - 2)));
	EXPECT_FLOAT_EQ(Scroll(), 159 / 2.0f);

	fWindow->Lock();
	fDocument->ScrollTo(0, 0);
	fWindow->Unlock();
	BPoint grab(x, thumb.top + 3);
	BInputInjector::Drag(fMessenger, OnBar(grab), OnBar(grab + BPoint(0, 30)));
	EXPECT_FLOAT_EQ(Scroll(), 30 * range / travel);
	BInputInjector::Drag(fMessenger, OnBar(grab + BPoint(0, 30)), OnBar(grab + BPoint(0, 1000)));
	EXPECT_FLOAT_EQ(Scroll(), range);
}


// Resizing the window resizes the scroll view; the bars keep to its edges
// and the document's bars take its new proportions.
TEST_F(ScrollViewTest, TheBarsFollowTheWindowsSize)
{
	ASSERT_EQ(BInputInjector::Resize(fMessenger, 333, 293), B_OK);
	WaitIdle(fWindow);
	fWindow->Lock();
	EXPECT_EQ(fDocument->Frame(), BRect(2, 2, 301, 261));
	EXPECT_EQ(fVertical->Frame(), BRect(302, 2, 315, 261));
	EXPECT_FLOAT_EQ(fVertical->Proportion(), 259 / 2000.0f);
	fWindow->Unlock();
}


// The band window's caller updates the view from its own thread, locking
// the window as the view's GetMaxSize does, while the window draws and
// takes a person's input on the bar: both go on and the window ends idle.
TEST_F(ScrollViewTest, AnotherThreadLockingTheWindowNeverDeadlocksWithUpdatesAndInput)
{
	std::thread caller([&] {
		for (int i = 0; i < 200; i++) {
			ASSERT_TRUE(fDocument->LockLooper());
			fDocument->Fixup();
			fDocument->Invalidate();
			fDocument->UnlockLooper();
		}
	});
	BPoint middle = OnBar(BPoint(6, 80));
	for (int i = 0; i < 50; i++) {
		BInputInjector::Click(fMessenger, middle);
		BInputInjector::Drag(fMessenger, middle, middle + BPoint(0, 20), 2);
	}
	caller.join();
	EXPECT_EQ(BWindowServer::WaitUntilIdle(fMessenger, kWait), B_OK);
}


TEST_F(ScrollViewTest, LooksRightAtTwoScrollPositions)
{
	BBitmap* top = BWindowSnapshot::Take(fMessenger, kWait);
	ASSERT_NE(top, nullptr);
	ExpectMatchesReference(*top, "scroll-view-top", 16);
	delete top;

	fWindow->Lock();
	fScrollView->ScrollBar(B_HORIZONTAL)->SetValue(275);
	fVertical->SetValue(1240);
	fWindow->Unlock();
	BBitmap* scrolled = BWindowSnapshot::Take(fMessenger, kWait);
	ASSERT_NE(scrolled, nullptr);
	ExpectMatchesReference(*scrolled, "scroll-view-scrolled", 16);
	delete scrolled;
}
