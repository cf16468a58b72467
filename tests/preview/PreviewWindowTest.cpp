// The print preview window worked by the scripted user while Go() blocks
// the test's thread, as take_job's: stepping through the pages, the sheet's
// size in either unit, the three zoom controls keeping in step with each
// other and with the page shown, and the ways the preview ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <Bitmap.h>
#include <Messenger.h>
#include <PngCodec.h>
#include <Screen.h>
#include <ScriptedUser.h>

#include <PreviewWindow.h>

#include "PreviewTestSupport.h"

namespace {

const rgb_color kPageColors[] = {
	{200, 20, 20, 255},
	{20, 160, 40, 255},
	{10, 30, 220, 255},
};
const uint32 kGrey = 0xff808080;

// Letter's Standard printable area is 595 x 744 points.
const float kSlotWidth = 595;
const float kSlotHeight = 744;

// Points of the window (600 x 738 on the 1024 x 768 headless screen) that
// show the page: the first at 100% and at 25%, the second at 100% only,
// the page at 25% being 153 pixels wide in the middle of the view.
const BPoint kPageCentre(300, 400);
const BPoint kPageLeft(100, 400);

uint32
Word(rgb_color c)
{
	return (uint32)c.alpha << 24 | (uint32)c.red << 16 | (uint32)c.green << 8 | c.blue;
}

// Letter pages whose printable areas are filled each with its own colour.
PreviewJobValues
ColouredPages(int32 pages, bool landscape = false)
{
	PreviewJobValues values;
	values.settings = LetterJob(landscape);
	values.pages = pages;
	for (int32 i = 0; i < pages; i++) {
		values.records.push_back({BRect(0, kSlotHeight * i, kSlotWidth, kSlotHeight * (i + 1)),
			{{BRect(0, 0, kSlotWidth, kSlotHeight), kPageColors[i % 3]}}});
	}
	return values;
}

struct PreviewRun {
	bool print = false;
	// The window was gone when Go() returned.
	bool gone = false;
	status_t script = B_ERROR;
	BString message;
};

class PreviewWindowTest : public ::testing::Test {
protected:
	// Plays script (after a wait for the window) while Go(inches) shows the
	// preview of the job; the script's snapshots go to the test's folder.
	PreviewRun Run(const PreviewJobValues& job, bool inches, const std::string& script)
	{
		PreviewRun run;
		SpoolFile* spool = fJobs.Make(job);
		if (spool == nullptr) {
			ADD_FAILURE() << "the job cannot be spooled or parsed";
			return run;
		}
		std::string path = fFolder.MakeFile("script", "wait \"Print Preview\"\n" + script);
		BString error;
		EXPECT_EQ(BScriptedUser::Start(path.c_str(), fFolder.Path().c_str(), &error), B_OK)
			<< error.String();
		PreviewWindow* window = new PreviewWindow(spool);
		BMessenger messenger(window);
		run.print = window->Go(inches);
		run.gone = !messenger.IsValid();
		run.script = BScriptedUser::Stop(&run.message);
		return run;
	}

	// The pixel at where in a snapshot the script took.
	uint32 ShotPixel(const char* file, BPoint where)
	{
		std::string error;
		std::unique_ptr<BBitmap> shot(
			BPngCodec::Read((fFolder / file).c_str(), BPngCodec::kMaxPixels, &error));
		if (shot == nullptr) {
			ADD_FAILURE() << file << ": " << error;
			return 0;
		}
		return WordAt(shot.get(), (int32)where.x, (int32)where.y);
	}

	PreviewJobs fJobs;
	TempFolder fFolder{"preview-window"};
};

} // namespace


// Near the screen's top left corner, as high as the screen allows and as
// wide as the screen less 10 pixels at the most. A window that never ran
// goes at once.
TEST_F(PreviewWindowTest, TheWindowTakesItsSizeFromTheScreen)
{
	SpoolFile* spool = fJobs.Make(ColouredPages(1));
	ASSERT_NE(spool, nullptr);
	BRect screen = BScreen().Frame();
	float height = screen.Height() + 1 - 30;
	PreviewWindow* window = new PreviewWindow(spool);
	window->Lock();
	EXPECT_EQ(window->Frame(), BRect(5, 25, 605, 25 + height));
	float minWidth, maxWidth, minHeight, maxHeight;
	window->GetSizeLimits(&minWidth, &maxWidth, &minHeight, &maxHeight);
	EXPECT_EQ(minWidth, 600);
	EXPECT_EQ(maxWidth, screen.Width() + 1 - 10);
	EXPECT_EQ(minHeight, 400);
	EXPECT_EQ(maxHeight, height);
	window->Quit();
}


