// The scripted user: scripts played against an alert as a person would,
// a failing line named, bad scripts refused, and the unattended policy
// answering windows and saving them.

#include <dirent.h>

#include <algorithm>

#include <gtest/gtest.h>

#include <Alert.h>
#include <Bitmap.h>
#include <Button.h>
#include <Message.h>
#include <PngCodec.h>
#include <ScriptedUser.h>

#include "ReferenceImage.h"
#include "TempFolder.h"
#include "WindowTestSupport.h"

namespace {

// The button order fixes the answers: Cancel 0, Settings 1, Try again 2. The saved picture of this
// alert is compared with the "alert-stop" image further down, so its text, labels and type must
// stay as they are there.
BAlert*
PrinterAlert()
{
	return new BAlert("Printer",
		"The printer does not answer.\nCheck that it is switched on and connected, then try "
		"again.",
		"Cancel", "Settings", "Try again", B_WIDTH_FROM_LABEL, B_STOP_ALERT);
}

// Pairs a script with what Go() returns and what Stop() reports. An answer of -1 means that the
// alert was closed without a button being pressed.
struct ScriptCase {
	const char* name;
	const char* script;
	int32 answer;
	// Empty when the script passes; else part of the message.
	const char* failure;
};

// A control given as #3 is counted from 1, so clicking it answers 2. The doubled backslash puts a
// backslash and an n into the script, where they stand for the line break in the alert's text.
const ScriptCase kScripts[] = {
	{"ClickByLabel", "# a comment\n\nwait Printer\nclick Settings\n", 1, ""},
	{"EscapeKey", "wait Printer 5\nkey Escape\n", 0, ""},
	{"ExpectThenClickByPosition",
		"wait \"Printer\"\nexpect Printer \"The printer does not answer.\\nCheck that it is "
		"switched on and connected, then try again.\"\nexpect #3 enabled\nclick #3\n",
		2, ""},
	{"ExpectAValue", "wait Printer\nexpect \"Try again\" 0\nkey Enter\n", 2, ""},
	{"WaitTimesOut", "wait Nope 0.2\n", -1,
		"script line 1 (wait Nope 0.2): no window \"Nope\" was shown"},
	{"ExpectFails", "wait Printer\nexpect Cancel disabled\n", -1,
		"script line 2 (expect Cancel disabled): \"Cancel\" shows \"enabled\""},
	{"MissingControl", "wait Printer\nclick OK\n", -1,
		"script line 2 (click OK): no control \"OK\" in \"Printer\""},
	{"NoSuchAction", "wait Printer\nchoose Cancel Now\n", -1,
		"script line 2 (choose Cancel Now): cannot choose from \"Cancel\""},
};

class ScriptedAlert : public ::testing::TestWithParam<ScriptCase> {};

} // namespace


// A failing line ends the script, and the windows are closed so that the
// run can end; Stop() names the line.
TEST_P(ScriptedAlert, GoReturnsWhatTheScriptAnswered)
{
	const ScriptCase& c = GetParam();
	TempFolder folder;
	std::string script = folder.MakeFile("script", c.script);
	BString error;
	// The user must be running before the alert is shown, because Go() then blocks this thread
	// until the script or the closing of the windows ends it.
	ASSERT_EQ(BScriptedUser::Start(script.c_str(), nullptr, &error), B_OK) << error.String();
	EXPECT_EQ(PrinterAlert()->Go(), c.answer);
	BString message;
	status_t status = BScriptedUser::Stop(&message);
	if (c.failure[0] == '\0')
		EXPECT_EQ(status, B_OK) << message.String();
	else {
		EXPECT_EQ(status, B_ERROR);
		// The expected text need only be part of the message, so wording around it does not
		// matter.
		EXPECT_NE(strstr(message.String(), c.failure), nullptr) << message.String();
	}
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedAlert, ::testing::ValuesIn(kScripts),
	[](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });


TEST(ScriptedUser, RefusesScriptsWithABadLine)
{
	struct Case {
		const char* script;
		const char* message;
	};
	const Case cases[] = {
		{"jump Printer\n", "script line 1: no action \"jump\""},
		{"wait Printer\nclick\n", "script line 2: click takes 1 argument, not 0"},
		{"wait Printer soon\n", "script line 1: \"soon\" is not a number of seconds"},
		{"wait Printer 1 2\n", "script line 1: wait takes 1 or 2 arguments, not 3"},
		{"\n\nclick \"Try again\n", "script line 3: a quote is not closed"},
	};
	TempFolder folder;
	for (const Case& c : cases) {
		std::string script = folder.MakeFile("script", c.script);
		BString error;
		// A bad script is refused at the start, before any window is needed, and nothing is left
		// running, so the next case can start afresh.
		EXPECT_EQ(BScriptedUser::Start(script.c_str(), nullptr, &error), B_BAD_VALUE);
		EXPECT_STREQ(error.String(), c.message);
		EXPECT_FALSE(BScriptedUser::IsRunning());
	}
	BString error;
	// Nothing was written under this name; a script that cannot be read gives the same code as a
	// malformed one.
	EXPECT_EQ(BScriptedUser::Start((folder / "missing").c_str(), nullptr, &error), B_BAD_VALUE);
}


