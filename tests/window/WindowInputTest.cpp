// Input through the window server's path: the view under a click gets it,
// a held button keeps the pointer with the view it pressed, keys go to the
// focus, Tab moves it, Enter presses the default button, and a disabled
// button ignores a click.

#include <string.h>

#include <gtest/gtest.h>

#include <Button.h>
#include <InputInjector.h>
#include <Message.h>

#include "WindowTestSupport.h"

namespace {

const rgb_color kGrey = {128, 128, 128, 255};

// Two overlapping siblings ("low" below "high"), a nested child, and a
// hidden view on top of everything.
class InputTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fWindow = new TestWindow(BRect(50, 50, 249, 149), "Input");
		BView* top = new RecordingView(BRect(0, 0, 199, 99), "top", &fLog, kGrey);
		BView* low = new RecordingView(BRect(10, 10, 59, 59), "low", &fLog, kGrey);
		BView* high = new RecordingView(BRect(40, 40, 89, 89), "high", &fLog, kGrey);
		BView* nested = new RecordingView(BRect(5, 5, 14, 14), "nested", &fLog, kGrey);
		fHidden = new RecordingView(BRect(150, 0, 199, 99), "hidden", &fLog, kGrey);
		low->AddChild(nested);
		top->AddChild(low);
		top->AddChild(high);
		top->AddChild(fHidden);
		fHidden->Hide();
		fWindow->AddChild(top);
		ShowAndWait(fWindow);
		fMessenger = BMessenger(fWindow);
	}

	void TearDown() override { QuitWindow(fWindow); }

	// The mouse events of the log since the last call, as "view what x,y".
	std::vector<std::string> TakeMouseEvents()
	{
		WaitIdle(fWindow);
		std::vector<std::string> events;
		fWindow->Lock();
		for (const ViewEvent& event : fLog) {
			if (event.what.compare(0, 5, "Mouse") == 0 || event.what.compare(0, 5, "Moved") == 0) {
				char line[96];
				snprintf(line, sizeof(line), "%s %s %g,%g", event.view.c_str(), event.what.c_str(),
					event.where.x, event.where.y);
				events.push_back(line);
			}
		}
		fLog.clear();
		fWindow->Unlock();
		return events;
	}

	EventLog fLog;
	TestWindow* fWindow = nullptr;
	RecordingView* fHidden = nullptr;
	BMessenger fMessenger;
};

} // namespace


TEST_F(InputTest, AClickReachesTheViewUnderItInItsCoordinates)
{
	struct Case {
		BPoint where;
		const char* down;
	};
	const Case cases[] = {
		{BPoint(12, 12), "low MouseDown 2,2"},
		{BPoint(59, 59), "high MouseDown 19,19"},
		{BPoint(16, 16), "nested MouseDown 1,1"},
		{BPoint(160, 50), "top MouseDown 160,50"},
		{BPoint(39.5f, 39.5f), "low MouseDown 29.5,29.5"},
	};
	for (const Case& c : cases) {
		TakeMouseEvents();
		ASSERT_EQ(BInputInjector::MouseDown(fMessenger, c.where), B_OK);
		ASSERT_EQ(BInputInjector::MouseUp(fMessenger, c.where), B_OK);
		std::vector<std::string> events = TakeMouseEvents();
		ASSERT_EQ(events.size(), 2u) << c.down;
		EXPECT_EQ(events[0], c.down);
	}
}


// While the button is held the pressed view follows the pointer outside
// itself and gets the release; then the view under the pointer hears it.
TEST_F(InputTest, AHeldButtonKeepsThePointerWithThePressedView)
{
	BInputInjector::MouseMoved(fMessenger, BPoint(12, 12));
	TakeMouseEvents();
	BInputInjector::MouseDown(fMessenger, BPoint(12, 12));
	BInputInjector::MouseMoved(fMessenger, BPoint(80, 80), B_PRIMARY_MOUSE_BUTTON);
	BInputInjector::MouseUp(fMessenger, BPoint(80, 80));
	BInputInjector::MouseMoved(fMessenger, BPoint(81, 80));
	EXPECT_EQ(TakeMouseEvents(),
		(std::vector<std::string>{"low MouseDown 2,2", "low MovedOutside 70,70",
			"low MouseUp 70,70", "low MovedExited 71,70", "high MovedEntered 41,40"}));
}


