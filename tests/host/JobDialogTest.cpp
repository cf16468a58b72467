// print through the driver's job setup dialog: it opens on the printer's
// last settings with the job options, and what it returns is what prints
// (its quality's resolution, its page range) and what the printer keeps;
// "Discard" prints nothing, --no-dialog skips it, and unattended --preview
// presses "Preview".

#include <gtest/gtest.h>

#include <File.h>
#include <JobSettingsSpace.h>
#include <Message.h>

#include "PrintTest.h"

using namespace JobSettingsSpace;

namespace {

class JobDialogTest : public PrintTest {
protected:
	// Prints with the script answering the dialog of the printer "Desk".
	RunResult PrintScripted(const std::string& script, const std::vector<std::string>& options)
	{
		std::string path = Work("job.script");
		EXPECT_TRUE(WriteFile(path, script));
		std::vector<std::string> args = {"--script", path, "print", "Desk"};
		args.insert(args.end(), options.begin(), options.end());
		return Run(args);
	}

	// The settings the printer kept from its last printed job.
	BMessage LastSettings() const
	{
		BFile file((PrinterPath() + "/last-settings").c_str(), B_READ_ONLY);
		BMessage settings;
		EXPECT_EQ(settings.Unflatten(&file), B_OK);
		return settings;
	}

	// A text document of pages pages.
	std::string Pages(int pages)
	{
		std::string text = "page 1";
		for (int page = 2; page <= pages; page++)
			text += "\fpage " + std::to_string(page);
		std::string path = Work("pages.txt");
		WriteFile(path, text);
		return path;
	}
};

int64
Int64(const BMessage& settings, const JobSettingsKey& key)
{
	int64 value = -1;
	settings.FindInt64(key.name, &value);
	return value;
}

int32
Int32(const BMessage& settings, const JobSettingsKey& key)
{
	int32 value = -1;
	settings.FindInt32(key.name, &value);
	return value;
}

bool
Bool(const BMessage& settings, const JobSettingsKey& key)
{
	bool value = false;
	settings.FindBool(key.name, &value);
	return value;
}

} // namespace


// The dialog shows the job options over the last settings; the quality
// chosen there gives the job its resolution, and the printer keeps it all.
TEST_F(JobDialogTest, TheDialogShowsTheOptionsAndItsChoicesPrint)
{
	RunResult printed = PrintScripted("wait Desk\n"
									  "expect Copies 3\n"
									  "expect \"Collate copies\" 1\n"
									  "expect \"Reverse order\" 0\n"
									  "select tabview Options\n"
									  "expect Quality 0\n"
									  "slide Quality 1\n"
									  "click Print\n",
		{"--test-page", "--copies", "3", "--collate", "--paper", "Letter"});
	ASSERT_EQ(printed.status, 0) << printed.out << printed.err;
	EXPECT_EQ(ReadFile(Log()), "printdoc printer spool\n");
	BMessage kept = LastSettings();
	EXPECT_EQ(Int32(kept, kCopies), 3);
	EXPECT_TRUE(Bool(kept, kCollateOrder));
	EXPECT_EQ(Int32(kept, kPaperSize), 2);
	EXPECT_EQ(Int32(kept, kQuality), 1);
	EXPECT_EQ(Int64(kept, kXRes), 720);
	EXPECT_EQ(Int64(kept, kYRes), 360);
	EXPECT_FALSE(Bool(kept, kPreview));

	// The next job starts from them; unattended, "Print" is pressed.
	RunResult again = Run({"--snapshots", Work("shots"), "print", "Desk", "--test-page"});
	ASSERT_EQ(again.status, 0) << again.out << again.err;
	EXPECT_EQ(ListFolder(Work("shots")), std::vector<std::string>{"001-Desk.png"});
	EXPECT_EQ(Int64(LastSettings(), kXRes), 720);
}


// A range typed in the dialog chooses the pages that are spooled, up to the
// documents' end; one without a page, or starting past the end, prints
// nothing. "All pages" keeps what --pages chose.
TEST_F(JobDialogTest, TheDialogsPageRangeChoosesThePages)
{
	std::string text = Pages(5);
	struct Case {
		const char* input;
		std::vector<std::string> options;
		int status;
		const char* said;
	} cases[] = {
		{"click Page\ntype #4 2\ntype To 3\n", {}, 0, "2 of 2 pages readable"},
		{"click Page\ntype #4 4\ntype To 999\n", {}, 0, "2 of 2 pages readable"},
		{"expect #4 1\nexpect To 2\ntype To 4\n", {"--pages", "1-2"}, 0, "4 of 4 pages readable"},
		{"", {"--pages", "1,3-"}, 0, "4 of 4 pages readable"},
		{"click Page\ntype #4 0\n", {}, 1, "the pages 0 to 2147483647, which hold no page"},
		{"click Page\ntype #4 7\n", {}, 1, "page 7 is past the end"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.input);
		unlink(Log().c_str());
		std::vector<std::string> options = {text};
		options.insert(options.end(), c.options.begin(), c.options.end());
		RunResult result =
			PrintScripted(std::string("wait Desk\n") + c.input + "click Print\n", options);
		EXPECT_EQ(result.status, c.status) << result.out << result.err;
		EXPECT_NE((result.out + result.err).find(c.said), std::string::npos)
			<< result.out << result.err;
		EXPECT_EQ(Exists(Log()), c.status == 0);
		for (const std::string& file : ListFolder(PrinterPath()))
			EXPECT_EQ(file, "last-settings");
	}
}


// "Discard" and the close box end the job before anything is spooled;
// the printer's settings stay as they were.
TEST_F(JobDialogTest, DiscardingPrintsNothing)
{
	for (const char* end : {"click Discard\n", "close\n"}) {
		SCOPED_TRACE(end);
		RunResult result =
			PrintScripted(std::string("wait Desk\n") + end, {"--test-page", "--copies", "2"});
		EXPECT_EQ(result.status, 1);
		EXPECT_EQ(CountLines(result.err), 1) << result.err;
		EXPECT_NE(result.err.find("discarded in the job setup dialog"), std::string::npos)
			<< result.err;
		EXPECT_FALSE(Exists(Log()));
		EXPECT_EQ(ListFolder(PrinterPath()), std::vector<std::string>{});
	}
}


// --no-dialog prints the settings as they are, with the resolution given;
// unattended --preview presses "Preview", so the job asks for its preview.
TEST_F(JobDialogTest, NoDialogAndUnattendedPreview)
{
	RunResult plain = Run({"--snapshots", Work("plain"), "print", "Desk", "--test-page",
		"--no-dialog", "--resolution", "600x300"});
	ASSERT_EQ(plain.status, 0) << plain.out << plain.err;
	EXPECT_EQ(ListFolder(Work("plain")), std::vector<std::string>{});
	EXPECT_EQ(Int64(LastSettings(), kXRes), 600);
	EXPECT_FALSE(Bool(LastSettings(), kPreview));

	RunResult previewed =
		Run({"--snapshots", Work("previewed"), "print", "Desk", "--test-page", "--preview"});
	ASSERT_EQ(previewed.status, 0) << previewed.out << previewed.err;
	std::vector<std::string> shots = ListFolder(Work("previewed"));
	ASSERT_FALSE(shots.empty());
	EXPECT_EQ(shots[0], "001-Desk.png");
	EXPECT_TRUE(Bool(LastSettings(), kPreview));
	EXPECT_EQ(Int64(LastSettings(), kXRes), 360);
}
