// The page setup dialog as config_page shows it, with the sample model
// add-on: what it shows for the settings it is given, what "Save",
// "Discard" and the close box leave in them, paper sizes listed and
// user-defined, copies, and the pictures and layout of both tabs and of
// the size dialog.

#include <gtest/gtest.h>

#include <memory>

#include <Bitmap.h>
#include <PaperGeometry.h>
#include <PrintJob.h>
#include <WindowServer.h>

#include "ReferenceImage.h"
#include "SameRect.h"
#include "SettingsExpectations.h"
#include "SetupRun.h"

using namespace JobSettingsSpace;

namespace {

const uint8 kInches = 0;
const uint8 kCentimetres = 1;

BRect
RectOf(const BMessage& settings, const JobSettingsKey& key)
{
	BRect rect;
	EXPECT_EQ(settings.FindRect(key.name, &rect), B_OK) << key.name;
	return rect;
}

// Runs config_page on given with the sample; the result, owned.
std::unique_ptr<BMessage>
ConfigPage(SetupRun& run, uint8 unit, BMessage* given, const std::string& script)
{
	BMessage* result = nullptr;
	ScriptOutcome outcome = run.ConfigPage(SAMPLE_MODEL, unit, given, script, &result);
	EXPECT_EQ(outcome.status, B_OK) << outcome.message.String();
	return std::unique_ptr<BMessage>(result);
}

} // namespace


// Every control at its default, the user-defined item at the minimum size,
// and after "Save" every key the dialog stores, no resolution among them.
// The snapshots of both tabs and of the size dialog are the references of
// the layout.
TEST(PageSetupWindow, EmptySettingsShowTheDefaultsAndSaveEveryKey)
{
	SetupRun run;
	BMessage given;
	std::unique_ptr<BMessage> saved = ConfigPage(run, kInches, &given,
		"wait \"Page Setup\"\n"
		"expect tabview \"Page Format\"\n"
		"expect \"Paper size\" \"A4(8.3x11.7in)\"\n"
		"expect \"Paper feed\" \"Cue Sheet Feeder\"\n"
		"expect Copies 1\n"
		"expect \"Collate copies\" 0\n"
		"expect \"Reverse order\" 0\n"
		"expect \"Rotate 180 degree\" 0\n"
		"expect Portrait 1\n"
		"expect Landscape 0\n"
		"expect Standard 1\n"
		"expect Centered 0\n"
		"expect Revert disabled\n"
		"snapshot page-format.png\n"
		"choose \"Paper size\" \"User-define 3.50x3.50 inch\"\n"
		"wait \"\"\n"
		"expect Width 3.50\n"
		"expect Height 3.50\n"
		"snapshot size-dialog.png\n"
		"click Discard\n"
		"wait \"Page Setup\"\n"
		"expect \"Paper size\" \"A4(8.3x11.7in)\"\n"
		"select tabview Option\n"
		"expect \"Paper type\" \"Plain paper\"\n"
		"expect Color 1\n"
		"expect Monochrome 0\n"
		"expect Quality 1\n"
		// The resolution label, fifth of the tab's controls.
		"expect #5 \"Resolution: 360 x 360 dpi\"\n"
		"snapshot option.png\n"
		"click Save\n");
	ASSERT_NE(saved, nullptr);
	EXPECT_EQ(saved->what, BPrintJob::kJobDone);
	EXPECT_TRUE(given.IsEmpty());
	EXPECT_TRUE(Holds(*saved,
		{
			{kPaperFeeder, 0},
			{kCopies, 1},
			{kCollateOrder, 0},
			{kReverseOrder, 0},
			{kRotate180, 0},
			{kPaperKind, 0},
			{kPrintingColor, 1},
			{kQuality, 1},
			{kInternalScaling, 100},
			{kPaperSize, 5},
			{kUserPaperWidth, 3.5},
			{kUserPaperHeight, 3.5},
			{kPrintableStyle, 1},
			{kOrientation, 0},
			{kScaling, 100},
		}));
	EXPECT_TRUE(SameRect(GetPaperRect(0, 5, 3.5, 3.5, true, true), RectOf(*saved, kPaperRect)));
	EXPECT_TRUE(SameRect(GetPrintRect(0, 5, 3.5, 3.5, true, true), RectOf(*saved, kPrintableRect)));
	EXPECT_EQ(KeysOf(*saved).size(), 17u);
	EXPECT_FALSE(Has(*saved, kXRes));
	EXPECT_FALSE(Has(*saved, kYRes));

	std::unique_ptr<BBitmap> page(ReadSnapshot(run.SnapshotPath("page-format.png")));
	std::unique_ptr<BBitmap> size(ReadSnapshot(run.SnapshotPath("size-dialog.png")));
	std::unique_ptr<BBitmap> option(ReadSnapshot(run.SnapshotPath("option.png")));
	ASSERT_TRUE(page != nullptr && size != nullptr && option != nullptr);
	EXPECT_TRUE(ShowsPicture(*page, kPortraitStandard, PageSetupFrames::PrintStyle()));
	EXPECT_TRUE(ShowsPicture(*page, kNoCollateNormal, PageSetupFrames::PageOrder()));
	EXPECT_TRUE(ShowsPicture(*option, kModeColor, PageSetupFrames::Mode()));
	EXPECT_TRUE(ShowsPicture(*option, kQualityNormal, PageSetupFrames::Quality()));
	ExpectMatchesReference(*page, "page-format", 16);
	ExpectMatchesReference(*option, "option", 16);
	ExpectMatchesReference(*size, "size-dialog", 16);
}


