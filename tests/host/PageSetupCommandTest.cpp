// print-server page-setup: the driver's page setup dialog on the printer's
// last settings, answered by a script; what is saved becomes the settings
// the next print starts from.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <File.h>
#include <JobSettingsSpace.h>
#include <Message.h>

#include "HostFixture.h"

using namespace JobSettingsSpace;

namespace {

class PageSetupTest : public HostTest {
protected:
	void SetUp() override
	{
		Install();
		AddSamplePrinter();
	}

	std::string LastSettingsPath() const
	{
		return Root() + "/settings/printers/Desk/last-settings";
	}

	BMessage LastSettings() const
	{
		BFile file(LastSettingsPath().c_str(), B_READ_ONLY);
		BMessage settings;
		EXPECT_EQ(settings.Unflatten(&file), B_OK);
		return settings;
	}

	RunResult PageSetup(const std::string& script)
	{
		std::string path = Work("page-setup.script");
		EXPECT_TRUE(WriteFile(path, script));
		return Run({"--script", path, "page-setup", "Desk"});
	}
};

int32
Int32(const BMessage& settings, const JobSettingsKey& key)
{
	int32 value = -1;
	settings.FindInt32(key.name, &value);
	return value;
}

} // namespace


TEST_F(PageSetupTest, SavesWhatWasChosenAndPrintStartsFromIt)
{
	RunResult saved = PageSetup("wait \"Page Setup\"\n"
								"choose \"Paper size\" \"Letter(8.5x11in)\"\n"
								"click Landscape\n"
								"type Copies 3\n"
								"select tabview Option\n"
								"click Monochrome\n"
								"click Save\n");
	ASSERT_EQ(saved.status, 0) << saved.out << saved.err;
	for (const char* line : {"page-setup: saved the settings of \"Desk\"\n",
			 "paper size: Letter(8.5x11in)\n", "orientation: landscape\n",
			 "paper feed: Cue Sheet Feeder\n", "copies: 3\n", "paper type: Plain paper\n",
			 "color: monochrome\n", "quality: 1 of 0-2 (480 x 240 dpi)\n"}) {
		EXPECT_NE(saved.out.find(line), std::string::npos) << line << saved.out;
	}
	BMessage chosen = LastSettings();
	EXPECT_EQ(Int32(chosen, kPaperSize), 2);
	EXPECT_EQ(Int32(chosen, kOrientation), 1);
	EXPECT_EQ(Int32(chosen, kCopies), 3);
	EXPECT_FALSE(chosen.HasData(kXRes.name, kXRes.type));

	// The sample's windows are answered by the unattended policy.
	RunResult printed = Run({"print", "Desk", "--test-page"});
	ASSERT_EQ(printed.status, 0) << printed.out << printed.err;
	EXPECT_EQ(printed.err.find("not used"), std::string::npos) << printed.err;
	BMessage used = LastSettings();
	EXPECT_EQ(Int32(used, kPaperSize), 2);
	EXPECT_EQ(Int32(used, kOrientation), 1);
	EXPECT_EQ(Int32(used, kCopies), 3);
	// The job setup dialog stored the resolution of the quality chosen.
	int64 xres = 0;
	int64 yres = 0;
	used.FindInt64(kXRes.name, &xres);
	used.FindInt64(kYRes.name, &yres);
	EXPECT_EQ(xres, 480);
	EXPECT_EQ(yres, 240);

	// Page setup starts from them, and "Discard" leaves them as they are.
	std::string before = ReadFile(LastSettingsPath());
	RunResult discarded = PageSetup("wait \"Page Setup\"\n"
									"expect \"Paper size\" \"Letter(8.5x11in)\"\n"
									"expect Landscape 1\n"
									"expect Copies 3\n"
									"click Discard\n");
	ASSERT_EQ(discarded.status, 0) << discarded.out << discarded.err;
	EXPECT_NE(discarded.out.find("discarded"), std::string::npos) << discarded.out;
	EXPECT_EQ(ReadFile(LastSettingsPath()), before);
}


// A printer the dialog cannot be shown for fails with one line; without a
// script the unattended policy saves the dialog as it opens.
TEST_F(PageSetupTest, RefusesWhatHasNoPageSetupAndSavesUnattended)
{
	// A printer folder without a record, as the printer setup dialog
	// leaves none behind when it is not saved.
	ASSERT_EQ(mkdir((Root() + "/settings/printers/Bare").c_str(), 0755), 0);
	std::string tableless = Root() + "/add-ons/Zentrova Addon/Tableless Model";
	ASSERT_TRUE(WriteFile(tableless, ReadFile(TABLELESS_MODEL_PATH)));
	ASSERT_EQ(Run({"add-printer", "Tableless", "--model", "Tableless Model"}).status, 0);
	struct Case {
		std::vector<std::string> args;
		int status;
		const char* message;
	} cases[] = {
		{{"page-setup"}, 2, "page-setup takes one printer name"},
		{{"page-setup", "Desk", "Bare"}, 2, "page-setup takes one printer name"},
		{{"page-setup", "Nowhere"}, 1, "unknown printer \"Nowhere\""},
		{{"page-setup", "Bare"}, 1, "has no model add-on"},
		{{"page-setup", "Tableless"}, 1, "has no quality tables for every medium"},
	};
	for (const Case& c : cases) {
		RunResult result = Run(c.args);
		EXPECT_EQ(result.status, c.status) << c.message;
		EXPECT_EQ(CountLines(result.err), 1) << result.err;
		EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
	}

	RunResult unattended = Run({"page-setup", "Desk"});
	ASSERT_EQ(unattended.status, 0) << unattended.err;
	EXPECT_NE(unattended.out.find("paper size: A4(8.3x11.7in)\n"), std::string::npos)
		<< unattended.out;
	EXPECT_EQ(Int32(LastSettings(), kPaperSize), 5);
}
