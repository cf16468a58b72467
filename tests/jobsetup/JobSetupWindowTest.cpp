// The job setup dialog as config_job shows it, with the sample model
// add-on: page ranges, copies, the keys loading adds, the three closing
// buttons and the close box, the media and quality with the resolution they
// store, and the pictures of the "Print" and "Options" tabs.

#include <gtest/gtest.h>

#include <memory>

#include <Bitmap.h>
#include <PrintJob.h>

#include "JobSetupRun.h"
#include "SettingsExpectations.h"

using namespace JobSettingsSpace;

namespace {

const int32 kLastOfAll = INT32_MAX;

// Runs the dialog on given, plays input once it shows, and presses
// "Print"; the settings it returned, which must be some. snapshot, when
// given, is the run's snapshot of the window before "Print".
std::unique_ptr<BMessage>
PrintWith(BMessage* given, const std::string& input, std::unique_ptr<BBitmap>* snapshot = nullptr)
{
	SetupRun run;
	std::string shot = snapshot != nullptr ? "snapshot shown.png\n" : "";
	std::unique_ptr<BMessage> printed =
		ConfigJob(run, SAMPLE_MODEL, given, "wait Desk\n" + input + shot + "click Print\n");
	EXPECT_NE(printed, nullptr) << input;
	if (printed == nullptr)
		printed.reset(new BMessage);
	if (snapshot != nullptr)
		snapshot->reset(ReadSnapshot(run.SnapshotPath("shown.png")));
	return printed;
}

} // namespace


// What the fields show for the stored range, and what "Print" stores for
// what they show or what was typed: every page as 1 to 2147483647, an
// empty field as its end of that range, a typed range as it stands. The
// first page field, without a label, is the tab's fourth control.
TEST(JobSetupWindow, PageRanges)
{
	struct Case {
		int32 first; // 0: no "first_page"
		int32 last; // 0: no "last_page"
		const char* script;
		int32 storedFirst;
		int32 storedLast;
	} cases[] = {
		{0, 0,
			"expect \"All pages\" 1\nexpect #4 \"\"\nexpect To \"\"\n"
			"expect #4 disabled\nexpect To disabled\n",
			1, kLastOfAll},
		{1, 5,
			"expect Page 1\nexpect #4 1\nexpect To 5\nexpect #4 enabled\n"
			"expect To enabled\n",
			1, 5},
		{3, 0, "expect Page 1\nexpect #4 3\nexpect To \"\"\n", 3, kLastOfAll},
		{-2, 7, "expect Page 1\nexpect #4 1\nexpect To 7\n", 1, 7},
		{0, 9, "expect #4 1\nexpect To 9\n", 1, 9},
		{1, kLastOfAll, "expect \"All pages\" 1\n", 1, kLastOfAll},
		{0, 0, "click Page\nexpect #4 enabled\n", 1, kLastOfAll},
		{0, 0, "click Page\ntype #4 9\ntype To 3\n", 9, 3},
		{0, 0, "click Page\ntype #4 0\n", 0, kLastOfAll},
		{2, 4, "click \"All pages\"\nexpect #4 disabled\nexpect #4 2\n", 1, kLastOfAll},
	};
	for (const Case& c : cases) {
		BMessage given;
		if (c.first != 0)
			given.AddInt32(kFirstPage.name, c.first);
		if (c.last != 0)
			given.AddInt32(kLastPage.name, c.last);
		std::unique_ptr<BMessage> printed = PrintWith(&given, c.script);
		EXPECT_TRUE(Holds(
			*printed, {{kFirstPage, (double)c.storedFirst}, {kLastPage, (double)c.storedLast}}))
			<< c.first << " " << c.last << " " << c.script;
	}
}


// Stored copies show within 0 to 99; a committed field below 1 becomes 1,
// and what is stored without committing is taken as typed, an empty field
// as 1.
TEST(JobSetupWindow, Copies)
{
	struct Case {
		int32 stored; // -100: no "internal_copies"
		const char* shown;
		const char* input;
		int32 saved;
	} cases[] = {
		{-100, "1", "", 1},
		{150, "99", "", 99},
		{-4, "1", "", 1},
		{0, "0", "", 0},
		{3, "3", "type Copies 0\nkey Tab\nexpect Copies 1\n", 1},
		{3, "3", "type Copies \"\"\nkey Tab\nexpect Copies 1\n", 1},
		{3, "3", "type Copies 0\n", 0},
		{3, "3", "type Copies \"\"\n", 1},
		{3, "3", "type Copies 12\nkey Tab\nexpect Copies 12\n", 12},
	};
	for (const Case& c : cases) {
		BMessage given;
		if (c.stored != -100)
			given.AddInt32(kCopies.name, c.stored);
		std::unique_ptr<BMessage> printed =
			PrintWith(&given, std::string("expect Copies ") + c.shown + "\n" + c.input);
		EXPECT_TRUE(Holds(*printed, {{kCopies, (double)c.saved}})) << c.stored << " " << c.input;
	}
}