// Loading adds the three order keys and the orientation, whatever ends the
// dialog; "Discard" and the close box end it alike, even for settings that
// came marked as accepted, and config_page then returns nothing.
TEST(PageSetupWindow, DiscardingKeepsOnlyTheKeysLoadingAdds)
{
	struct Case {
		const char* end;
		uint32 givenWhat;
	} cases[] = {
		{"click Discard\n", 0},
		{"close\n", 0},
		{"close\n", BPrintJob::kJobDone},
	};
	for (const Case& c : cases) {
		std::string script = std::string("wait \"Page Setup\"\n") + c.end;
		SetupRun run;
		BMessage settings(c.givenWhat);
		ScriptOutcome outcome = run.Window(SAMPLE_MODEL, kInches, &settings, script);
		EXPECT_EQ(outcome.status, B_OK) << outcome.message.String();
		EXPECT_EQ(settings.what, BPrintJob::kJobRejected) << c.end;
		EXPECT_EQ(KeysOf(settings),
			(std::set<std::string>{
				kCollateOrder.name, kReverseOrder.name, kRotate180.name, kOrientation.name}))
			<< c.end;
		EXPECT_TRUE(Holds(settings,
			{{kCollateOrder, 0}, {kReverseOrder, 0}, {kRotate180, 0}, {kOrientation, 0}}));

		BMessage given(c.givenWhat);
		EXPECT_EQ(ConfigPage(run, kInches, &given, script), nullptr) << c.end;
		EXPECT_TRUE(given.IsEmpty());
		EXPECT_EQ(given.what, c.givenWhat);
	}
}


// Stored lengths outside the add-on's limits are taken to the nearer one,
// in the printer's unit.
TEST(PageSetupWindow, CentimetresTakeStoredUserSizesIntoTheLimits)
{
	SampleLimits cm(kCentimetres);
	SetupRun run;
	BMessage given;
	given.AddFloat(kUserPaperWidth.name, 30);
	given.AddFloat(kUserPaperHeight.name, 1);
	std::unique_ptr<BMessage> saved = ConfigPage(run, kCentimetres, &given,
		"wait \"Page Setup\"\n"
		"expect \"Paper size\" \"A4(21x29.7cm)\"\n"
		"choose \"Paper size\" \"User-define 24.14x8.89 cm\"\n"
		"wait \"\"\n"
		"expect Width 24.14\n"
		"expect Height 8.89\n"
		"click Discard\n"
		"wait \"Page Setup\"\n"
		"click Save\n");
	ASSERT_NE(saved, nullptr);
	EXPECT_TRUE(Holds(*saved,
		{{kPaperSize, 5}, {kUserPaperWidth, cm.maxWidth}, {kUserPaperHeight, cm.minHeight}}));
}


