// Playing is bounded: a picture that draws a nested picture many times at
// every level stops when its work budget is spent instead of running for
// an exponential number of draws.

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <Picture.h>
#include <PictureFormat.h>
#include <View.h>

#include "PixelCanvas.h"

namespace {

// levels pictures, each drawing the one below it copies times; the
// innermost fills a one-pixel rectangle.
BPicture
Exponential(BView* view, int32 levels, int32 copies)
{
	BPicture level;
	view->BeginPicture(&level);
	view->FillRect(BRect(0, 0, 0, 0));
	view->EndPicture();
	for (int32 i = 1; i < levels; i++) {
		BPicture outer;
		view->BeginPicture(&outer);
		for (int32 c = 0; c < copies; c++)
			view->DrawPicture(&level, BPoint(c % 2, 0));
		view->EndPicture();
		level = outer;
	}
	return level;
}

} // namespace


TEST(PictureBudgetTest, ExponentialNestingStopsAtTheBudget)
{
	PixelCanvas canvas(8, 8);
	BPicture picture = Exponential(canvas.View(), PictureFormat::kMaxDepth, 100);
	EXPECT_EQ(picture._OpCount(), 100);

	canvas.Draw([&](BView* view) {
		view->SetHighColor(10, 20, 30);
		EXPECT_EQ(picture._Play(view), B_NOT_ALLOWED);
		EXPECT_EQ(view->HighColor(), make_color(10, 20, 30));
	});
	// Playing got as far as the innermost pictures before it stopped; they
	// fill with the colour the view had.
	EXPECT_EQ(canvas.ColorAt(0, 0), make_color(10, 20, 30));

	// The budget belongs to one top-level play: the next one starts afresh.
	PixelCanvas again(8, 8);
	again.Draw([&](BView* view) { EXPECT_EQ(picture._Play(view), B_NOT_ALLOWED); });
	EXPECT_EQ(again.ColorAt(1, 0), make_color(0, 0, 0));
}


TEST(PictureBudgetTest, ModestNestingPlaysCompletely)
{
	PixelCanvas canvas(8, 8);
	BPicture picture = Exponential(canvas.View(), 4, 10);
	canvas.Draw([&](BView* view) { EXPECT_EQ(picture._Play(view), B_OK); });
	EXPECT_EQ(canvas.ColorAt(0, 0), make_color(0, 0, 0));
	EXPECT_EQ(canvas.ColorAt(1, 0), make_color(0, 0, 0));
	EXPECT_EQ(canvas.ColorAt(3, 0), make_color(0, 0, 0));
	EXPECT_EQ(canvas.ColorAt(4, 0), make_color(255, 255, 255));
}