// Loading adds the two order keys and the orientation when they are
// missing; "Print" and "Preview" mark the copy accepted and return every
// key they store, with the preview flag; the picture shows the stored
// orientation and printable style, and an orientation other than 0 and 1
// is shown as portrait and kept.
TEST(JobSetupWindow, PrintAndPreviewReturnTheirKeysAndShowTheOrientation)
{
	struct Case {
		const char* button;
		int32 orientation; // -100: no "internal_orientation"
		int32 printableStyle; // -1: no "internal_printable_style"
		const SettingPicture* picture;
		int32 returnedOrientation;
		bool preview;
	} cases[] = {
		{"Print", -100, -1, &kPortraitStandard, 0, false},
		{"Preview", -100, -1, &kPortraitStandard, 0, true},
		{"Print", 2, 1, &kPortraitStandard, 2, false},
		{"Print", -3, 0, &kPortraitCentered, -3, false},
		{"Preview", 1, 0, &kLandscapeCentered, 1, true},
		{"Print", 1, 1, &kLandscapeStandard, 1, false},
	};
	for (const Case& c : cases) {
		BMessage given(BPrintJob::kJobRejected);
		if (c.orientation != -100)
			given.AddInt32(kOrientation.name, c.orientation);
		if (c.printableStyle >= 0)
			given.AddBool(kPrintableStyle.name, c.printableStyle != 0);
		given.AddBool(kPreview.name, !c.preview);
		BMessage before(given);
		SetupRun run;
		std::unique_ptr<BMessage> accepted = ConfigJob(run, SAMPLE_MODEL, &given,
			std::string("wait Desk\nsnapshot print.png\nclick ") + c.button + "\n");
		ASSERT_NE(accepted, nullptr) << c.button << " " << c.orientation;
		EXPECT_EQ(accepted->what, BPrintJob::kJobDone);
		EXPECT_TRUE(Holds(*accepted,
			{{kCollateOrder, 0}, {kReverseOrder, 0}, {kOrientation, (double)c.returnedOrientation},
				{kPreview, (double)c.preview}, {kFirstPage, 1}, {kLastPage, kLastOfAll},
				{kCopies, 1}, {kPaperKind, 0}, {kPrintingColor, 1}, {kQuality, 1}, {kXRes, 360},
				{kYRes, 360}}))
			<< c.button << " " << c.orientation;
		std::set<std::string> keys = {kFirstPage.name, kLastPage.name, kCopies.name,
			kCollateOrder.name, kReverseOrder.name, kOrientation.name, kPaperKind.name,
			kPrintingColor.name, kQuality.name, kXRes.name, kYRes.name, kPreview.name};
		if (c.printableStyle >= 0)
			keys.insert(kPrintableStyle.name);
		EXPECT_EQ(KeysOf(*accepted), keys);
		EXPECT_TRUE(SameMessage(given, before)) << "the given settings changed";

		std::unique_ptr<BBitmap> shown(ReadSnapshot(run.SnapshotPath("print.png")));
		ASSERT_NE(shown, nullptr);
		EXPECT_TRUE(ShowsPicture(*shown, *c.picture, JobSetupFrames::PrintStyle()))
			<< c.orientation << " " << c.printableStyle;
	}
}


// "Discard" and the close box: config_job returns nothing, whatever the
// given settings were marked, and leaves them as they were.
TEST(JobSetupWindow, DiscardingReturnsNothing)
{
	struct Case {
		const char* end;
		uint32 givenWhat;
	} cases[] = {
		{"click Discard\n", 0},
		{"click Discard\n", BPrintJob::kJobDone},
		{"close\n", 0},
		{"close\n", BPrintJob::kJobDone},
	};
	for (const Case& c : cases) {
		BMessage given(c.givenWhat);
		given.AddInt32(kCopies.name, 4);
		BMessage before(given);
		SetupRun run;
		EXPECT_EQ(
			ConfigJob(run, SAMPLE_MODEL, &given, std::string("wait Desk\ntype Copies 7\n") + c.end),
			nullptr)
			<< c.end;
		EXPECT_EQ(given.what, c.givenWhat);
		EXPECT_TRUE(SameMessage(given, before)) << c.end;
	}
}