// A listed size is taken as it is chosen; the user-defined one once its
// dialog saves, and a discarded dialog brings back the size marked before.
TEST(PageSetupWindow, PaperSizesListedAndUserDefined)
{
	SetupRun run;
	BMessage given;
	std::unique_ptr<BMessage> legal = ConfigPage(run, kInches, &given,
		"wait \"Page Setup\"\n"
		"choose \"Paper size\" \"Legal(8.5x14in)\"\n"
		"click Save\n");
	ASSERT_NE(legal, nullptr);
	EXPECT_TRUE(Holds(*legal, {{kPaperSize, 1}}));
	EXPECT_TRUE(SameRect(BRect(0, 0, 612, 1008), RectOf(*legal, kPaperRect)));

	std::unique_ptr<BMessage> user = ConfigPage(run, kInches, &given,
		"wait \"Page Setup\"\n"
		"choose \"Paper size\" \"Letter(8.5x11in)\"\n"
		"choose \"Paper size\" \"User-define 3.50x3.50 inch\"\n"
		"wait \"\"\n"
		"type Width 5\n"
		"type Height 7\n"
		"click Save\n"
		"wait \"Page Setup\"\n"
		"expect \"Paper size\" \"User-define 5.00x7.00 inch\"\n"
		"choose \"Paper size\" \"Letter(8.5x11in)\"\n"
		"choose \"Paper size\" \"User-define 5.00x7.00 inch\"\n"
		"wait \"\"\n"
		"expect Width 5.00\n"
		"click Discard\n"
		"wait \"Page Setup\"\n"
		"expect \"Paper size\" \"Letter(8.5x11in)\"\n"
		"choose \"Paper size\" \"User-define 5.00x7.00 inch\"\n"
		"wait \"\"\n"
		"click Save\n"
		"wait \"Page Setup\"\n"
		"click Centered\n"
		"click Save\n");
	ASSERT_NE(user, nullptr);
	EXPECT_TRUE(Holds(*user,
		{{kPaperSize, 0}, {kUserPaperWidth, 5}, {kUserPaperHeight, 7}, {kPrintableStyle, 0}}));
	EXPECT_TRUE(SameRect(BRect(0, 0, 360, 504), RectOf(*user, kPaperRect)));
	EXPECT_TRUE(SameRect(BRect(8.4, 39.6, 351.6, 464.4), RectOf(*user, kPrintableRect)));
}


// Stored copies show within 1 to 99 (0 as it is); what is typed is stored
// as it stands, and committing it first turns one below 1 into 1.
TEST(PageSetupWindow, Copies)
{
	struct Case {
		int32 stored;
		const char* shown;
		const char* input;
		int32 saved;
	} cases[] = {
		{150, "99", "", 99},
		{-4, "1", "", 1},
		{0, "0", "", 0},
		{3, "3", "type Copies 0\n", 0},
		{3, "3", "type Copies 0\nkey Tab\nexpect Copies 1\n", 1},
		{3, "3", "type Copies 12\nkey Tab\n", 12},
	};
	for (const Case& c : cases) {
		SetupRun run;
		BMessage given;
		given.AddInt32(kCopies.name, c.stored);
		std::unique_ptr<BMessage> saved = ConfigPage(run, kInches, &given,
			std::string("wait \"Page Setup\"\nexpect Copies ") + c.shown + "\n" + c.input
				+ "click Save\n");
		ASSERT_NE(saved, nullptr) << c.stored << " " << c.input;
		EXPECT_TRUE(Holds(*saved, {{kCopies, (double)c.saved}})) << c.stored << " " << c.input;
	}
}


// The window that goes while its size dialog is open closes the dialog,
// which answers nothing: the paper size stays as it was.
TEST(PageSetupWindow, ClosesItsSizeDialogWithIt)
{
	struct Case {
		const char* end;
		uint32 what;
	} cases[] = {
		{"click Save\n", BPrintJob::kJobDone},
		{"close\n", BPrintJob::kJobRejected},
	};
	for (const Case& c : cases) {
		SetupRun run;
		BMessage settings;
		ScriptOutcome outcome = run.Window(SAMPLE_MODEL, kInches, &settings,
			std::string("wait \"Page Setup\"\n"
						"choose \"Paper size\" \"User-define 3.50x3.50 inch\"\n"
						"wait \"\"\n"
						"type Width 5\n"
						"wait \"Page Setup\"\n")
				+ c.end);
		EXPECT_EQ(outcome.status, B_OK) << outcome.message.String();
		EXPECT_FALSE(BWindowServer::NewestWindow().IsValid()) << c.end;
		EXPECT_EQ(settings.what, c.what) << c.end;
		if (c.what == BPrintJob::kJobDone) {
			EXPECT_TRUE(Holds(settings, {{kPaperSize, 5}, {kUserPaperWidth, 3.5}}));
		}
	}
}
