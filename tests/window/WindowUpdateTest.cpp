// Updates: what a window draws when, in which order, and where; views
// following their parents' size and scrolling.

#include <gtest/gtest.h>

#include <InputInjector.h>

#include "WindowTestSupport.h"

namespace {

const rgb_color kRed = {255, 0, 0, 255};
const rgb_color kGreen = {0, 255, 0, 255};
const rgb_color kBlue = {0, 0, 255, 255};
const rgb_color kYellow = {255, 255, 0, 255};
const uint32 kPanel = 0xffd8d8d8;

// A window with a red parent view, a green child with a blue grandchild,
// and a red sibling of the child; the window is larger than the parent.
class UpdateTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fWindow = new TestWindow(BRect(0, 0, 149, 149), "Updates");
		fParent = new RecordingView(BRect(0, 0, 99, 99), "parent", &fLog, kRed);
		fChild = new RecordingView(BRect(10, 10, 49, 49), "child", &fLog, kGreen);
		fGrandchild = new RecordingView(BRect(10, 10, 19, 19), "grandchild", &fLog, kBlue);
		fSibling = new RecordingView(BRect(60, 60, 89, 89), "sibling", &fLog, kRed);
		fChild->AddChild(fGrandchild);
		fParent->AddChild(fChild);
		fParent->AddChild(fSibling);
		fWindow->AddChild(fParent);
		ShowAndWait(fWindow);
	}

	void TearDown() override { QuitWindow(fWindow); }

	std::vector<std::string> Draws()
	{
		std::vector<std::string> draws;
		fWindow->Lock();
		for (const ViewEvent& event : fLog) {
			if (event.what == "Draw")
				draws.push_back(event.view);
		}
		fWindow->Unlock();
		return draws;
	}

	BRect UpdateRectOf(const char* view)
	{
		BRect rect;
		fWindow->Lock();
		for (const ViewEvent& event : fLog) {
			if (event.what == "Draw" && event.view == view)
				rect = event.rect;
		}
		fWindow->Unlock();
		return rect;
	}

	void ClearLog()
	{
		fWindow->Lock();
		fLog.clear();
		fWindow->Unlock();
	}

	EventLog fLog;
	TestWindow* fWindow = nullptr;
	RecordingView* fParent = nullptr;
	RecordingView* fChild = nullptr;
	RecordingView* fGrandchild = nullptr;
	RecordingView* fSibling = nullptr;
};

} // namespace


TEST_F(UpdateTest, ParentsDrawBeforeChildrenEachInItsFrame)
{
	EXPECT_EQ(Draws(), (std::vector<std::string>{"parent", "child", "grandchild", "sibling"}));
	EXPECT_EQ(PixelAt(fWindow, 5, 5), Argb(255, 0, 0));
	EXPECT_EQ(PixelAt(fWindow, 12, 12), Argb(0, 255, 0));
	EXPECT_EQ(PixelAt(fWindow, 20, 20), Argb(0, 0, 255));
	EXPECT_EQ(PixelAt(fWindow, 29, 29), Argb(0, 0, 255));
	EXPECT_EQ(PixelAt(fWindow, 30, 30), Argb(0, 255, 0));
	EXPECT_EQ(PixelAt(fWindow, 120, 120), kPanel);
}


// The views change colour without knowing; only the invalidated area
// shows the new colours, and only the views that meet it draw.
TEST_F(UpdateTest, AnInvalidatedAreaIsRedrawnAndNothingElse)
{
	ClearLog();
	fWindow->Lock();
	fParent->SetFill(kBlue);
	fChild->SetFill(kYellow);
	fParent->Invalidate(BRect(0, 0, 9, 9));
	fWindow->Unlock();
	WaitIdle(fWindow);
	EXPECT_EQ(Draws(), (std::vector<std::string>{"parent"}));
	EXPECT_EQ(UpdateRectOf("parent"), BRect(0, 0, 9, 9));
	EXPECT_EQ(PixelAt(fWindow, 9, 9), Argb(0, 0, 255));
	EXPECT_EQ(PixelAt(fWindow, 10, 10), Argb(0, 255, 0));
	EXPECT_EQ(PixelAt(fWindow, 50, 50), Argb(255, 0, 0));

	ClearLog();
	fWindow->Lock();
	fChild->Invalidate(BRect(0, 0, 4, 4));
	fWindow->Unlock();
	WaitIdle(fWindow);
	EXPECT_EQ(Draws(), (std::vector<std::string>{"parent", "child"}));
	EXPECT_EQ(UpdateRectOf("child"), BRect(0, 0, 4, 4));
	EXPECT_EQ(PixelAt(fWindow, 14, 14), Argb(255, 255, 0));
	EXPECT_EQ(PixelAt(fWindow, 15, 15), Argb(0, 255, 0));
}