namespace {

class ButtonWindow : public TestWindow {
public:
	ButtonWindow() :
		TestWindow(BRect(0, 0, 299, 99), "Buttons")
	{
	}

	void MessageReceived(BMessage* message) override
	{
		if (message->what != 'okay' && message->what != 'nope') {
			TestWindow::MessageReceived(message);
			return;
		}
		BControl* source = nullptr;
		message->FindPointer("source", (void**)&source);
		int64 when = 0;
		fInvoked.push_back(std::string(source != nullptr ? source->Label() : "?")
			+ (message->FindInt64("when", &when) == B_OK && when > 0 ? "" : " without when"));
	}

	std::vector<std::string> Invoked()
	{
		Lock();
		std::vector<std::string> invoked = fInvoked;
		fInvoked.clear();
		Unlock();
		return invoked;
	}

	std::vector<std::string> fInvoked;
};

} // namespace


// Buttons are worked through real input only: clicks at their centre, Tab
// to move the focus, Space on the focus, Enter for the default button.
TEST(ButtonInput, ClicksKeysAndTheDefaultButton)
{
	ButtonWindow* window = new ButtonWindow;
	BButton* cancel = new BButton(BRect(10, 10, 90, 30), "cancel", "Cancel", new BMessage('nope'));
	BButton* ok = new BButton(BRect(100, 10, 180, 30), "ok", "OK", new BMessage('okay'));
	BButton* off = new BButton(BRect(190, 10, 270, 30), "off", "Off", new BMessage('nope'));
	window->AddChild(cancel);
	window->AddChild(ok);
	window->AddChild(off);
	window->SetDefaultButton(ok);
	off->SetEnabled(false);
	ShowAndWait(window);
	BMessenger messenger(window);

	BInputInjector::Click(messenger, BPoint(50, 20));
	BInputInjector::Click(messenger, BPoint(230, 20));
	WaitIdle(window);
	EXPECT_EQ(window->Invoked(), (std::vector<std::string>{"Cancel"}));

	// Released outside: no press.
	BInputInjector::Drag(messenger, BPoint(50, 20), BPoint(50, 60));
	BInputInjector::KeyNamed(messenger, "Enter");
	WaitIdle(window);
	EXPECT_EQ(window->Invoked(), (std::vector<std::string>{"OK"}));

	// Tab skips the disabled button and goes round.
	BInputInjector::KeyNamed(messenger, "Tab");
	BInputInjector::KeyNamed(messenger, "Tab");
	BInputInjector::KeyNamed(messenger, "Tab");
	BInputInjector::KeyNamed(messenger, "Space");
	BInputInjector::KeyNamed(messenger, "Shift+Tab");
	BInputInjector::KeyNamed(messenger, "Space");
	WaitIdle(window);
	EXPECT_EQ(window->Invoked(), (std::vector<std::string>{"Cancel", "OK"}));
	window->Lock();
	EXPECT_EQ(window->CurrentFocus(), ok);
	EXPECT_EQ(window->DefaultButton(), ok);
	EXPECT_TRUE(ok->IsDefault());
	window->Unlock();
	QuitWindow(window);
}


// Moving and resizing by hand honour the window's flags and size limits.
TEST(WindowFrameInput, MovingAndResizingHonourTheFlags)
{
	struct Case {
		const char* name;
		uint32 flags;
		BRect after;
	};
	const Case cases[] = {
		{"free", 0, BRect(30, 40, 229, 139)},
		{"fixed size", B_NOT_RESIZABLE, BRect(30, 40, 129, 89)},
		{"fixed width", B_NOT_H_RESIZABLE, BRect(30, 40, 129, 139)},
		{"not movable", B_NOT_MOVABLE, BRect(10, 10, 209, 109)},
		{"limited", 0, BRect(30, 40, 179, 139)},
	};
	for (const Case& c : cases) {
		TestWindow* window = new TestWindow(BRect(10, 10, 109, 59), c.name, nullptr, c.flags);
		if (strcmp(c.name, "limited") == 0)
			window->SetSizeLimits(50, 149, 20, 500);
		ShowAndWait(window);
		BMessenger messenger(window);
		BInputInjector::Move(messenger, BPoint(30, 40));
		BInputInjector::Resize(messenger, 199, 99);
		WaitIdle(window);
		window->Lock();
		EXPECT_EQ(window->Frame(), c.after) << c.name;
		window->Unlock();
		QuitWindow(window);
	}
}
