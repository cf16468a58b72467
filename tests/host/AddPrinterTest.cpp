// Printers made, set up and removed through print-server: add-printer has
// the driver's setup dialog answered (by --model, a script or nobody) and
// keeps only a printer whose dialog was saved; list-printers shows each
// printer's model and unit; remove-printer takes a printer away.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "HostFixture.h"

namespace {

class AddPrinterTest : public HostTest {
protected:
	void SetUp() override { Install(); }

	std::string PrinterPath(const std::string& name) const
	{
		return Root() + "/settings/printers/" + name;
	}

	// A script file of its own for each text.
	std::string Script(const std::string& text)
	{
		std::string path = Work("answer-" + std::to_string(++fScripts) + ".script");
		EXPECT_TRUE(WriteFile(path, text));
		return path;
	}

	int fScripts = 0;
};

} // namespace


TEST_F(AddPrinterTest, TheDialogSetsThePrinterUpAsTheOptionsOrTheScriptSay)
{
	RunResult added = Run({"--snapshots", Work("shots"), "add-printer", "Office T7", "--model",
		"Tanager T7", "--unit", "cm"});
	ASSERT_EQ(added.status, 0) << added.err;
	EXPECT_NE(added.out.find("model \"Tanager T7\", unit cm"), std::string::npos) << added.out;
	// The dialog the scripted user answered, as it looked.
	EXPECT_EQ(ListFolder(Work("shots")), (std::vector<std::string>{"001-Office T7.png"}));

	RunResult scripted =
		Run({"--script", Script("wait Desk\nselect Model \"IPP Printer\"\nclick Save\n"),
			"add-printer", "Desk", "--uri", "file:///tmp/desk.pwg"});
	ASSERT_EQ(scripted.status, 0) << scripted.err;
	EXPECT_EQ(StringAttr(PrinterPath("Desk"), "ipp_uri"), "file:///tmp/desk.pwg");

	EXPECT_EQ(Run({"list-printers"}).out,
		"Desk: model \"IPP Printer\", unit inch\n"
		"Office T7: model \"Tanager T7\", unit cm\n");
}


// Nothing of a printer that was not set up stays behind, and the one line
// on stderr says why.
TEST_F(AddPrinterTest, APrinterWhoseDialogWasNotSavedIsNotKept)
{
	struct Case {
		const char* name;
		std::vector<std::string> args;
		int status;
		const char* reason;
	} cases[] = {
		{"nobody to answer", {"add-printer", "P"}, 1, "nobody answered"},
		{"\"Don't save\"",
			{"--script", Script("wait P\nclick \"Don't save\"\n"), "add-printer", "P"}, 1,
			"not saved"},
		{"the close box",
			{"--script", Script("wait P\nexpect Inch 1\nclose\n"), "add-printer", "P", "--uri",
				"file:///tmp/p.pwg"},
			1, "not saved"},
		{"a model not installed", {"add-printer", "P", "--model", "Heron H2"}, 1, "not installed"},
		{"--unit alone", {"add-printer", "P", "--unit", "cm"}, 2, "--model"},
		{"--model and --script",
			{"--script", Script("wait P\n"), "add-printer", "P", "--model", "Tanager T7"}, 2,
			"--script"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		RunResult result = Run(c.args);
		EXPECT_EQ(result.status, c.status);
		EXPECT_EQ(CountLines(result.err), 1) << result.err;
		EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
		EXPECT_FALSE(Exists(PrinterPath("P")));
	}
	EXPECT_EQ(Run({"list-printers"}).out, "");
}


TEST_F(AddPrinterTest, RemovePrinterTakesAwayThePrinterAndWhatTheHostKeptOfIt)
{
	ASSERT_EQ(Run({"add-printer", "Desk", "--model", "Tanager T7"}).status, 0);
	ASSERT_EQ(Run({"print", "Desk", "--test-page"}).status, 0);
	ASSERT_TRUE(Exists(PrinterPath("Desk") + "/last-settings"));
	RunResult removed = Run({"remove-printer", "Desk"});
	EXPECT_EQ(removed.status, 0) << removed.err;
	EXPECT_FALSE(Exists(PrinterPath("Desk")));
	EXPECT_EQ(Run({"remove-printer", "Desk"}).status, 1);
	EXPECT_EQ(Run({"remove-printer", "../printers"}).status, 2);

	// Files the host did not write are not its to remove.
	ASSERT_EQ(Run({"add-printer", "Kept", "--model", "Tanager T7"}).status, 0);
	ASSERT_TRUE(WriteFile(PrinterPath("Kept") + "/notes.txt", "mine"));
	RunResult refused = Run({"remove-printer", "Kept"});
	EXPECT_EQ(refused.status, 1);
	EXPECT_EQ(CountLines(refused.err), 1) << refused.err;
	EXPECT_TRUE(Exists(PrinterPath("Kept") + "/notes.txt"));
}