// A view without B_TRANSPARENT_32_BIT is filled with its view colour
// before it draws; a transparent one shows what its parent drew.
TEST_F(UpdateTest, ATransparentViewIsNotErasedFirst)
{
	RecordingView* transparent = new RecordingView(BRect(60, 10, 69, 19), "transparent", &fLog);
	RecordingView* opaque = new RecordingView(BRect(75, 10, 84, 19), "opaque", &fLog);
	transparent->SetViewColor(B_TRANSPARENT_32_BIT);
	opaque->SetViewColor(kYellow);
	fWindow->Lock();
	fParent->AddChild(transparent);
	fParent->AddChild(opaque);
	fWindow->Unlock();
	WaitIdle(fWindow);
	EXPECT_EQ(PixelAt(fWindow, 65, 15), Argb(255, 0, 0));
	EXPECT_EQ(PixelAt(fWindow, 80, 15), Argb(255, 255, 0));
}


// A person makes the window 50 wider and 20 taller: each view follows its
// parent's edges as its resizing mode says, and hears of its new size.
TEST(WindowResize, ViewsFollowTheirParentByTheirResizingMode)
{
	struct Case {
		const char* name;
		uint32 mode;
		BRect after;
	};
	const Case cases[] = {
		{"none", B_FOLLOW_NONE, BRect(10, 10, 29, 29)},
		{"left top", B_FOLLOW_LEFT | B_FOLLOW_TOP, BRect(10, 10, 29, 29)},
		{"right bottom", B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, BRect(60, 30, 79, 49)},
		{"all sides", B_FOLLOW_ALL_SIDES, BRect(10, 10, 79, 49)},
		{"centred", B_FOLLOW_H_CENTER | B_FOLLOW_V_CENTER, BRect(35, 20, 54, 39)},
		{"left right, bottom", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM, BRect(10, 30, 79, 49)},
		{"left, top bottom", B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM, BRect(10, 10, 29, 49)},
	};
	EventLog log;
	TestWindow* window = new TestWindow(BRect(0, 0, 99, 99), "Resize");
	RecordingView* top =
		new RecordingView(BRect(0, 0, 99, 99), "top", &log, kRed, B_FOLLOW_ALL_SIDES);
	std::vector<RecordingView*> views;
	for (const Case& c : cases) {
		views.push_back(new RecordingView(BRect(10, 10, 29, 29), c.name, &log, kBlue, c.mode));
		top->AddChild(views.back());
	}
	window->AddChild(top);
	ShowAndWait(window);
	ASSERT_EQ(BInputInjector::Resize(BMessenger(window), 149, 119), B_OK);
	WaitIdle(window);

	window->Lock();
	EXPECT_EQ(window->Bounds(), BRect(0, 0, 149, 119));
	EXPECT_EQ(top->Frame(), BRect(0, 0, 149, 119));
	for (size_t i = 0; i < views.size(); i++)
		EXPECT_EQ(views[i]->Frame(), cases[i].after) << cases[i].name;
	window->Unlock();
	std::vector<std::string> resized = EventsOf(window, log, "all sides");
	EXPECT_EQ(std::count(resized.begin(), resized.end(), "FrameResized"), 1);
	EXPECT_EQ(PixelAt(window, 140, 110), Argb(255, 0, 0));
	EXPECT_EQ(PixelAt(window, 78, 48), Argb(0, 0, 255));
	QuitWindow(window);
}


// Scrolling moves the view's contents and children by whole pixels; its
// bounds start at the scroll position.
TEST(WindowScroll, ScrollToMovesContentsAndChildren)
{
	EventLog log;
	TestWindow* window = new TestWindow(BRect(0, 0, 99, 99), "Scroll");
	RecordingView* view = new RecordingView(BRect(0, 0, 49, 49), "scrolled", &log);
	RecordingView* child = new RecordingView(BRect(10, 10, 19, 19), "child", &log, kGreen);
	view->SetViewColor(255, 255, 255);
	view->AddChild(child);
	window->AddChild(view);
	ShowAndWait(window);
	window->Lock();
	view->ScrollTo(5, 7);
	EXPECT_EQ(view->Bounds(), BRect(5, 7, 54, 56));
	EXPECT_EQ(view->ConvertToParent(BPoint(10, 10)), BPoint(5, 3));
	EXPECT_EQ(child->ConvertToScreen(BPoint(0, 0)), BPoint(5, 3));
	window->Unlock();
	WaitIdle(window);
	EXPECT_EQ(PixelAt(window, 5, 3), Argb(0, 255, 0));
	EXPECT_EQ(PixelAt(window, 14, 12), Argb(0, 255, 0));
	EXPECT_EQ(PixelAt(window, 15, 12), Argb(255, 255, 255));
	EXPECT_EQ(PixelAt(window, 4, 3), Argb(255, 255, 255));
	QuitWindow(window);
}
