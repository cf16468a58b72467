// The dialogs' string views: the resolution label's text, and the utility
// descriptions drawn in a window on one line, cut off at their frame.

#include <gtest/gtest.h>

#include "MultiLinesStringView.h"
#include "ResolutionView.h"
#include "WindowTestSupport.h"

TEST(ResolutionView, ReadsTheResolutionInDotsPerInch)
{
	ResolutionView view(BRect(118, 65, 375, 85));
	EXPECT_EQ(view.Name(), nullptr);
	EXPECT_EQ(view.ResizingMode(), (uint32)(B_FOLLOW_LEFT | B_FOLLOW_TOP));
	EXPECT_EQ(view.Flags(), (uint32)B_WILL_DRAW);
	EXPECT_STREQ(view.Text(), "");
	struct Case {
		int x;
		int y;
		const char* text;
	} cases[] = {
		{360, 120, "Resolution: 360 x 120 dpi"},
		{1440, 720, "Resolution: 1440 x 720 dpi"},
		{-1, 0, "Resolution: -1 x 0 dpi"},
	};
	for (const Case& c : cases) {
		view.SetTo(c.x, c.y);
		EXPECT_STREQ(view.Text(), c.text);
	}
}


namespace {

const char kLongText[] = "Use this utility if your print quality declines or the Nozzle "
						 "check indicates clogged nozzles";
const uint32 kPanel = 0xffd8d8d8;

} // namespace


// The description is drawn as a string view draws it: one line, vertically
// centred, ending where the frame ends however long the text is.
TEST(MultiLinesStringView, DrawsALongTextOnOneLineCutOffAtItsFrame)
{
	TestWindow* window = new TestWindow(BRect(0, 0, 399, 99), "Utilities");
	BRect frame(20, 7, 219, 33);
	window->AddChild(
		new MultiLinesStringView(frame, nullptr, kLongText, B_FOLLOW_NONE, B_WILL_DRAW));
	window->AddChild(new BStringView(frame.OffsetByCopy(0, 50), nullptr, kLongText));
	ShowAndWait(window);
	float textWidth = be_plain_font->StringWidth(kLongText);
	ASSERT_GT(textWidth, 2 * frame.Width());

	BRect ink;
	for (int32 y = 0; y < 50; y++) {
		for (int32 x = 0; x < 400; x++) {
			uint32 pixel = PixelAt(window, x, y);
			EXPECT_EQ(pixel, PixelAt(window, x, y + 50)) << x << ", " << y;
			if (pixel != kPanel)
				ink = ink.IsValid() ? ink | BRect(x, y, x, y) : BRect(x, y, x, y);
		}
	}
	font_height metrics;
	be_plain_font->GetHeight(&metrics);
	EXPECT_LE(ink.Height() + 1, ceilf(metrics.ascent + metrics.descent));
	EXPECT_GE(ink.left, frame.left);
	EXPECT_LE(ink.right, frame.right);
	EXPECT_GE(ink.right, frame.right - 4);
	EXPECT_GE(ink.top, frame.top);
	EXPECT_LE(ink.bottom, frame.bottom);
	QuitWindow(window);
}