TEST_F(PreviewWindowTest, PagesStepForwardAndBack)
{
	PreviewRun run = Run(ColouredPages(3), true,
		"expect Page: \"Page: 1 of 3\"\n"
		"expect < disabled\n"
		"expect > enabled\n"
		"snapshot page1.png\n"
		"click >\n"
		"expect < enabled\n"
		"click >\n"
		"expect Page: \"Page: 3 of 3\"\n"
		"expect > disabled\n"
		"snapshot page3.png\n"
		"click <\n"
		"expect Page: \"Page: 2 of 3\"\n"
		"expect > enabled\n"
		"snapshot page2.png\n"
		"click Cancel\n");
	EXPECT_EQ(run.script, B_OK) << run.message.String();
	EXPECT_FALSE(run.print);
	const char* shots[] = {"page1.png", "page2.png", "page3.png"};
	for (int i = 0; i < 3; i++) {
		EXPECT_EQ(ShotPixel(shots[i], kPageCentre), Word(kPageColors[i])) << shots[i];
		EXPECT_EQ(ShotPixel(shots[i], kPageLeft), Word(kPageColors[i])) << shots[i];
	}
}


// Print and Cancel still work.
TEST_F(PreviewWindowTest, AJobWithoutPagesShowsNone)
{
	PreviewJobValues values;
	values.settings = LetterJob();
	values.pages = 0;
	PreviewRun run = Run(values, true,
		"expect Page: \"Page: 0 of 0\"\n"
		"expect < disabled\n"
		"expect > disabled\n"
		"click Print\n");
	EXPECT_EQ(run.script, B_OK) << run.message.String();
	EXPECT_TRUE(run.print);
}


// The sheet's portrait size whatever the orientation, in the printer's unit.
TEST_F(PreviewWindowTest, ThePageFormatShowsTheSheetInTheUnit)
{
	const struct {
		bool landscape;
		bool inches;
		const char* format;
	} cases[] = {
		{false, true, "Page format: 8.50 x 11.00 inch"},
		{true, true, "Page format: 8.50 x 11.00 inch"},
		{false, false, "Page format: 21.60 x 27.95 cm"},
		{true, false, "Page format: 21.60 x 27.95 cm"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.format + std::string(c.landscape ? ", landscape" : ", portrait"));
		PreviewRun run = Run(ColouredPages(1, c.landscape), c.inches,
			std::string("expect \"Page format:\" \"") + c.format + "\"\nclose\n");
		EXPECT_EQ(run.script, B_OK) << run.message.String();
	}
}


// The zoom text is #6 among the window's controls: it has neither label
// nor name. Typed values are kept within 5% and 500% and shown with two
// decimals; a value no preset equals leaves the menu's mark where it was.
TEST_F(PreviewWindowTest, TheZoomControlsKeepInStep)
{
	PreviewRun run = Run(ColouredPages(1), true,
		"expect #6 100.00\n"
		"expect Scaling 100\n"
		"expect <Zoom> 100%\n"
		"type #6 1000\n"
		"key Enter\n"
		"expect #6 500.00\n"
		"expect Scaling 500\n"
		"expect <Zoom> 100%\n"
		"type #6 2\n"
		"key Enter\n"
		"expect #6 5.00\n"
		"expect Scaling 5\n"
		"choose <Zoom> 200%\n"
		"expect #6 200.00\n"
		"expect Scaling 200\n"
		"slide Scaling 137\n"
		"expect #6 137.00\n"
		"expect <Zoom> 200%\n"
		"slide Scaling 100\n"
		"expect <Zoom> 100%\n"
		// Only digits and a point can be typed; what is no number is ignored.
		"type #6 \"2x5.5%\"\n"
		"key Enter\n"
		"expect #6 25.50\n"
		"type #6 .\n"
		"key Enter\n"
		"expect #6 .\n"
		"expect Scaling 25\n"
		// A whole percentage comes back whole, though its factor does not.
		"type #6 53\n"
		"key Enter\n"
		"expect Scaling 53\n"
		"choose <Zoom> 25%\n"
		"snapshot zoom25.png\n"
		"choose <Zoom> 100%\n"
		"snapshot zoom100.png\n"
		"close\n");
	EXPECT_EQ(run.script, B_OK) << run.message.String();
	uint32 page = Word(kPageColors[0]);
	EXPECT_EQ(ShotPixel("zoom25.png", kPageCentre), page);
	EXPECT_EQ(ShotPixel("zoom25.png", kPageLeft), kGrey);
	EXPECT_EQ(ShotPixel("zoom100.png", kPageLeft), page);
}


// Print and the default button's Enter print; Cancel and the close box do
// not. The window is gone once Go() returns, however it ended.
TEST_F(PreviewWindowTest, EachEndingGivesItsAnswer)
{
	const struct {
		const char* line;
		bool print;
	} cases[] = {
		{"click Print", true},
		{"key Enter", true},
		{"click Cancel", false},
		{"close", false},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.line);
		PreviewRun run = Run(ColouredPages(2), true, std::string("click >\n") + c.line + "\n");
		EXPECT_EQ(run.script, B_OK) << run.message.String();
		EXPECT_EQ(run.print, c.print);
		EXPECT_TRUE(run.gone);
	}
}
