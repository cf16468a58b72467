/*
 * Checks the paper and printable rectangles worked out from a paper id, a unit, a style and an
 * orientation, and the table of papers behind them. Rectangles are in points, 72 to the inch, and
 * dots are 360 to the inch, so five dots make a point. Id 0 takes the user's own width and height,
 * while an id outside the table gives a default BRect.
 */
#include <string.h>

#include <gtest/gtest.h>

#include <PaperGeometry.h>

#include "SameRect.h"

namespace {

// cm is the unit of the user's size, 0 for inches and 1 for centimetres. printable holds for the
// given style only, paper for both styles.
struct GeometryCase {
	const char* name;
	int cm;
	int32 id;
	float userWidth;
	float userHeight;
	bool standard;
	bool portrait;
	BRect paper;
	BRect printable;
};

const GeometryCase kCases[] = {
	{"letter standard", 0, 2, 0, 0, true, true, BRect(0, 0, 612, 792), BRect(8, 8, 603, 752)},
	{"letter centered", 0, 2, 0, 0, false, true, BRect(0, 0, 612, 792), BRect(8, 39, 603, 751)},
	{"letter landscape", 0, 2, 0, 0, true, false, BRect(0, 0, 792, 612), BRect(8, 8, 752, 603)},
	// The unit does not change listed sizes.
	{"letter in cm", 1, 2, 0, 0, true, true, BRect(0, 0, 612, 792), BRect(8, 8, 603, 752)},
	{"a4 standard", 0, 5, 0, 0, true, true, BRect(0, 0, 8.3f * 72, 11.7f * 72),
		BRect(8, 8, 586, 801)},
	// 42 / 5 and 2014 / 5 are truncated separately.
	{"a5 standard", 0, 6, 0, 0, true, true, BRect(0, 0, 5.8f * 72, 8.3f * 72),
		BRect(8, 8, 410, 555)},
	{"photo 17 centered equals standard", 0, 17, 0, 0, false, true,
		BRect(0, 0, 4.6f * 72, 6.9f * 72), BRect(8, 8, 313, 457)},
	{"user 5x7 in standard", 0, 0, 5, 7, true, true, BRect(0, 0, 360, 504),
		BRect(8.4f, 8.4f, 351.6f, 433.2f)},
	{"user 5x7 in centered", 0, 0, 5, 7, false, true, BRect(0, 0, 360, 504),
		BRect(8.4f, 39.6f, 351.6f, 464.4f)},
	{"user 5x7 in landscape", 0, 0, 5, 7, true, false, BRect(0, 0, 504, 360),
		BRect(8.4f, 8.4f, 433.2f, 351.6f)},
	// 21 cm is 2974.9998 dots with the system's inch, truncated to 2974;
	// 10 cm is 1416 dots.
	{"user 21x10 cm", 1, 0, 21, 10, true, true, BRect(0, 0, 594.8f, 283.2f),
		BRect(8.4f, 8.4f, 586.4f, 212.4f)},
	{"unknown id", 0, 21, 0, 0, true, true, BRect(), BRect()},
	{"negative id", 0, -1, 0, 0, true, true, BRect(), BRect()},
};

} // namespace

TEST(PaperGeometry, RectanglesForPaperChoices)
{
	for (const GeometryCase& c : kCases) {
		SCOPED_TRACE(c.name);
		EXPECT_TRUE(SameRect(
			c.paper, GetPaperRect(c.cm, c.id, c.userWidth, c.userHeight, c.standard, c.portrait)));
		// The style never changes the paper.
		EXPECT_TRUE(SameRect(
			c.paper, GetPaperRect(c.cm, c.id, c.userWidth, c.userHeight, !c.standard, c.portrait)));
		EXPECT_TRUE(SameRect(c.printable,
			GetPrintRect(c.cm, c.id, c.userWidth, c.userHeight, c.standard, c.portrait)));
	}
}

TEST(PaperGeometry, UserUnitsUseTheSystemInch)
{
	EXPECT_EQ(2974, UserUnitsToDots(1, 21));
	EXPECT_EQ(1416, UserUnitsToDots(1, 10));
	EXPECT_EQ(1800, UserUnitsToDots(0, 5));
	EXPECT_EQ(0, UserUnitsToDots(0, 0));
	// A negative size is converted like any other, not raised to 0.
	EXPECT_EQ(-360, UserUnitsToDots(0, -1));
}

TEST(PaperGeometry, ScreenConversions)
{
	EXPECT_FLOAT_EQ(3.5f, ScreenToInch(1260));
	// 1260 / 360 is 3.5 inches, and 3.5 * 2.5411766 is 8.894118; an inch of 2.54 cm would give
	// 8.89.
	EXPECT_FLOAT_EQ(8.894118f, ScreenToCm(1260));
	EXPECT_FLOAT_EQ(0, ScreenToCm(0));
	EXPECT_EQ(2.5411766f, PaperGeometrySpace::kCmPerInch);
}

TEST(PaperGeometry, TableRowsAreIndexedAndCentredMarginsRepeatStandard)
{
	for (int32 i = 0; i < PaperGeometrySpace::kPageInfoCount; i++) {
		const PageInfo& row = g_support_page_info[i];
		SCOPED_TRACE(row.inchName);
		// A row's id is its index, so moving or inserting rows means renumbering. The two styles
		// must agree on left and width; top and height may differ, as they do for letter.
		EXPECT_EQ(i, row.id);
		EXPECT_EQ(row.standardLeft, row.centeredLeft);
		EXPECT_EQ(row.standardWidth, row.centeredWidth);
	}
	// Names are compared exactly, spacing included.
	EXPECT_STREQ("User-define", g_support_page_info[0].cmName);
	EXPECT_STREQ("Panoramic Photo Paper (8.3x23.4in)", g_support_page_info[20].inchName);
	EXPECT_STREQ("DL Envelope(16.2x11.4cm)", g_support_page_info[10].cmName);
	EXPECT_EQ(8023, g_support_page_info[20].centeredHeight);
	EXPECT_FLOAT_EQ(59.4f, g_support_page_info[20].heightCm);
}