// A line the run never reached is a failure too.
TEST(ScriptedUser, AScriptNotPlayedToTheEndFails)
{
	TempFolder folder;
	// The script is well formed, so it starts, but no window with this title is shown and Stop()
	// finds its first line still pending.
	std::string script = folder.MakeFile("script", "wait Later\n");
	ASSERT_EQ(BScriptedUser::Start(script.c_str(), nullptr, nullptr), B_OK);
	BString message;
	EXPECT_EQ(BScriptedUser::Stop(&message), B_ERROR);
	EXPECT_NE(strstr(message.String(), "the run ended before this line was done"), nullptr)
		<< message.String();
}


namespace {

// A window that closes itself when its button is pressed. The button is the default and has the
// view name "save" and the label "Save", so it can be reached by the unattended policy and by a
// script using the view name.
class DefaultButtonWindow : public TestWindow {
public:
	DefaultButtonWindow(DeletionRecord* record) :
		TestWindow(BRect(100, 100, 299, 159), "Setup", record)
	{
		BButton* save = new BButton(BRect(110, 20, 190, 40), "save", "Save", new BMessage('save'));
		AddChild(save);
		SetDefaultButton(save);
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what == 'save') {
			fSaved = true;
			// Quit() ends the window, so the handler returns at once and touches nothing of it
			// afterwards.
			Quit();
			return;
		}
		TestWindow::MessageReceived(message);
	}

	bool fSaved = false;
};

std::vector<std::string>
FilesIn(const std::string& path)
{
	std::vector<std::string> names;
	if (DIR* dir = opendir(path.c_str())) {
		while (dirent* entry = readdir(dir)) {
			// Skips the entries "." and ".." along with hidden files.
			if (entry->d_name[0] != '.')
				names.push_back(entry->d_name);
		}
		closedir(dir);
	}
	// A directory is read in no fixed order, so the names are sorted to make the comparison
	// stable.
	std::sort(names.begin(), names.end());
	return names;
}

} // namespace


// Unattended, alerts get their last button, a window its default button and
// one without its close box; each is saved first, in the order they came.
TEST(UnattendedPolicy, AnswersEveryWindowAndSavesItFirst)
{
	TempFolder folder;
	std::string snapshots = folder / "shots";
	// With no script, the policy answers from the first window on; the second path is where the
	// pictures go.
	ASSERT_EQ(BScriptedUser::Start(nullptr, snapshots.c_str(), nullptr), B_OK);
	// The last of three buttons has index 2; for the alert with one button below it is 0.
	EXPECT_EQ(PrinterAlert()->Go(), 2);
	EXPECT_EQ((new BAlert("Done", "The job was handed to the printer.", "Close"))->Go(), 0);

	DeletionRecord setupRecord;
	DeletionRecord plainRecord;
	DefaultButtonWindow* setup = new DefaultButtonWindow(&setupRecord);
	setup->Show();
	// Waiting until this window is deleted before showing the next fixes the order, and with it
	// the numbers in the file names.
	setupRecord.Wait();
	// The slash in the title would split the file name into a folder and a file, so it is saved as
	// a dash.
	TestWindow* plain = new TestWindow(BRect(0, 0, 49, 49), "Plain/Window", &plainRecord);
	plain->Show();
	plainRecord.Wait();
	EXPECT_EQ(BScriptedUser::Stop(nullptr), B_OK);

	// The numbers have leading zeroes, so sorting by name gives the order in which the windows
	// came.
	EXPECT_EQ(FilesIn(snapshots),
		(std::vector<std::string>{
			"001-Printer.png", "002-Done.png", "003-Setup.png", "004-Plain-Window.png"}));
	std::string error;
	BBitmap* saved =
		BPngCodec::Read((snapshots + "/001-Printer.png").c_str(), BPngCodec::kMaxPixels, &error);
	ASSERT_NE(saved, nullptr) << error;
	// A match shows that the picture was taken of the complete alert, before the answer closed it.
	ExpectMatchesReference(*saved, "alert-stop", 16);
	// The decoded bitmap belongs to the test, which must delete it.
	delete saved;
}


// A control is also found by its view name; after the script the policy
// answers what is left.
TEST(ScriptedUser, FindsAControlByItsViewName)
{
	TempFolder folder;
	// The lower-case word matches the button's view name, while its label is "Save".
	std::string script = folder.MakeFile("script", "wait Setup\nclick save\n");
	ASSERT_EQ(BScriptedUser::Start(script.c_str(), nullptr, nullptr), B_OK);
	DeletionRecord record;
	DefaultButtonWindow* setup = new DefaultButtonWindow(&record);
	setup->Show();
	// The window goes away only once the click has been handled, so waiting here keeps Stop() from
	// ending the run with the line still open.
	record.Wait();
	EXPECT_EQ(BScriptedUser::Stop(nullptr), B_OK);
}
