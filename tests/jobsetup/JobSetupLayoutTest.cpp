// The job setup window's layout: the three tabs as the sample's dialog
// shows them, compared with their reference images, the pictures in their
// frames, the utilities' descriptions on one line each and cut off at
// their frames, and the "Utilities" tab's columns, which come from the
// fonts and the number of inks.

#include <gtest/gtest.h>

#include <math.h>

#include <memory>

#include <Bitmap.h>
#include <Button.h>
#include <Font.h>
#include <TabView.h>

#include "BitmapPixels.h"
#include "InkLevelView.h"
#include "JobSetupRun.h"
#include "JobSetupWindow.h"
#include "PrinterAddon.h"
#include "PrinterInfo.h"
#include "ReferenceImage.h"

namespace {

const uint32 kPanel = 0xffd8d8d8;

// The frame of what is drawn in area other than the panel's grey.
BRect
InkIn(const BBitmap& snapshot, BRect area)
{
	BRect ink;
	for (int32 y = (int32)area.top; y <= (int32)area.bottom; y++) {
		for (int32 x = (int32)area.left; x <= (int32)area.right; x++) {
			if (OpaquePixelAt(&snapshot, x, y) != kPanel)
				ink = ink.IsValid() ? ink | BRect(x, y, x, y) : BRect(x, y, x, y);
		}
	}
	return ink;
}

// The right edge of the utility buttons: the widest label and margins.
float
UtilityRight()
{
	return 20 + be_plain_font->StringWidth("  ") + be_plain_font->StringWidth("Change Cartridge");
}

} // namespace


TEST(JobSetupLayout, TheThreeTabsMatchTheirReferences)
{
	SetupRun run;
	BMessage given;
	std::unique_ptr<BMessage> printed = ConfigJob(run, SAMPLE_MODEL, &given,
		"wait Desk\n"
		"expect tabview Print\n"
		"snapshot print.png\n"
		"select tabview Options\n"
		"snapshot options.png\n"
		"select tabview Utilities\n"
		"click \"Update Ink level\"\n"
		"snapshot utilities.png\n"
		"click Print\n");
	ASSERT_NE(printed, nullptr);
	std::unique_ptr<BBitmap> print(ReadSnapshot(run.SnapshotPath("print.png")));
	std::unique_ptr<BBitmap> options(ReadSnapshot(run.SnapshotPath("options.png")));
	std::unique_ptr<BBitmap> utilities(ReadSnapshot(run.SnapshotPath("utilities.png")));
	ASSERT_TRUE(print != nullptr && options != nullptr && utilities != nullptr);
	EXPECT_EQ(print->Bounds(), BRect(0, 0, 376, 288));
	EXPECT_TRUE(ShowsPicture(*print, kPortraitStandard, JobSetupFrames::PrintStyle()));
	EXPECT_TRUE(ShowsPicture(*print, kNoCollateNormal, JobSetupFrames::PageOrder()));
	EXPECT_TRUE(ShowsPicture(*options, kModeColor, JobSetupFrames::Mode()));
	EXPECT_TRUE(ShowsPicture(*options, kQualityNormal, JobSetupFrames::Quality()));
	ExpectMatchesReference(*print, "print", 16);
	ExpectMatchesReference(*options, "options", 16);
	ExpectMatchesReference(*utilities, "utilities", 16);

	// Each description is one line of text, longer than its frame, which
	// cuts it off at its right edge.
	BTabView probe(BRect(0, 0, 100, 100), "probe");
	font_height metrics;
	be_plain_font->GetHeight(&metrics);
	for (int32 row = 0; row < 3; row++) {
		BRect frame = BRect(UtilityRight() + 10, 7 + 38 * row, 355, 33 + 38 * row)
						  .OffsetByCopy(6, 6 + probe.TabHeight());
		// A fractional edge covers the pixel it lies in.
		frame.left = floorf(frame.left);
		BRect ink = InkIn(*utilities, frame.InsetByCopy(-4, -3));
		SCOPED_TRACE(row);
		ASSERT_TRUE(ink.IsValid());
		EXPECT_LE(ink.Height() + 1, ceilf(metrics.ascent + metrics.descent));
		EXPECT_GE(ink.left, frame.left);
		EXPECT_LE(ink.right, frame.right);
		EXPECT_GE(ink.right, frame.right - 4);
		EXPECT_GE(ink.top, frame.top);
		EXPECT_LE(ink.bottom, frame.bottom);
	}
}


// The utility buttons end where the widest label ends with its margins,
// their descriptions 10 to the right; the ink view is as wide as its inks,
// and the status line and the update button start 10 right of it, the
// button as wide as its bold label with margins.
TEST(JobSetupLayout, UtilityColumnsComeFromTheFontsAndTheInks)
{
	PrinterAddon addon;
	ASSERT_EQ(addon.LoadAddon(SAMPLE_MODEL), B_OK);
	PrinterInfo info;
	BMessage settings;
	JobSetupWindow* window = new JobSetupWindow("Desk", &addon, &info, &settings);
	window->Lock();
	BView* update = window->FindView("Update Ink level");
	BView* box = update->Parent();
	BView* tab = box->Parent();
	float right = UtilityRight();
	const char* labels[] = {"Nozzle Check", "Head Clean", "Change Cartridge"};
	for (int32 row = 0; row < 3; row++) {
		BButton* button = dynamic_cast<BButton*>(tab->ChildAt(2 * row));
		ASSERT_NE(button, nullptr) << row;
		EXPECT_STREQ(button->Label(), labels[row]);
		EXPECT_EQ(button->Frame(), BRect(10, 10 + 38 * row, right, 30 + 38 * row));
		EXPECT_EQ(tab->ChildAt(2 * row + 1)->Frame(),
			BRect(right + 10, 7 + 38 * row, 355, 33 + 38 * row));
	}
	EXPECT_STREQ(box->Name(), "Ink Level");
	BView* inks = box->ChildAt(0);
	ASSERT_NE(dynamic_cast<InkLevelView*>(inks), nullptr);
	EXPECT_EQ(inks->Frame(), BRect(10, 15, 85, box->Bounds().Height() - 10));
	EXPECT_EQ(box->ChildAt(1)->Frame(), BRect(95, 15, box->Bounds().Width() - 10, 35));
	EXPECT_EQ(update->Frame(),
		BRect(95, 40, 95 + be_bold_font->StringWidth("Update Ink level") + 10, 60));
	window->Quit();
}
