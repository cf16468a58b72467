#include <InterfaceDefs.h>

#include "PageOrderView.h"
#include "PagePrintStyleView.h"
#include "PrintingModeView.h"
#include "PrintingQualityView.h"
#include "ViewCanvas.h"

namespace {

typedef ViewCanvas PictureViews;

} // namespace

TEST_F(PictureViews, AreCreatedAsTheDialogsNeedThem)
{
	BView* views[] = {
		new PagePrintStyleView(BRect(2, 2, 120, 120), true, true),
		new PageOrderView(BRect(10, 20, 107, 70), false, false),
		new PrintingQualityView(BRect(10, 30, 78, 98), 2, 0),
		new PrintingModeView(BRect(10, 19, 42, 51), false),
	};
	for (BView* view : views) {
		EXPECT_EQ(view->Name(), nullptr);
		EXPECT_EQ(view->ResizingMode(), (uint32)B_FOLLOW_NONE);
		EXPECT_EQ(view->Flags(), (uint32)B_WILL_DRAW);
		EXPECT_EQ(view->ViewColor(), B_TRANSPARENT_COLOR);
		delete view;
	}
}

// The quality picture follows the slider: one quality shows the best
// picture, two show normal and best, more are spread over all three by
// integer division, and range 3 at value 3 (picture number 3) still shows
// the best without reading past the three pictures.
TEST_F(PictureViews, QualityPictureFollowsRangeAndValue)
{
	struct Case {
		uint8 range;
		uint8 value;
		const SettingPicture* shown;
	} cases[] = {
		{0, 0, &kQualityBest},
		{0, 7, &kQualityBest},
		{1, 0, &kQualityNormal},
		{1, 1, &kQualityBest},
		{2, 0, &kQualityPoor},
		{2, 1, &kQualityNormal},
		{2, 2, &kQualityBest},
		{3, 0, &kQualityPoor},
		{3, 2, &kQualityBest},
		{3, 3, &kQualityBest},
		{4, 0, &kQualityPoor},
		{4, 1, &kQualityPoor},
		{4, 2, &kQualityNormal},
		{4, 3, &kQualityNormal},
		{4, 4, &kQualityBest},
	};
	// The dialogs' frame: 69 pixels square for a 68-pixel picture, which
	// lands on the frame's top-left pixel (the pen at 0.5 rounds down).
	PrintingQualityView* view = new PrintingQualityView(BRect(10, 30, 78, 98), 2, 0);
	for (const Case& c : cases) {
		view->Range(c.range);
		view->Value(c.value);
		EXPECT_EQ(view->Range(), c.range);
		EXPECT_EQ(view->Value(), c.value);
		Paint(view);
		EXPECT_TRUE(Shows(*c.shown, BPoint(10, 30), view->Frame(), kPanel))
			<< "range " << (int)c.range << ", value " << (int)c.value;
	}
}

TEST_F(PictureViews, QualityPictureStartsFromItsConstructorArguments)
{
	Paint(new PrintingQualityView(BRect(0, 0, 99, 79), 4, 2));
	// Centred: (99 - 67) / 2 = 16 across and (79 - 67) / 2 = 6 down.
	EXPECT_TRUE(Shows(kQualityNormal, BPoint(16, 6), BRect(0, 0, 99, 79), kPanel));
}

TEST_F(PictureViews, PrintStylePictureShowsOrientationAndAreaOnWhite)
{
	struct Case {
		bool portrait;
		bool standard;
		const SettingPicture* shown;
	} cases[] = {
		{true, true, &kPortraitStandard},
		{true, false, &kPortraitCentered},
		{false, true, &kLandscapeStandard},
		{false, false, &kLandscapeCentered},
	};
	// A frame with room around the picture: (128 - 114) / 2 = 7 across,
	// (125 - 114) / 2 = 5.5 down, which rounds down.
	BRect frame(2, 3, 130, 128);
	for (const Case& c : cases) {
		BView* painted = new PagePrintStyleView(frame, c.portrait, c.standard);
		Paint(painted);
		EXPECT_TRUE(Shows(*c.shown, BPoint(9, 8), frame, kWhite));
		delete painted;
	}
	PagePrintStyleView* view = new PagePrintStyleView(frame, true, true);
	for (const Case& c : cases) {
		view->SetTo(c.portrait, c.standard);
		Paint(view);
		EXPECT_TRUE(Shows(*c.shown, BPoint(9, 8), frame, kWhite));
	}
}

// Drawn at the origin with no fill: a smaller frame cuts the picture's
// margins off, a larger one keeps what was there.
TEST_F(PictureViews, PageOrderPictureIsDrawnAtTheOriginUnfilled)
{
	struct Case {
		bool collate;
		bool reverse;
		const SettingPicture* shown;
	} cases[] = {
		{true, false, &kCollateNormal},
		{true, true, &kCollateReverse},
		{false, false, &kNoCollateNormal},
		{false, true, &kNoCollateReverse},
	};
	for (BRect frame : {BRect(10, 20, 107, 70), BRect(3, 4, 130, 90)}) {
		PageOrderView* view = new PageOrderView(frame, false, false);
		for (const Case& c : cases) {
			view->SetTo(c.collate, c.reverse);
			Paint(view);
			EXPECT_TRUE(Shows(*c.shown, frame.LeftTop(), frame, kUntouched));
		}
		delete view;
	}
	Paint(new PageOrderView(BRect(10, 20, 107, 70), true, true));
	EXPECT_TRUE(Shows(kCollateReverse, BPoint(10, 20), BRect(10, 20, 107, 70), kUntouched));
}

TEST_F(PictureViews, ModePictureShowsColourOrGreyCan)
{
	BRect frame(10, 19, 42, 51);
	PrintingModeView* view = new PrintingModeView(frame, false);
	EXPECT_FALSE(view->ColorPrinter());
	Paint(view);
	EXPECT_TRUE(Shows(kModeMono, frame.LeftTop(), frame, kPanel));
	view->ColorPrinter(true);
	EXPECT_TRUE(view->ColorPrinter());
	Paint(view);
	EXPECT_TRUE(Shows(kModeColor, frame.LeftTop(), frame, kPanel));
}
