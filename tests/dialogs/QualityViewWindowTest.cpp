// The quality picture in a window: the dialogs set its value, then
// invalidate it, and only then does it show the new picture.

#include <gtest/gtest.h>

#include "PrintingQualityView.h"
#include "SettingPictures.h"
#include "WindowTestSupport.h"

namespace {

// Whether the window shows picture with its top-left corner at origin.
::testing::AssertionResult
WindowShows(BWindow* window, const SettingPicture& picture, BPoint origin)
{
	for (int32 y = 0; y < picture.height; y++) {
		for (int32 x = 0; x < picture.width; x++) {
			uint32 shown = PixelAt(window, (int32)origin.x + x, (int32)origin.y + y);
			if (shown != picture.PixelAt(x, y)) {
				return ::testing::AssertionFailure()
					<< picture.name << " differs at (" << x << ", " << y << ")";
			}
		}
	}
	return ::testing::AssertionSuccess();
}

} // namespace


TEST(PrintingQualityView, SettingTheValueAloneDoesNotRepaintUntilInvalidated)
{
	TestWindow* window = new TestWindow(BRect(100, 100, 199, 199), "Mode");
	PrintingQualityView* view = new PrintingQualityView(BRect(10, 30, 78, 98), 2, 0);
	window->AddChild(view);
	ShowAndWait(window);
	EXPECT_TRUE(WindowShows(window, kQualityPoor, BPoint(10, 30)));

	window->Lock();
	view->Value(2);
	window->Unlock();
	WaitIdle(window);
	EXPECT_TRUE(WindowShows(window, kQualityPoor, BPoint(10, 30)));

	window->Lock();
	view->Invalidate();
	window->Unlock();
	WaitIdle(window);
	EXPECT_TRUE(WindowShows(window, kQualityBest, BPoint(10, 30)));
	QuitWindow(window);
}
