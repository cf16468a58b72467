// The job setup dialog's "Utilities" tab: the printer utilities and the ink
// levels of the sample model add-on, and of small ones for what the sample
// cannot show (levels that cannot be read, levels other than full, no
// utilities, colours without levels), checked on the status line, the
// buttons, the calls the add-on saw and the gauges in the snapshots.

#include <gtest/gtest.h>

#include <math.h>

#include <memory>

#include <Bitmap.h>
#include <image.h>

#include "BitmapPixels.h"
#include "JobSetupRun.h"

namespace {

const uint32 kBackground = 0xffd8d8d8;
// The colour of an ink no add-on has filled in.
const uint32 kUnfilled = 0xff777477;
const uint32 kRed = 0xffff0000;
const uint32 kYellow = 0xffffff00;
const uint32 kBlue = 0xff0000ff;
const uint32 kBlack = 0xff000000;
// The status line is the tab's eighth control: after the tab view, three
// buttons and their descriptions.
const char kStatusLine[] = "#8";

// The ink view of four inks as a snapshot shows it: each ink's gauge, 10
// wide from 7 + 17 i, from 7 down to 14 above the view's bottom, and its
// swatch from 12 to 7 above the bottom, each inside a one-pixel frame.
class InkViewShot {
public:
	InkViewShot(const BBitmap& snapshot, BRect frame) :
		fSnapshot(snapshot),
		fLeft((int32)frame.left),
		fTop((int32)frame.top),
		fHeight((int32)frame.Height())
	{
	}

	// The rows of the gauge's inside that show colour, counted from the
	// bottom; -1 when a pixel shows something else than colour or the
	// background, or colour lies above the background.
	int32 FilledRows(int32 ink, uint32 colour) const
	{
		int32 filled = 0;
		for (int32 y = fHeight - 15; y >= 8; y--) {
			bool row = Pixel(ink, 1, y) == colour;
			for (int32 x = 1; x <= 9; x++) {
				uint32 pixel = Pixel(ink, x, y);
				if ((pixel == colour) != row || (!row && pixel != kBackground))
					return -1;
			}
			if (row && filled != fHeight - 15 - y)
				return -1;
			filled += row ? 1 : 0;
		}
		return filled;
	}

	// The rows a level fills: from the top the floating-point level gives,
	// as a fill's top is taken, down to the bottom; none for exactly 0.
	int32 RowsFor(float level) const
	{
		if (level == 0)
			return 0;
		int32 h = fHeight - 23;
		float top = 8 + h - level * h;
		return fHeight - 15 - (int32)floorf(top) + 1;
	}

	bool SwatchIs(int32 ink, uint32 colour) const
	{
		for (int32 y = fHeight - 11; y <= fHeight - 8; y++) {
			for (int32 x = 1; x <= 9; x++) {
				if (Pixel(ink, x, y) != colour)
					return false;
			}
		}
		return true;
	}

private:
	// x from the gauge's left, y from the view's top.
	uint32 Pixel(int32 ink, int32 x, int32 y) const
	{
		return OpaquePixelAt(&fSnapshot, fLeft + 7 + 17 * ink + x, fTop + y);
	}

	const BBitmap& fSnapshot;
	int32 fLeft;
	int32 fTop;
	int32 fHeight;
};

// What a test model add-on's functions were called for, read from the
// image config_job loads too.
struct JobTestCalls {
	int32 inkinfo;
	int32 inklevel;
	int32 utilities;
};

class ModelCalls {
public:
	explicit ModelCalls(const char* model) :
		fImage(load_add_on(model))
	{
		EXPECT_GE(fImage, 0) << model;
		void* calls = nullptr;
		if (fImage >= 0
			&& get_image_symbol(fImage, "job_test_calls", B_SYMBOL_TYPE_DATA, &calls) == B_OK)
			fCalls = static_cast<JobTestCalls*>(calls);
		EXPECT_NE(fCalls, nullptr) << model;
		if (fCalls != nullptr)
			*fCalls = {};
	}
	~ModelCalls()
	{
		if (fImage >= 0)
			unload_add_on(fImage);
	}
	JobTestCalls Calls() const { return fCalls != nullptr ? *fCalls : JobTestCalls{-1, -1, -1}; }

private:
	image_id fImage;
	JobTestCalls* fCalls = nullptr;
};

std::string
ExpectStatus(const char* status)
{
	return std::string("expect ") + kStatusLine + " \"" + status + "\"\n";
}

} // namespace


