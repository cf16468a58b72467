// printdoc and the utilities of the built sample, answered by the scripted
// user: every alert is waited for by its title, its text checked and its
// button clicked, every band window waited for and closed. Each window is
// saved once into a snapshot folder, whose files give the order in which
// they appeared, and the band windows' snapshots show the band.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Bitmap.h>
#include <File.h>
#include <Picture.h>
#include <PngCodec.h>
#include <ScriptedUser.h>
#include <View.h>
#include <WindowSnapshot.h>

#include <PartialPreviewSpace.h>
#include <SampleSpace.h>
#include <SpoolFile.h>

#include "FileBytes.h"
#include "SampleAddon.h"
#include "SpoolWriter.h"
#include "TempFolder.h"

namespace {

// A page of (0, 0, 99, 199) points at 360 dpi is 995 device rows: a band
// of rows 0-600 and one of 600-995.
const BRect kPrintable(0, 0, 99, 199);
const int32 kBandsPerPage = 2;

// Page n is filled with one colour down to row 600 and another from row
// 605, so that each band window shows which band of which page it holds.
rgb_color
BandColor(int32 page, int32 band)
{
	return band == 1 ? make_color(255, (uint8)(40 * page), 0)
					 : make_color(0, (uint8)(40 * page), 255);
}

struct Step {
	std::string title;
	int32 page = 0;
	int32 band = 0; // 0 for an alert
};

std::string
Numbered(const char* text, int32 page)
{
	return text + std::to_string(page);
}

std::vector<Step>
PrintSteps(const std::vector<int32>& pages)
{
	std::vector<Step> steps = {{SampleSpace::kPrintingDocument}};
	for (int32 page : pages) {
		steps.push_back({Numbered(SampleSpace::kScanPage, page)});
		for (int32 band = 1; band <= kBandsPerPage; band++)
			steps.push_back({PartialPreviewSpace::kWindowTitle, page, band});
		steps.push_back({Numbered(SampleSpace::kEndOfScanPage, page)});
	}
	return steps;
}

std::string
Quoted(const std::string& text)
{
	return "\"" + text + "\"";
}

// Alerts: their text is their title, and their one button is pressed.
std::string
ScriptOf(const std::vector<Step>& steps)
{
	std::string script;
	for (const Step& step : steps) {
		script += "wait " + Quoted(step.title) + "\n";
		if (step.band != 0) {
			script += "close\n";
			continue;
		}
		script += "expect " + Quoted(step.title) + " " + Quoted(step.title) + "\n";
		script += "click " + std::string(SampleSpace::kAlertButton) + "\n";
	}
	return script;
}

std::vector<std::string>
FilesIn(const std::string& folder)
{
	std::vector<std::string> names;
	std::error_code error;
	for (const auto& entry : std::filesystem::directory_iterator(folder, error))
		names.push_back(entry.path().filename().string());
	std::sort(names.begin(), names.end());
	return names;
}

// The colour the snapshot shows well inside the band view.
rgb_color
ShownColor(const std::string& path)
{
	std::string error;
	std::unique_ptr<BBitmap> shot(BPngCodec::Read(path.c_str(), BPngCodec::kMaxPixels, &error));
	if (shot == nullptr) {
		ADD_FAILURE() << path << ": " << error;
		return make_color(0, 0, 0);
	}
	const uint8* pixel = (const uint8*)shot->Bits() + 60 * shot->BytesPerRow() + 4 * 60;
	return make_color(pixel[2], pixel[1], pixel[0]);
}

class SamplePrintTest : public SampleAddonTest {
protected:
	// Plays the steps' script while job runs on this thread, as the
	// driver's thread calls the add-on, then checks that every line held
	// and that exactly the steps' windows appeared, in order.
	void Answer(const std::vector<Step>& steps, const std::function<void()>& job)
	{
		TempFolder answers;
		std::string script = answers / "steps.script";
		std::string shots = answers / "shots";
		ASSERT_TRUE(WriteFile(script, ScriptOf(steps)));
		BString error;
		ASSERT_EQ(BScriptedUser::Start(script.c_str(), shots.c_str(), &error), B_OK)
			<< error.String();
		job();
		BString message;
		EXPECT_EQ(BScriptedUser::Stop(&message), B_OK) << message.String();

		std::vector<std::string> expected;
		for (size_t i = 0; i < steps.size(); i++)
			expected.push_back(
				BSnapshotFolder::FileName((int32)i + 1, steps[i].title.c_str()).String());
		std::vector<std::string> saved = FilesIn(shots);
		ASSERT_EQ(saved, expected);
		for (size_t i = 0; i < steps.size(); i++) {
			if (steps[i].band == 0)
				continue;
			SCOPED_TRACE(saved[i]);
			rgb_color shown = ShownColor(shots + "/" + saved[i]);
			rgb_color band = BandColor(steps[i].page, steps[i].band);
			EXPECT_TRUE(
				shown.red == band.red && shown.green == band.green && shown.blue == band.blue)
				<< (int)shown.red << " " << (int)shown.green << " " << (int)shown.blue;
		}
	}

