// Where the dialogs open: centred on the main screen, halving toward zero,
// and in the top left corner when the screen's mode cannot be read.

#include <gtest/gtest.h>

#include <Screen.h>
#include <WindowServer.h>

#include <WindowPlacement.h>

#include "SameRect.h"

namespace {

display_mode
Mode(uint16 width, uint16 height)
{
	display_mode mode;
	mode.virtual_width = width;
	mode.virtual_height = height;
	return mode;
}

} // namespace


TEST(WindowPlacement, CentresOnTheMainScreen)
{
	BString error;
	BWindowServer::SetDisplay("headless", &error);
	display_mode mode;
	ASSERT_TRUE(GetScreenInfo(&mode));
	ASSERT_EQ(1024, mode.virtual_width);
	ASSERT_EQ(768, mode.virtual_height);
	EXPECT_TRUE(SameRect(BRect(324, 240, 700, 528), CenterOfScreen(376, 288)));
}


TEST(WindowPlacement, HalvesTowardZeroAndFallsBackToTheTopLeft)
{
	const display_mode xga = Mode(1024, 768);
	const display_mode vga = Mode(640, 480);
	struct Case {
		const char* name;
		const display_mode* mode;
		int width;
		int height;
		BRect frame;
	} cases[] = {
		{"even differences", &xga, 376, 288, BRect(324, 240, 700, 528)},
		{"odd differences halve downward", &xga, 415, 377, BRect(304, 195, 719, 572)},
		{"larger than the screen halves toward zero", &vga, 643, 483, BRect(-1, -1, 642, 482)},
		{"unreadable mode", nullptr, 200, 115, BRect(0, 0, 200, 115)},
	};
	for (const Case& c : cases)
		EXPECT_TRUE(SameRect(c.frame, CenterOfMode(c.mode, c.width, c.height))) << c.name;
}