// The sample's four colours show as the window first shows, with empty
// gauges and "Status: Ready"; an update fills them and says so with the
// other spelling; each utility shows its alert while the dialog waits.
TEST(Utilities, TheSampleShowsItsInksAndRunsItsUtilities)
{
	SetupRun run;
	BMessage given;
	std::unique_ptr<BMessage> printed = ConfigJob(run, SAMPLE_MODEL, &given,
		"wait Desk\n"
		"select tabview Utilities\n"
			+ ExpectStatus("Status: Ready")
			+ "expect \"Update Ink level\" enabled\n"
			  "snapshot first.png\n"
			  "click \"Update Ink level\"\n"
			+ ExpectStatus("Status : Ready")
			+ "snapshot updated.png\n"
			  "click \"Nozzle Check\"\nwait nozzlecheck\nclick OK\nwait Desk\n"
			  "click \"Head Clean\"\nwait headclean\nclick OK\nwait Desk\n"
			  "click \"Change Cartridge\"\nwait \"change cartridge\"\nclick OK\nwait Desk\n"
			  "click Print\n");
	ASSERT_NE(printed, nullptr);

	std::unique_ptr<BBitmap> first(ReadSnapshot(run.SnapshotPath("first.png")));
	std::unique_ptr<BBitmap> updated(ReadSnapshot(run.SnapshotPath("updated.png")));
	ASSERT_TRUE(first != nullptr && updated != nullptr);
	InkViewShot before(*first, JobSetupFrames::InkView(4));
	InkViewShot after(*updated, JobSetupFrames::InkView(4));
	const uint32 colours[] = {kRed, kYellow, kBlue, kBlack};
	for (int32 ink = 0; ink < 4; ink++) {
		EXPECT_TRUE(before.SwatchIs(ink, colours[ink])) << ink;
		EXPECT_EQ(before.FilledRows(ink, colours[ink]), 0) << ink;
		EXPECT_TRUE(after.SwatchIs(ink, colours[ink])) << ink;
		EXPECT_EQ(after.FilledRows(ink, colours[ink]), after.RowsFor(1)) << ink;
	}
}


// What the status line, the buttons and the gauges show, and which
// functions were called, for add-ons whose levels cannot be read, that
// have other levels, no utilities, or colours without levels. Every
// button is clicked once; a disabled one does nothing.
TEST(Utilities, StatusButtonsAndGaugesFollowTheAddon)
{
	const float kLevels[] = {1.0f, 0.0f, 0.25f, 1e-6f};
	struct Case {
		const char* model;
		const char* status;
		const char* updated;
		bool utilities;
		bool levels;
		bool colours;
		JobTestCalls calls;
	} cases[] = {
		{JOB_MODEL_LEVELS, "Status: Ready", "Status : Ready", true, true, true, {1, 1, 3}},
		{JOB_MODEL_UNREACHABLE, "Status: Ready", "Status : Unable to communicate to the printer",
			true, false, true, {1, 1, 3}},
		{JOB_MODEL_BUSY, "Status: Ready", "Status : Printer is currently busy", true, false, true,
			{1, 1, 3}},
		{JOB_MODEL_NO_INKLEVEL, "Status: Ready", "Status : Unable to communicate to the printer",
			true, false, true, {1, 0, 3}},
		{JOB_MODEL_NO_UTILITIES, "Status: Not Available", "Status: Not Available", false, false,
			false, {0, 0, 0}},
	};
	const uint32 colours[] = {0xff00a000, 0xffc800c8, 0xff0000a0, 0xffa05000};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.model);
		ModelCalls calls(c.model);
		std::string state = c.utilities ? "enabled" : "disabled";
		SetupRun run;
		BMessage given;
		std::string script = "wait Desk\nselect tabview Utilities\n" + ExpectStatus(c.status);
		for (const char* button : {"Nozzle Check", "Head Clean", "Change Cartridge"})
			script += std::string("expect \"") + button + "\" " + state + "\n";
		script += std::string("expect \"Update Ink level\" ")
			+ (c.calls.inkinfo > 0 ? "enabled" : "disabled") + "\n";
		script += "click \"Nozzle Check\"\nclick \"Head Clean\"\nclick \"Change Cartridge\"\n"
				  "click \"Update Ink level\"\n";
		script += ExpectStatus(c.updated) + "snapshot updated.png\nclick Print\n";
		std::unique_ptr<BMessage> printed = ConfigJob(run, c.model, &given, script);
		ASSERT_NE(printed, nullptr);
		JobTestCalls seen = calls.Calls();
		EXPECT_EQ(seen.inkinfo, c.calls.inkinfo);
		EXPECT_EQ(seen.inklevel, c.calls.inklevel);
		EXPECT_EQ(seen.utilities, c.calls.utilities);

		std::unique_ptr<BBitmap> updated(ReadSnapshot(run.SnapshotPath("updated.png")));
		ASSERT_NE(updated, nullptr);
		InkViewShot shot(*updated, JobSetupFrames::InkView(4));
		for (int32 ink = 0; ink < 4; ink++) {
			uint32 colour = c.colours ? colours[ink] : kUnfilled;
			EXPECT_TRUE(shot.SwatchIs(ink, colour)) << ink;
			EXPECT_EQ(shot.FilledRows(ink, colour), c.levels ? shot.RowsFor(kLevels[ink]) : 0)
				<< ink;
		}
	}
}