	// A job of records pages, of which the header counts headerPages;
	// *status is what printdoc returned.
	void Print(JobSettingsValues values, int32 records, int32 headerPages, int32* status)
	{
		values.printable = kPrintable;
		std::vector<std::unique_ptr<BPicture>> pictures;
		std::vector<SpoolPage> pages;
		for (int32 page = 1; page <= records; page++) {
			pictures.push_back(PagePicture(page));
			BRect frame(0, 0, kPrintable.Width(), kPrintable.Height());
			frame.OffsetTo(0, kPrintable.Height() * (page - 1));
			pages.push_back({frame, pictures.back().get()});
		}
		std::string path = fFolder / "job.spool";
		ASSERT_TRUE(WriteFile(path, SpoolBytes(MakeJobSettings(values), pages, headerPages)));
		BFile file(path.c_str(), B_READ_ONLY);
		SpoolFile spool;
		ASSERT_TRUE(spool.SetTo(&file));
		*status = fAddon.PrintDocument(nullptr, &spool);
	}

	static std::unique_ptr<BPicture> PagePicture(int32 page)
	{
		BView view(BRect(0, 0, 99, 199), "page", B_FOLLOW_NONE, 0);
		view.BeginPicture(new BPicture);
		view.SetHighColor(BandColor(page, 1));
		view.FillRect(BRect(0, 0, 99, 120));
		view.SetHighColor(BandColor(page, 2));
		view.FillRect(BRect(0, 121, 99, 199));
		return std::unique_ptr<BPicture>(view.EndPicture());
	}

	TempFolder fFolder;
};

} // namespace


// Pages forward or in reverse, each announced, shown band by band and
// closed with an alert. A header that counts no page, of a file that holds
// none, shows only the first alert; one that counts more pages than the
// file holds is damaged, and only the pages it holds are shown.
TEST_F(SamplePrintTest, AlertsAndBandWindowsInPageOrder)
{
	const struct {
		const char* name;
		int32 records;
		int32 headerPages;
		bool reverse;
		std::vector<int32> shown;
	} cases[] = {
		{"three pages", 3, 3, false, {1, 2, 3}},
		{"three pages reversed", 3, 3, true, {3, 2, 1}},
		{"no page", 0, 0, false, {}},
		{"more pages counted than held", 2, 1000000, false, {1, 2}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		JobSettingsValues values;
		values.reverse = c.reverse;
		int32 status = -1;
		Answer(PrintSteps(c.shown), [&] { Print(values, c.records, c.headerPages, &status); });
		EXPECT_EQ(status, 0);
	}
}


// A band too wide for a bitmap cannot be made: the page is not ended, no
// further page is shown, and the job reports that it failed.
TEST_F(SamplePrintTest, ABandThatCannotBeMadeFailsTheJob)
{
	JobSettingsValues values;
	values.xres = values.yres = 4800 * 12;
	int32 status = 0;
	Answer({{SampleSpace::kPrintingDocument}, {Numbered(SampleSpace::kScanPage, 1)}},
		[&] { Print(values, 2, 2, &status); });
	EXPECT_LT(status, 0);
}


TEST_F(SamplePrintTest, EachUtilityShowsItsAlert)
{
	const struct {
		int32 (PrinterAddon::*call)(PrinterInfo*);
		const char* text;
	} cases[] = {
		{&PrinterAddon::ChangeCartridge, SampleSpace::kChangeCartridge},
		{&PrinterAddon::HeadClean, SampleSpace::kHeadClean},
		{&PrinterAddon::NozzleCheck, SampleSpace::kNozzleCheck},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.text);
		Answer({{c.text}}, [&] { EXPECT_EQ((fAddon.*c.call)(nullptr), 0); });
	}
}
