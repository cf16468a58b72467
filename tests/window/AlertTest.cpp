// Alerts: how each type looks, and which button Go() reports for each way
// of answering through real input.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <Alert.h>
#include <Bitmap.h>
#include <Button.h>
#include <InputInjector.h>
#include <Invoker.h>
#include <Message.h>
#include <WindowSnapshot.h>

#include "ReferenceImage.h"
#include "WindowTestSupport.h"

namespace {

// One row describes an alert for both the look test and the answer tests. Unused button slots are
// null, and the name goes into both the test name and the reference image name, so it must be
// unique and fit both.
struct AlertCase {
	const char* name;
	alert_type type;
	const char* title;
	const char* text;
	const char* buttons[3];
	button_width width;
};

// The answer tests pick rows by index (0, 1 and 3), so moving a row changes what they exercise.
const AlertCase kAlerts[] = {
	{"info", B_INFO_ALERT, "Printing document", "Page 1 of 3 is being printed.",
		{"OK", nullptr, nullptr}, B_WIDTH_AS_USUAL},
	{"idea", B_IDEA_ALERT, "Tip",
		"Choose a paper size that the printer's feeder holds; the preview shows the page "
		"as it will come out.",
		{"Later", "Show me", nullptr}, B_WIDTH_FROM_WIDEST},
	{"warning", B_WARNING_ALERT, "Paper size", "page width must be between 3.50 and 9.50 inch",
		{"OK", nullptr, nullptr}, B_WIDTH_AS_USUAL},
	{"stop", B_STOP_ALERT, "Printer",
		"The printer does not answer.\nCheck that it is switched on and connected, then try "
		"again.",
		{"Cancel", "Settings", "Try again"}, B_WIDTH_FROM_LABEL},
	{"empty", B_EMPTY_ALERT, "Done", "The job was handed to the printer.",
		{"Close", nullptr, nullptr}, B_WIDTH_AS_USUAL},
};

// The tests never delete the returned alert: it ends through QuitWindow() or once it has been
// answered.
BAlert*
MakeAlert(const AlertCase& c)
{
	return new BAlert(c.title, c.text, c.buttons[0], c.buttons[1], c.buttons[2], c.width, c.type);
}

class AlertLook : public ::testing::TestWithParam<AlertCase> {};

} // namespace


TEST_P(AlertLook, MatchesItsReferenceImage)
{
	BAlert* alert = MakeAlert(GetParam());
	// The window must have been shown and drawn before the snapshot is taken.
	ShowAndWait(alert);
	BMessenger messenger(alert);
	BBitmap* snapshot = BWindowSnapshot::Take(messenger, kWait);
	ASSERT_NE(snapshot, nullptr);
	ExpectMatchesReference(*snapshot, (std::string("alert-") + GetParam().name).c_str(), 16);
	delete snapshot;
	QuitWindow(alert);
}

INSTANTIATE_TEST_SUITE_P(Types, AlertLook, ::testing::ValuesIn(kAlerts),
	[](const ::testing::TestParamInfo<AlertCase>& info) { return info.param.name; });


