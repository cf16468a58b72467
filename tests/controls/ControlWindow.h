#pragma once

// A window for the controls' tests: it logs every message its controls,
// menu items and lists send (what, value or index, and a control's
// label), and finds points of its views in window coordinates for the
// injected input. The log is read with the window locked, or after the
// window is gone.

#include <string>
#include <vector>

#include <Control.h>
#include <InputInjector.h>
#include <Message.h>

#include "WindowTestSupport.h"

struct SentMessage {
	uint32 what;
	int32 value;
	std::string source;

	bool operator==(const SentMessage& other) const
	{
		return what == other.what && value == other.value && source == other.source;
	}
};

inline void
PrintTo(const SentMessage& m, std::ostream* os)
{
	*os << "{'" << (char)(m.what >> 24) << (char)(m.what >> 16) << (char)(m.what >> 8)
		<< (char)m.what << "', " << m.value << ", \"" << m.source << "\"}";
}

class ControlWindow : public TestWindow {
public:
	ControlWindow(BRect frame, const char* title, std::vector<SentMessage>* log,
		DeletionRecord* record = nullptr) :
		TestWindow(frame, title, record),
		fLog(log)
	{
	}

	// A control adds its value; a menu item or a list, no control, its
	// index (-1 for none) and no label.
	void MessageReceived(BMessage* message) override
	{
		void* source = nullptr;
		if (message->FindPointer("source", &source) != B_OK) {
			TestWindow::MessageReceived(message);
			return;
		}
		int32 value = -1;
		const char* label = nullptr;
		if (message->FindInt32("be:value", &value) == B_OK)
			label = static_cast<BControl*>(source)->Label();
		else
			message->FindInt32("index", &value);
		fLog->push_back({message->what, value, label != nullptr ? label : ""});
	}

private:
	std::vector<SentMessage>* fLog;
};

// Drives a shown ControlWindow and reads what its controls sent.
class ControlWindowTest : public ::testing::Test {
protected:
	void TearDown() override
	{
		if (fWindow != nullptr)
			QuitWindow(fWindow);
	}

	// Builds the window; the views are added by the test, then Show().
	void Open(BRect frame, const char* title = "Controls")
	{
		fWindow = new ControlWindow(frame, title, &fLog);
	}

	void Show()
	{
		ShowAndWait(fWindow);
		fMessenger = BMessenger(fWindow);
	}

	// A point of view in window coordinates.
	BPoint At(BView* view, BPoint point)
	{
		fWindow->Lock();
		BPoint where = fWindow->ConvertFromScreen(view->ConvertToScreen(point));
		fWindow->Unlock();
		return where;
	}

	BPoint Centre(BView* view)
	{
		fWindow->Lock();
		BRect b = view->Bounds();
		fWindow->Unlock();
		return At(view, BPoint(floorf((b.left + b.right) / 2), floorf((b.top + b.bottom) / 2)));
	}

	void Click(BView* view) { BInputInjector::Click(fMessenger, Centre(view)); }
	void Key(const char* name) { BInputInjector::KeyNamed(fMessenger, name); }

	// The messages sent since the last call, once the window is idle.
	std::vector<SentMessage> TakeSent()
	{
		WaitIdle(fWindow);
		fWindow->Lock();
		std::vector<SentMessage> sent;
		sent.swap(fLog);
		fWindow->Unlock();
		return sent;
	}

	// A value read with the window locked, once it is idle.
	template <typename F> auto Read(F read)
	{
		WaitIdle(fWindow);
		fWindow->Lock();
		auto value = read();
		fWindow->Unlock();
		return value;
	}

	ControlWindow* fWindow = nullptr;
	BMessenger fMessenger;
	std::vector<SentMessage> fLog;
};