// The page order picture follows the two check boxes, which "Print"
// stores.
TEST(JobSetupWindow, PageOrderFollowsCollationAndReverse)
{
	struct Case {
		bool collate;
		bool reverse;
		const char* input;
		const SettingPicture* picture;
		bool storedCollate;
		bool storedReverse;
	} cases[] = {
		{false, false, "", &kNoCollateNormal, false, false},
		{true, true, "", &kCollateReverse, true, true},
		{false, false, "click \"Collate copies\"\n", &kCollateNormal, true, false},
		{true, false, "click \"Reverse order\"\n", &kCollateReverse, true, true},
		{true, true, "click \"Collate copies\"\n", &kNoCollateReverse, false, true},
	};
	for (const Case& c : cases) {
		BMessage given;
		given.AddBool(kCollateOrder.name, c.collate);
		given.AddBool(kReverseOrder.name, c.reverse);
		std::unique_ptr<BBitmap> shown;
		std::unique_ptr<BMessage> printed = PrintWith(&given, c.input, &shown);
		EXPECT_TRUE(Holds(*printed,
			{{kCollateOrder, (double)c.storedCollate}, {kReverseOrder, (double)c.storedReverse}}))
			<< c.input;
		ASSERT_NE(shown, nullptr);
		EXPECT_TRUE(ShowsPicture(*shown, *c.picture, JobSetupFrames::PageOrder())) << c.input;
	}
}


// The media and quality choices as the page setup dialog makes them, here
// with the resolution of the chosen quality row stored too.
TEST(JobSetupWindow, MediaAndQualityStoreTheirResolution)
{
	struct Case {
		const char* input;
		const char* resolution;
		const SettingPicture* quality;
		const SettingPicture* mode;
		int32 kind;
		bool colour;
		int32 position;
		int32 xres;
		int32 yres;
	} cases[] = {
		{"", "360 x 360", &kQualityNormal, &kModeColor, 0, true, 1, 360, 360},
		{"choose \"Paper type\" \"Photo paper\"\nslide Quality 2\n", "1440 x 720", &kQualityBest,
			&kModeColor, 4, true, 2, 1440, 720},
		{"choose \"Paper type\" \"Photo Quality Glossy film paper\"\n", "1440 x 720", &kQualityBest,
			&kModeColor, 5, true, 1, 1440, 720},
		{"click Monochrome\n", "480 x 240", &kQualityNormal, &kModeMono, 0, false, 1, 480, 240},
		{"click Monochrome\nslide Quality 0\n", "360 x 120", &kQualityPoor, &kModeMono, 0, false, 0,
			360, 120},
	};
	for (const Case& c : cases) {
		BMessage given;
		std::unique_ptr<BBitmap> shown;
		std::unique_ptr<BMessage> printed = PrintWith(&given,
			std::string("select tabview Options\n") + c.input
				+ "expect #5 \"Resolution: " + c.resolution + " dpi\"\n",
			&shown);
		EXPECT_TRUE(Holds(*printed,
			{{kPaperKind, (double)c.kind}, {kPrintingColor, (double)c.colour},
				{kQuality, (double)c.position}, {kXRes, (double)c.xres}, {kYRes, (double)c.yres}}))
			<< c.input;
		ASSERT_NE(shown, nullptr);
		EXPECT_TRUE(ShowsPicture(*shown, *c.quality, JobSetupFrames::Quality())) << c.input;
		EXPECT_TRUE(ShowsPicture(*shown, *c.mode, JobSetupFrames::Mode())) << c.input;
	}
}


// Stored choices load as on the page setup side: a stored position valid
// for its medium is kept, and its row's resolution is what "Print" stores.
TEST(JobSetupWindow, StoredQualityIsKeptWhereTheMediumOffersIt)
{
	struct Case {
		int32 kind;
		int32 quality;
		int32 position;
		int32 xres;
		int32 yres;
	} cases[] = {
		{4, 2, 2, 1440, 720},
		{1, 2, 0, 360, 360},
		{0, -1, 1, 360, 360},
		{9, 0, 0, 360, 120},
	};
	for (const Case& c : cases) {
		BMessage given;
		given.AddInt32(kPaperKind.name, c.kind);
		given.AddInt32(kQuality.name, c.quality);
		std::unique_ptr<BMessage> printed = PrintWith(&given, "");
		EXPECT_TRUE(Holds(*printed,
			{{kQuality, (double)c.position}, {kXRes, (double)c.xres}, {kYRes, (double)c.yres}}))
			<< c.kind << " " << c.quality;
	}
}