namespace {

// Plays input on the alert once it is shown, from the test's thread, while
// another thread waits in Go().
int32
AnswerWith(const AlertCase& c, const std::function<void(BAlert*, const BMessenger&)>& input)
{
	BAlert* alert = MakeAlert(c);
	// The start value -2 differs from any button index and from the -1 for a closed alert, so a
	// result that was never stored can be told apart.
	std::atomic<int32> result{-2};
	// Go() blocks until there is an answer, so it gets a thread of its own and this one is free to
	// send the input.
	std::thread caller([&] { result.store(alert->Go()); });
	BMessenger messenger;
	// The window is found by its title; waiting until it is idle keeps the input from arriving
	// before the alert has settled.
	EXPECT_EQ(BWindowServer::WaitForWindow(c.title, kWait, &messenger), B_OK);
	EXPECT_EQ(BWindowServer::WaitUntilIdle(messenger, kWait), B_OK);
	input(alert, messenger);
	// The join comes before the result is read, and the wait after it keeps this alert from being
	// mistaken for the next one with the same title.
	caller.join();
	EXPECT_EQ(BWindowServer::WaitUntilGone(messenger, kWait), B_OK);
	return result.load();
}

// The centre of the alert's button, in the alert's coordinates.
BPoint
ButtonCentre(BAlert* alert, int32 index)
{
	// The lock keeps the alert's own thread from changing the layout while the button's frame is
	// read.
	alert->Lock();
	BButton* button = alert->ButtonAt(index);
	// Going through screen coordinates gives the right point however deeply the button is nested
	// in other views.
	BRect frame = button->ConvertToScreen(button->Bounds());
	alert->Unlock();
	return alert->ConvertFromScreen(
		BPoint((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2));
}

} // namespace


TEST(AlertGo, ReturnsTheIndexOfTheButtonPressed)
{
	const AlertCase& three = kAlerts[3];
	const AlertCase& one = kAlerts[0];
	EXPECT_EQ(AnswerWith(three,
				  [](BAlert* alert, const BMessenger& m) {
					  // The buttons are Cancel, Settings and Try again, so index 1 is Settings;
					  // below, Enter picks the last button and Escape the first.
					  BInputInjector::Click(m, ButtonCentre(alert, 1));
				  }),
		1);
	EXPECT_EQ(AnswerWith(three,
				  [](BAlert*, const BMessenger& m) { BInputInjector::KeyNamed(m, "Enter"); }),
		2);
	EXPECT_EQ(AnswerWith(three,
				  [](BAlert*, const BMessenger& m) { BInputInjector::KeyNamed(m, "Escape"); }),
		0);
	EXPECT_EQ(AnswerWith(three,
				  [](BAlert* alert, const BMessenger& m) {
					  // The shortcut is set from outside the window's thread, so the lock is
					  // needed, and it must be released before the key is sent so that the alert
					  // can handle it.
					  alert->Lock();
					  alert->SetShortcut(1, 's');
					  alert->Unlock();
					  BInputInjector::KeyNamed(m, "S");
				  }),
		1);
	// Escape is no answer when there is one button; closing answers -1.
	EXPECT_EQ(AnswerWith(one,
				  [](BAlert*, const BMessenger& m) {
					  // If Escape were taken as an answer, the result would be 0 instead of the -1
					  // from the close box.
					  BInputInjector::KeyNamed(m, "Escape");
					  BInputInjector::CloseBox(m);
				  }),
		-1);
}


namespace {

// Receives the invoker's message and keeps the button index it carries. The field starts at -1, so
// a press of button 0 can be told from no message at all.
class ReplyWindow : public TestWindow {
public:
	ReplyWindow() :
		TestWindow(BRect(0, 0, 10, 10), "Replies")
	{
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what == 'answ')
			message->FindInt32("which", &fWhich);
		else
			TestWindow::MessageReceived(message);
	}

	int32 fWhich = -1;
};

} // namespace


// Go(invoker) returns at once; the press arrives as the invoker's message.
TEST(AlertGo, WithAnInvokerReturnsAtOnceAndReportsThePress)
{
	ReplyWindow* replies = new ReplyWindow;
	ShowAndWait(replies);
	BAlert* alert = MakeAlert(kAlerts[1]);
	// This B_OK says only that the alert was started; the button index comes later in the 'answ'
	// message.
	EXPECT_EQ(alert->Go(new BInvoker(new BMessage('answ'), replies)), B_OK);
	BMessenger messenger;
	ASSERT_EQ(BWindowServer::WaitForWindow("Tip", kWait, &messenger), B_OK);
	ASSERT_EQ(BWindowServer::WaitUntilIdle(messenger, kWait), B_OK);
	BInputInjector::Click(messenger, ButtonCentre(alert, 0));
	ASSERT_EQ(BWindowServer::WaitUntilGone(messenger, kWait), B_OK);
	// Once the alert is gone its message has been sent; waiting for this window to be idle lets it
	// be handled before the field is read.
	WaitIdle(replies);
	// The window's own thread writes the field, so it is read under the lock.
	replies->Lock();
	EXPECT_EQ(replies->fWhich, 0);
	replies->Unlock();
	QuitWindow(replies);
}
