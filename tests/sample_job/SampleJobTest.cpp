// The main job: print-server prints through the driver's take_job to the
// sample model add-on "Tanager T7", which shows its alerts and one window
// per band in order; the unattended policy, or a script and then the
// policy, answers them and saves each into the snapshot folder. A progress
// line follows the job on standard error, and Ctrl-C cancels it cleanly.

#include <signal.h>
#include <string.h>

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <OS.h>
#include <PngCodec.h>
#include <WindowSnapshot.h>

#include <PartialPreviewSpace.h>
#include <SampleSpace.h>

#include "HostFixture.h"

namespace {

// A portrait Letter page in the Standard style at 360 dpi is 3720 device
// rows: six bands of 600 and one of 120.
const int32 kLetterBands = 7;

class SampleJobTest : public HostTest {
protected:
	void SetUp() override
	{
		Install();
		AddSamplePrinter();
	}

	std::string PrinterPath() const { return Root() + "/settings/printers/Desk"; }
};

// The snapshot files a job of pages pages of bands bands each leaves on
// the printer "Desk": its job setup dialog first.
std::vector<std::string>
JobSnapshots(int32 pages, int32 bands)
{
	std::vector<std::string> titles = {"Desk", SampleSpace::kPrintingDocument};
	for (int32 page = 1; page <= pages; page++) {
		titles.push_back(SampleSpace::kScanPage + std::to_string(page));
		for (int32 band = 0; band < bands; band++)
			titles.push_back(PartialPreviewSpace::kWindowTitle);
		titles.push_back(SampleSpace::kEndOfScanPage + std::to_string(page));
	}
	std::vector<std::string> files;
	for (size_t i = 0; i < titles.size(); i++)
		files.push_back(BSnapshotFolder::FileName((int32)i + 1, titles[i].c_str()).String());
	return files;
}

// The progress lines, in order: page, pages, band (0 for none), bands.
std::vector<std::vector<int>>
ProgressOf(const std::string& err)
{
	static const std::regex line("print: page (\\d+) of (\\d+)(, band (\\d+) of (\\d+))?\n");
	std::vector<std::vector<int>> lines;
	for (auto it = std::sregex_iterator(err.begin(), err.end(), line); it != std::sregex_iterator();
		 ++it) {
		const std::smatch& m = *it;
		lines.push_back({std::stoi(m[1]), std::stoi(m[2]), m[4].matched ? std::stoi(m[4]) : 0,
			m[5].matched ? std::stoi(m[5]) : 0});
	}
	return lines;
}

void
WritePng(const std::string& path)
{
	BBitmap bitmap(BRect(0, 0, 3, 2), B_RGBA32);
	memset(bitmap.Bits(), 0x80, bitmap.BitsLength());
	ASSERT_EQ(BPngCodec::Write(&bitmap, path.c_str()), B_OK);
}

} // namespace


// The test page, then a text and a PNG document: the job setup dialog,
// then every page announced, shown in its seven bands and ended, answered
// by the unattended policy or by a script that answers the first windows
// and leaves the rest to the policy; the progress line counts the pages and the bands.
TEST_F(SampleJobTest, PrintedPagesShowTheirAlertsAndBandsInOrder)
{
	WriteFile(Work("notes.txt"), "a page of text\n");
	WritePng(Work("photo.png"));
	WriteFile(Work("first.script"),
		"wait Desk\nclick Print\n"
		"wait \"Printing document\"\nclick OK\n"
		"wait \"Scan Page 1\"\nexpect \"Scan Page 1\" \"Scan Page 1\"\nclick OK\n"
		"wait PartialPreview\nclose\n");
	const struct {
		const char* name;
		std::vector<std::string> answers;
	} cases[] = {
		{"unattended", {}},
		{"script", {"--script", Work("first.script")}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		std::string shots = Work(std::string(c.name) + "-shots");
		std::vector<std::string> args = c.answers;
		args.insert(args.end(),
			{"--snapshots", shots, "print", "Desk", "--test-page", Work("notes.txt"),
				Work("photo.png"), "--paper", "Letter"});
		RunResult result = Run(args);
		ASSERT_EQ(result.status, 0) << result.out << result.err;
		EXPECT_NE(result.out.find("the driver finished the job"), std::string::npos);
		EXPECT_NE(result.out.find(kStatusRemoved), std::string::npos) << result.out;
		EXPECT_EQ(ListFolder(shots), JobSnapshots(3, kLetterBands));

		std::vector<std::vector<int>> expected;
		for (int page = 1; page <= 3; page++) {
			for (int band = 0; band <= kLetterBands; band++)
				expected.push_back({page, 3, band, band > 0 ? kLetterBands : 0});
		}
		EXPECT_EQ(ProgressOf(result.err), expected) << result.err;
	}
}


// Ctrl-C in the middle of a long job: the windows still to come are closed
// as they appear, the job runs out, the driver clears the spool file's
// status, and the host says so and exits 130 with nothing left behind.
TEST_F(SampleJobTest, CtrlCCancelsALongJobCleanly)
{
	const int kPages = 40;
	std::string text;
	for (int page = 1; page <= kPages; page++)
		text += "page " + std::to_string(page) + "\f";
	WriteFile(Work("long.txt"), text);
	pid_t job = Start({"print", "Desk", Work("long.txt")});
	ASSERT_GT(job, 0);
	// Once the second page is under way; the job has not been long since.
	bigtime_t deadline = system_time() + 60 * 1000000;
	while (ReadFile(fOutput / "stderr").find("print: page 2 of") == std::string::npos
		&& system_time() < deadline)
		snooze(10000);
	EXPECT_EQ(kill(job, SIGINT), 0);
	RunResult result = Finish(job);
	EXPECT_EQ(result.status, 130) << result.signal;
	EXPECT_NE(result.out.find(kStatusRemoved), std::string::npos) << result.out;

	const std::string& said = result.err;
	EXPECT_NE(said.find("print: cancelling the job\n"), std::string::npos) << said;
	EXPECT_NE(said.find("print-server: the job was cancelled\n"), std::string::npos) << said;
	std::vector<std::vector<int>> progress =
		ProgressOf(said.substr(0, said.find("print: cancelling")));
	ASSERT_FALSE(progress.empty());
	EXPECT_LT(progress.back()[0], kPages) << "cancelled before the job's end";
	// No spool file, and no settings kept from a job that did not print.
	EXPECT_EQ(ListFolder(PrinterPath()), std::vector<std::string>{});
}
