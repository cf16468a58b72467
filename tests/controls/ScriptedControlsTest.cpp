// The scripted user drives check boxes, radio buttons, sliders and tab
// views by label through real input, and reads what they and string views
// show; a keyboard alone reaches and works every one of them.

#include <gtest/gtest.h>

#include <Box.h>
#include <CheckBox.h>
#include <RadioButton.h>
#include <ScriptedUser.h>
#include <StringView.h>
#include <TabView.h>

#include "ControlWindow.h"
#include "DialogSliders.h"
#include "TempFolder.h"

namespace {

// One of each: a check box, two radio buttons in a box, the preview's zoom
// slider (fewer pixels than values), a quality slider and a tab view whose
// second tab holds another check box.
ControlWindow*
NewSettingsWindow(std::vector<SentMessage>* log, DeletionRecord* record)
{
	ControlWindow* window = new ControlWindow(BRect(100, 100, 439, 359), "Settings", log, record);
	window->AddChild(
		new BCheckBox(BRect(10, 10, 160, 28), "collate", "Collate copies", new BMessage('MSG0')));
	BBox* orientation = new BBox(BRect(10, 35, 330, 80));
	orientation->SetLabel("Orientation");
	orientation->AddChild(
		new BRadioButton(BRect(13, 20, 100, 36), nullptr, "Portrait", new BMessage('MSG2')));
	orientation->AddChild(
		new BRadioButton(BRect(118, 20, 214, 36), nullptr, "Landscape", new BMessage('MSG3')));
	window->AddChild(orientation);
	window->AddChild(NewZoomSlider(BRect(10, 85, 110, 105), "Scaling"));
	window->AddChild(NewQualitySlider(BRect(140, 85, 260, 130), "Quality: ", 3, 1));
	BTabView* tabs = new BTabView(BRect(10, 135, 330, 250), "tabview");
	window->AddChild(tabs);
	BRect contents = tabs->ContainerView()->Bounds();
	BBox* format = new BBox(contents, nullptr, B_FOLLOW_ALL, B_WILL_DRAW, B_NO_BORDER);
	format->AddChild(
		new BStringView(BRect(10, 10, 300, 30), "resolution", "Resolution: 360 x 360 dpi"));
	BBox* option = new BBox(contents, nullptr, B_FOLLOW_ALL, B_WILL_DRAW, B_NO_BORDER);
	option->AddChild(
		new BCheckBox(BRect(10, 10, 200, 28), nullptr, "Rotate 180 degree", new BMessage('rota')));
	for (BBox* box : {format, option})
		tabs->AddTab(box, new BTab);
	tabs->TabAt(0)->SetLabel("Page Format");
	tabs->TabAt(1)->SetLabel("Option");
	return window;
}

struct ScriptRun {
	status_t status;
	BString message;
	std::vector<SentMessage> sent;
};

// Plays script against a settings window until the window is gone.
ScriptRun
Play(const char* script)
{
	TempFolder folder;
	std::string path = folder.MakeFile("script", script);
	BString error;
	EXPECT_EQ(BScriptedUser::Start(path.c_str(), nullptr, &error), B_OK) << error.String();
	ScriptRun run;
	DeletionRecord record;
	NewSettingsWindow(&run.sent, &record)->Show();
	record.Wait();
	run.status = BScriptedUser::Stop(&run.message);
	return run;
}

} // namespace


TEST(ScriptedControls, AreDrivenByLabel)
{
	ScriptRun run = Play("wait Settings\n"
						 "click \"Collate copies\"\n"
						 "expect \"Collate copies\" 1\n"
						 "click Landscape\n"
						 "expect Portrait 0\n"
						 "expect Landscape 1\n"
						 "slide Scaling 137\n"
						 "expect Scaling 137\n"
						 "slide \"Quality: \" 2\n"
						 "expect \"Quality: \" 2\n"
						 "expect resolution \"Resolution: 360 x 360 dpi\"\n"
						 "select tabview Option\n"
						 "expect tabview Option\n"
						 "click \"Rotate 180 degree\"\n"
						 "expect \"Rotate 180 degree\" 1\n"
						 "close\n");
	EXPECT_EQ(run.status, B_OK) << run.message.String();
	ASSERT_FALSE(run.sent.empty());
	auto last = [&](uint32 what) {
		SentMessage found = {};
		for (const SentMessage& m : run.sent) {
			if (m.what == what)
				found = m;
		}
		return found;
	};
	EXPECT_EQ(last('MSG0'), (SentMessage{'MSG0', 1, "Collate copies"}));
	EXPECT_EQ(last('MSG3'), (SentMessage{'MSG3', 1, "Landscape"}));
	EXPECT_EQ(last('msg4'), (SentMessage{'msg4', 137, "Scaling"}));
	EXPECT_EQ(last('msg>'), (SentMessage{'msg>', 2, "Quality: "}));
	EXPECT_EQ(last('rota'), (SentMessage{'rota', 1, "Rotate 180 degree"}));
}


// A control hidden in another tab is not there for the script; values and
// tabs that do not exist are named.
TEST(ScriptedControls, NameWhatTheyDoNotOffer)
{
	struct Case {
		const char* line;
		const char* failure;
	} cases[] = {
		{"slide Scaling 501", "\"Scaling\" offers no \"501\""},
		{"slide Scaling lots", "\"Scaling\" offers no \"lots\""},
		{"select tabview Utilities", "\"tabview\" offers no \"Utilities\""},
		{"slide \"Collate copies\" 1", "cannot slide \"Collate copies\""},
		{"click \"Rotate 180 degree\"", "no control \"Rotate 180 degree\" in \"Settings\""},
	};
	for (const Case& c : cases) {
		std::string script = std::string("wait Settings\n") + c.line + "\n";
		ScriptRun run = Play(script.c_str());
		EXPECT_EQ(run.status, B_ERROR) << c.line;
		EXPECT_NE(strstr(run.message.String(), c.failure), nullptr) << run.message.String();
	}
}


// Tab goes round the controls in the order of the view tree; Space works
// the check box and the radio button, arrows the sliders and the tab view.
TEST(ScriptedControls, AKeyboardAloneReachesAndWorksEveryOne)
{
	ScriptRun run = Play("wait Settings\n"
						 "key Tab\n"
						 "key Space\n"
						 "expect \"Collate copies\" 1\n"
						 "key Tab\n"
						 "key Tab\n"
						 "key Space\n"
						 "expect Landscape 1\n"
						 "expect Portrait 0\n"
						 "key Tab\n"
						 "key Right\n"
						 "key Right\n"
						 "expect Scaling 102\n"
						 "key Tab\n"
						 "key Left\n"
						 "expect \"Quality: \" 0\n"
						 "key Tab\n"
						 "key Right\n"
						 "key Enter\n"
						 "expect tabview Option\n"
						 "key Tab\n"
						 "key Space\n"
						 "expect \"Rotate 180 degree\" 1\n"
						 "key Shift+Tab\n"
						 "key Left\n"
						 "key Space\n"
						 "expect tabview \"Page Format\"\n"
						 "close\n");
	EXPECT_EQ(run.status, B_OK) << run.message.String();
	EXPECT_EQ(run.sent,
		(std::vector<SentMessage>{{'MSG0', 1, "Collate copies"}, {'MSG3', 1, "Landscape"},
			{'msg4', 101, "Scaling"}, {'msg4', 102, "Scaling"}, {'msg>', 0, "Quality: "},
			{'rota', 1, "Rotate 180 degree"}}));
}
