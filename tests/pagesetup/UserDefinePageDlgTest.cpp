// The user size dialog on its own, with the sample's limits and a looper
// that keeps the replies it gets: what can be typed, how a number is
// tidied, the alerts that refuse a value, and the one reply of each
// dialog's life.

#include <gtest/gtest.h>

#include <vector>

#include <Looper.h>
#include <Message.h>
#include <WindowServer.h>

#include "SetupRun.h"
#include "UserDefinePageDlg.h"
#include "WindowTestSupport.h"

namespace {

const uint32 kReply = 'MSG;';

// The replies a looper that never runs was sent, in its queue, taken out.
std::vector<BMessage>
TakeQueued(BLooper* looper)
{
	std::vector<BMessage> messages;
	while (BMessage* message = looper->MessageQueue()->NextMessage()) {
		messages.push_back(*message);
		delete message;
	}
	return messages;
}

struct DialogRun {
	ScriptOutcome outcome;
	std::vector<BMessage> replies;
	// The titles of the windows that appeared meanwhile, the dialog's own
	// ("") left out.
	std::vector<BString> shown;
};

// Shows a dialog of the sample's limits in unit, filled with 8.5 by 11,
// plays script on it until it has closed, and gives what the recorder got.
DialogRun
PlayDialog(uint8 unit, const std::string& script, bool withReply = true, bool withTarget = true)
{
	// Its replies wait in its queue, all there once the dialog is gone.
	BLooper* recorder = new BLooper;
	SampleLimits limits(unit);
	SetupRun run;
	DialogRun result;
	int64 serial = BWindowServer::LastAppearance();
	result.outcome = run.Play(script, [&] {
		UserDefinePageDlg* dialog = new UserDefinePageDlg(unit, limits.minWidth, limits.minHeight,
			limits.maxWidth, limits.maxHeight, withReply ? new BMessage(kReply) : nullptr,
			withTarget ? recorder : nullptr);
		BMessenger window(dialog);
		dialog->SetTo(8.5, 11);
		dialog->Show();
		EXPECT_EQ(BWindowServer::WaitUntilGone(window, kWait), B_OK);
	});
	BMessenger appeared;
	BString title;
	while (BWindowServer::WaitForAppearance(&serial, 0, &appeared, &title) == B_OK) {
		if (title != "")
			result.shown.push_back(title);
	}
	result.replies = TakeQueued(recorder);
	recorder->Quit();
	return result;
}

} // namespace


// Values within the limits (both included) are saved; a width out of range
// is named first, the height only once the width passes, in the dialog's
// unit. A refused value leaves the dialog open with the tidied text.
TEST(UserDefinePageDlg, SavesValuesWithinTheLimitsAndNamesTheFirstOutside)
{
	struct Case {
		uint8 unit;
		const char* width;
		const char* height;
		// The alert shown, "" when the values are saved.
		const char* alert;
		const char* widthShown;
		float savedWidth;
		float savedHeight;
	} cases[] = {
		{0, "3.5", "44", "", "3.5", 3.5, 44},
		{0, "7.5.3", "11", "", "7.5", 7.5, 11},
		{0, "3.49", "11", "page width must be between 3.50 and 9.50 inch", "3.49", 0, 0},
		{0, ".75", "11", "page width must be between 3.50 and 9.50 inch", "0.75", 0, 0},
		{0, "", "11", "page width must be between 3.50 and 9.50 inch", "0.0", 0, 0},
		{0, "20", "100", "page width must be between 3.50 and 9.50 inch", "20", 0, 0},
		{0, "5", "44.01", "page height must be between 3.50 and 44.00 inch", "5", 0, 0},
		{1, "25", "20", "page width must be between 8.89 and 24.14 cm", "25", 0, 0},
		{1, "10", "112", "page height must be between 8.89 and 111.81 cm", "10", 0, 0},
	};
	for (const Case& c : cases) {
		std::string script = std::string("wait \"\"\n") + "type Width \"" + c.width + "\"\n"
			+ "type Height \"" + c.height + "\"\n" + "click Save\n";
		if (c.alert[0] != '\0') {
			script = script + "wait \"" + c.alert + "\"\n" + "click ok\n" + "wait \"\"\n"
				+ "expect Width \"" + c.widthShown + "\"\n" + "click Discard\n";
		}
		DialogRun run = PlayDialog(c.unit, script);
		EXPECT_EQ(run.outcome.status, B_OK) << run.outcome.message.String();
		ASSERT_EQ(run.replies.size(), 1u) << c.width << " x " << c.height;
		const BMessage& reply = run.replies[0];
		EXPECT_EQ(reply.what, kReply);
		int32 result = 1;
		EXPECT_EQ(reply.FindInt32("result", &result), B_OK);
		if (c.alert[0] == '\0') {
			EXPECT_EQ(result, 0);
			float width = 0;
			float height = 0;
			EXPECT_EQ(reply.FindFloat("width", &width), B_OK);
			EXPECT_EQ(reply.FindFloat("height", &height), B_OK);
			EXPECT_EQ(width, c.savedWidth);
			EXPECT_EQ(height, c.savedHeight);
			EXPECT_TRUE(run.shown.empty());
		} else {
			EXPECT_EQ(result, -1);
			EXPECT_EQ(run.shown, std::vector<BString>{c.alert}) << c.width << " x " << c.height;
		}
	}
}


// Only digits and the point can be typed; a committed text is tidied at
// once; "Discard" and the close box reply "result" -1 alone.
TEST(UserDefinePageDlg, TakesDigitsAndAPointAndDiscardsWithOneReply)
{
	const char* ends[] = {"click Discard\n", "close\n"};
	for (const char* end : ends) {
		DialogRun run = PlayDialog(0,
			std::string("wait \"\"\n"
						"expect Width 8.50\n"
						"expect Height 11.00\n"
						"type Width \"a-1b,2.5 x\"\n"
						"expect Width 12.5\n"
						"type Height .5.\n"
						"key Tab\n"
						"expect Height 0.5\n")
				+ end);
		EXPECT_EQ(run.outcome.status, B_OK) << run.outcome.message.String();
		ASSERT_EQ(run.replies.size(), 1u) << end;
		int32 result = 0;
		EXPECT_EQ(run.replies[0].FindInt32("result", &result), B_OK);
		EXPECT_EQ(result, -1);
		EXPECT_EQ(run.replies[0].CountNames(), 1) << end;
	}
}


// Without a reply message or a target the buttons only close the dialog.
TEST(UserDefinePageDlg, WithoutReplyOrTargetOnlyCloses)
{
	const char* buttons[] = {"click Save\n", "click Discard\n"};
	for (const char* button : buttons) {
		for (bool withReply : {false, true}) {
			DialogRun run =
				PlayDialog(0, std::string("wait \"\"\n") + button, withReply, !withReply);
			EXPECT_EQ(run.outcome.status, B_OK) << run.outcome.message.String();
			EXPECT_TRUE(run.replies.empty()) << button;
		}
	}
}
