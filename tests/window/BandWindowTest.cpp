// The sample add-on's band window, built on the platform as its
// description builds it: a document window with a scrolled view of the
// band, whose caller waits on a semaphore that QuitRequested releases.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <InputInjector.h>
#include <OS.h>
#include <ScrollBar.h>
#include <ScrollView.h>

#include "WindowTestSupport.h"

namespace {

// Draws the bitmap at the origin and sets the scroll bars again whenever it is attached or
// resized. The bitmap is borrowed and must outlive the view.
class BandView : public BView {
public:
	BandView(BRect frame, BBitmap* bitmap) :
		BView(frame, "PartialPreviewView", B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS),
		fBitmap(bitmap)
	{
	}

	void AttachedToWindow() override { Update(); }
	void FrameResized(float, float) override { Update(); }
	void Draw(BRect) override { DrawBitmap(fBitmap, BPoint(0, 0)); }

	void Update()
	{
		FixupScrollbars();
		Invalidate();
	}

	void GetMaxSize(float* width, float* height)
	{
		*width = *height = 0;
		// The size stays 0 by 0 without a window. When called from the window's own thread the
		// lock is already held and is simply nested, so the Unlock() below must match it.
		if (Window() != nullptr && Window()->Lock()) {
			*width = fBitmap->Bounds().right;
			*height = fBitmap->Bounds().bottom;
			Window()->Unlock();
		}
	}

	void FixupScrollbars()
	{
		float vw = Bounds().Width();
		float vh = Bounds().Height();
		float mw;
		float mh;
		GetMaxSize(&mw, &mh);
		BScrollBar* horizontal = ScrollBar(B_HORIZONTAL);
		horizontal->SetProportion(vw / mw);
		// The range is what does not fit: 5760 - 186 = 5574. The clamp to 0 covers a view larger
		// than the band.
		horizontal->SetRange(0, std::max(mw - vw, 0.0f));
		horizontal->SetSteps(vw / 8, vw / 2);
		BScrollBar* vertical = ScrollBar(B_VERTICAL);
		vertical->SetProportion(vh / mh);
		vertical->SetRange(0, std::max(mh - vh, 0.0f));
		vertical->SetSteps(vh / 8, vh / 2);
	}

private:
	BBitmap* fBitmap;
};

// Ties the caller's wait in Go() to the life of the window through a semaphore that starts at 0,
// so the caller sleeps until the window is asked to quit or is destroyed.
class BandWindow : public BWindow {
public:
	BandWindow(BRect frame, BBitmap* bitmap, DeletionRecord* record) :
		BWindow(frame, "PartialPreview", B_DOCUMENT_WINDOW, 0, B_CURRENT_WORKSPACE),
		fSem(create_sem(0, "PartialPreview")),
		fRecord(record)
	{
		BRect frameOfView = Bounds();
		// A window 200 by 300 gives a view of 186 by 286, which leaves room at the right and
		// bottom.
		frameOfView.right -= 14;
		frameOfView.bottom -= 14;
		fView = new BandView(frameOfView, bitmap);
		AddChild(new BScrollView(
			"ImageScroll", fView, B_FOLLOW_ALL_SIDES, B_WILL_DRAW, true, true, B_FANCY_BORDER));
	}
	~BandWindow() override
	{
		// Deleting the semaphore also wakes a caller still waiting on it, with B_BAD_SEM_ID.
		// Mark() comes last, so the test learns of the deletion only after that.
		delete_sem(fSem);
		fRecord->Mark();
	}

	bool QuitRequested() override
	{
		release_sem(fSem);
		return true;
	}

	status_t Go()
	{
		// The id is copied first because, once shown, the window may be closed and deleted before
		// the wait begins; no member may be read after Unlock().
		sem_id sem = fSem;
		Lock();
		Show();
		Unlock();
		return acquire_sem(sem);
	}

	BandView* fView;

private:
	sem_id fSem;
	DeletionRecord* fRecord;
};

struct BarValues {
	float proportion, min, max, small, large;
};

BarValues
ValuesOf(BScrollBar* bar)
{
	BarValues v;
	v.proportion = bar->Proportion();
	bar->GetRange(&v.min, &v.max);
	bar->GetSteps(&v.small, &v.large);
	return v;
}

} // namespace


// The band of the description's example: a view of bounds (0, 0, 186, 286)
// over a band (0, 0, 5760, 600).
TEST(BandWindow, ScrollsTheBandAndEndsItsCallersWaitWhenClosed)
{
	BBitmap band(BRect(0, 0, 5760, 600), B_RGB32);
	DeletionRecord record;
	BandWindow* window = new BandWindow(BRect(40, 40, 240, 340), &band, &record);
	BandView* view = window->fView;
	// The start value 1 is neither B_OK nor an error code, as those are negative.
	std::atomic<status_t> result{1};
	std::thread caller([&] { result.store(window->Go()); });
	BMessenger messenger;
	ASSERT_EQ(BWindowServer::WaitForWindow("PartialPreview", kWait, &messenger), B_OK);
	ASSERT_EQ(BWindowServer::WaitUntilIdle(messenger, kWait), B_OK);

	window->Lock();
	EXPECT_EQ(view->Bounds(), BRect(0, 0, 186, 286));
	BarValues h = ValuesOf(view->ScrollBar(B_HORIZONTAL));
	BarValues v = ValuesOf(view->ScrollBar(B_VERTICAL));
	window->Unlock();
	EXPECT_FLOAT_EQ(h.proportion, 186 / 5760.0f);
	EXPECT_EQ(h.max, 5574);
	EXPECT_EQ(h.small, 23.25f);
	EXPECT_EQ(h.large, 93);
	EXPECT_FLOAT_EQ(v.proportion, 286 / 600.0f);
	EXPECT_EQ(v.max, 314);
	EXPECT_EQ(v.small, 35.75f);
	EXPECT_EQ(v.large, 143);

	ASSERT_EQ(BInputInjector::Resize(messenger, 300, 400), B_OK);
	WaitIdle(window);
	window->Lock();
	v = ValuesOf(view->ScrollBar(B_VERTICAL));
	window->Unlock();
	// The window grows from 300 to 400 high, so the view grows from 286 to 386.
	EXPECT_EQ(v.max, 600 - 386);

	ASSERT_EQ(BInputInjector::CloseBox(messenger), B_OK);
	caller.join();
	// Released, or deleted by the destructor before the caller got there.
	EXPECT_TRUE(result.load() == B_OK || result.load() == B_BAD_SEM_ID) << result.load();
	// The bitmap and the record are locals that the window points to, so it must be gone before
	// they leave scope.
	record.Wait();
}
