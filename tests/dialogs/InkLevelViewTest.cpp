// The ink level view of the job setup dialog: its width for a number of
// inks, and every pixel it paints in a window, compared with the drawing
// its geometry describes: the etched frame, a sunken gauge per ink filled
// from the bottom to its level, and a sunken swatch below it.

#include <gtest/gtest.h>

#include <vector>

#include "InkLevelView.h"
#include "WindowTestSupport.h"

namespace {

const uint32 kBackground = 0xffd8d8d8;
const uint32 kDark = 0xff808080;
const uint32 kLight = 0xffffffff;

uint32
Word(rgb_color c)
{
	return 0xff000000u | ((uint32)c.red << 16) | ((uint32)c.green << 8) | c.blue;
}

// The drawing expected of a view of width + 1 by height + 1 pixels.
class ExpectedDrawing {
public:
	ExpectedDrawing(int32 width, int32 height) :
		fWidth(width + 1),
		fPixels((size_t)(width + 1) * (height + 1), kBackground)
	{
	}

	uint32 At(int32 x, int32 y) const { return fPixels[(size_t)y * fWidth + x]; }

	void Line(int32 x0, int32 y0, int32 x1, int32 y1, uint32 colour)
	{
		for (int32 y = std::min(y0, y1); y <= std::max(y0, y1); y++) {
			for (int32 x = std::min(x0, x1); x <= std::max(x0, x1); x++)
				fPixels[(size_t)y * fWidth + x] = colour;
		}
	}
	void Fill(int32 left, int32 top, int32 right, int32 bottom, uint32 colour)
	{
		for (int32 y = top; y <= bottom; y++)
			Line(left, y, right, y, colour);
	}
	// Dark along the top and left, light along the right and bottom,
	// drawn in that order.
	void Sunken(int32 l, int32 t, int32 r, int32 b)
	{
		Line(l, t, r, t, kDark);
		Line(l, t, l, b, kDark);
		Line(r, t, r, b, kLight);
		Line(r, b, l, b, kLight);
	}
	// The outer frame dark at the top and left, the inner one light there.
	void Etched(int32 r, int32 b)
	{
		Line(0, 0, r, 0, kDark);
		Line(0, b, 0, 0, kDark);
		Line(r, b, r, 0, kLight);
		Line(0, b, r, b, kLight);
		Line(r - 1, 1, 1, 1, kLight);
		Line(1, b - 1, 1, 1, kLight);
		Line(r - 1, b - 1, r - 1, 1, kDark);
		Line(1, b - 1, r - 1, b - 1, kDark);
	}

private:
	int32 fWidth;
	std::vector<uint32> fPixels;
};

} // namespace


TEST(InkLevelView, IsSeventeenPixelsAnInkAndSevenOfMargin)
{
	EXPECT_EQ(InkLevelView::ViewWidth(4), 75);
	EXPECT_EQ(InkLevelView::ViewWidth(1), 24);
	EXPECT_EQ(InkLevelView::ViewWidth(0), 7);

	InkLevelView view(BRect(10, 15, 85, 61), nullptr, 4);
	EXPECT_EQ(view.CountInks(), 4);
	EXPECT_EQ(view.Name(), nullptr);
	EXPECT_EQ(view.ResizingMode(), (uint32)B_FOLLOW_NONE);
	EXPECT_EQ(view.Flags(), (uint32)B_WILL_DRAW);
	EXPECT_EQ(view.ViewColor(), B_TRANSPARENT_32_BIT);
	// The group part is what the model add-on receives.
	InkLevelGroup* group = &view;
	EXPECT_EQ(group->ItemLevel(3), 0.0f);
	EXPECT_EQ(group->ItemLevel(4), -1.0f);
}


// Gauges of inside height 23 (bounds 46 high) at levels 1, 0, a quarter
// and a trace, and of inside height 20 at a quarter; a view without inks
// has only its frame. A fill starts at the level's top as a fill rounds
// it down, so a trace still fills; a level of exactly 0 fills nothing.
TEST(InkLevelView, DrawsGaugesAndSwatchesAtTheirPlaces)
{
	struct Ink {
		float level;
		rgb_color colour;
		BRect gauge;
		BRect swatch;
		int32 fillTop; // -1: nothing filled
	};
	struct Case {
		float height;
		std::vector<Ink> inks;
	} cases[] = {
		{46,
			{
				{1.0f, {255, 0, 0, 255}, BRect(7, 7, 17, 32), BRect(7, 34, 17, 39), 8},
				{0.0f, {255, 255, 0, 255}, BRect(24, 7, 34, 32), BRect(24, 34, 34, 39), -1},
				{0.25f, {0, 0, 255, 255}, BRect(41, 7, 51, 32), BRect(41, 34, 51, 39), 25},
				{1e-6f, {0, 0, 0, 255}, BRect(58, 7, 68, 32), BRect(58, 34, 68, 39), 30},
			}},
		{43,
			{
				{0.25f, {0, 120, 0, 255}, BRect(7, 7, 17, 29), BRect(7, 31, 17, 36), 23},
			}},
		{46, {}},
	};
	for (const Case& c : cases) {
		int32 count = (int32)c.inks.size();
		float width = InkLevelView::ViewWidth(count);
		SCOPED_TRACE(testing::Message() << count << " inks, height " << c.height);
		TestWindow* window = new TestWindow(BRect(0, 0, 99, 99), "Ink levels");
		InkLevelView* view = new InkLevelView(BRect(0, 0, width, c.height), nullptr, count);
		ExpectedDrawing expected((int32)width, (int32)c.height);
		expected.Etched((int32)width, (int32)c.height);
		for (int32 i = 0; i < count; i++) {
			const Ink& ink = c.inks[i];
			view->ItemColor(i, ink.colour);
			view->ItemLevel(i, ink.level);
			BRect g = ink.gauge;
			expected.Sunken(g.left, g.top, g.right, g.bottom);
			if (ink.fillTop >= 0)
				expected.Fill(g.left + 1, ink.fillTop, g.right - 1, g.bottom - 1, Word(ink.colour));
			BRect s = ink.swatch;
			expected.Sunken(s.left, s.top, s.right, s.bottom);
			expected.Fill(s.left + 1, s.top + 1, s.right - 1, s.bottom - 1, Word(ink.colour));
		}
		window->AddChild(view);
		ShowAndWait(window);
		int32 wrong = 0;
		for (int32 y = 0; y <= (int32)c.height; y++) {
			for (int32 x = 0; x <= (int32)width; x++) {
				if (PixelAt(window, x, y) != expected.At(x, y) && wrong++ < 5) {
					ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
								  << PixelAt(window, x, y) << ", expected " << expected.At(x, y);
				}
			}
		}
		EXPECT_EQ(wrong, 0);
		QuitWindow(window);
	}
}
