#pragma once

// Windows and views that record what happens to them, and ways to wait
// for a window and look at it. Waiting goes through the window server's
// services, never through sleeps; a test reads what a window recorded or
// shows with the window locked, as the window's thread writes it so.

#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <Messenger.h>
#include <ScriptedUser.h>
#include <View.h>
#include <Window.h>
#include <WindowServer.h>

#include "DeletionRecord.h"

// Long enough for a sanitizer build on a busy machine; a window that
// never answers fails the test instead of hanging it.
constexpr bigtime_t kWait = 20 * 1000000;

class TestWindow : public BWindow {
public:
	TestWindow(BRect frame, const char* title, DeletionRecord* record = nullptr, uint32 flags = 0) :
		BWindow(frame, title, B_TITLED_WINDOW, flags),
		fRecord(record)
	{
	}
	~TestWindow() override
	{
		if (fRecord != nullptr)
			fRecord->Mark();
	}

private:
	DeletionRecord* fRecord;
};

// What a view was told, in order, for all views sharing one log.
struct ViewEvent {
	std::string view;
	std::string what;
	BPoint where;
	BRect rect;
	thread_id thread = -1;
};
typedef std::vector<ViewEvent> EventLog;

// Fills its bounds with its colour when drawn and logs every hook.
class RecordingView : public BView {
public:
	RecordingView(BRect frame, const char* name, EventLog* log, rgb_color fill = {0, 0, 0, 0},
		uint32 resizingMode = B_FOLLOW_NONE, uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS) :
		BView(frame, name, resizingMode, flags),
		fLog(log),
		fFill(fill)
	{
	}

	void SetFill(rgb_color fill) { fFill = fill; }

	void Draw(BRect update) override
	{
		_Log("Draw", BPoint(), update);
		if (fFill.alpha != 0) {
			SetHighColor(fFill);
			FillRect(Bounds());
		}
	}
	void AttachedToWindow() override { _Log("AttachedToWindow"); }
	void AllAttached() override { _Log("AllAttached"); }
	void DetachedFromWindow() override { _Log("DetachedFromWindow"); }
	void MouseDown(BPoint where) override { _Log("MouseDown", where); }
	void MouseUp(BPoint where) override { _Log("MouseUp", where); }
	void MouseMoved(BPoint where, uint32 transit, const BMessage*) override
	{
		static const char* kTransits[] = {"Entered", "Inside", "Exited", "Outside"};
		_Log(std::string("Moved") + kTransits[transit], where);
	}
	void KeyDown(const char* bytes, int32) override { _Log(std::string("Key ") + bytes); }
	void FrameResized(float width, float height) override
	{
		_Log("FrameResized", BPoint(width, height));
	}

private:
	void _Log(const std::string& what, BPoint where = BPoint(), BRect rect = BRect())
	{
		fLog->push_back({Name(), what, where, rect, find_thread(nullptr)});
	}

	EventLog* fLog;
	rgb_color fFill;
};

// Shows the window and waits until it has drawn.
inline void
ShowAndWait(BWindow* window)
{
	window->Show();
	ASSERT_EQ(BWindowServer::WaitUntilIdle(BMessenger(window), kWait), B_OK);
}

inline void
WaitIdle(BWindow* window)
{
	ASSERT_EQ(BWindowServer::WaitUntilIdle(BMessenger(window), kWait), B_OK);
}

// The window's backing pixel at (x, y) as 0xAARRGGBB.
inline uint32
PixelAt(BWindow* window, int32 x, int32 y)
{
	window->Lock();
	const BBitmap* backing = window->_Backing();
	uint32 pixel =
		((const uint32*)backing->Bits())[y * (backing->BytesPerRow() / 4) + x] | 0xff000000u;
	window->Unlock();
	return pixel;
}

inline uint32
Argb(uint8 r, uint8 g, uint8 b)
{
	return 0xff000000u | ((uint32)r << 16) | ((uint32)g << 8) | b;
}

// The events of the log that happened to view, what only.
inline std::vector<std::string>
EventsOf(BWindow* window, const EventLog& log, const char* view)
{
	std::vector<std::string> result;
	window->Lock();
	for (const ViewEvent& event : log) {
		if (event.view == view)
			result.push_back(event.what);
	}
	window->Unlock();
	return result;
}

// Ends a window from the test's thread, as a dialog's caller does.
inline void
QuitWindow(BWindow* window)
{
	window->Lock();
	window->Quit();
}

// Plays the script at scriptPath on a shown window, waits until the run
// closed it (the unattended policy does after the script, and so does a
// failed line), then checks that the run passed, or that it failed with
// failure in its message when failure is not empty.
inline void
ExpectScriptRun(const char* scriptPath, const BMessenger& window, const char* failure)
{
	BString error;
	ASSERT_EQ(BScriptedUser::Start(scriptPath, nullptr, &error), B_OK) << error.String();
	EXPECT_EQ(BWindowServer::WaitUntilGone(window, kWait), B_OK);
	BString message;
	if (failure[0] == '\0') {
		EXPECT_EQ(BScriptedUser::Stop(&message), B_OK) << message.String();
		return;
	}
	EXPECT_EQ(BScriptedUser::Stop(&message), B_ERROR);
	EXPECT_NE(strstr(message.String(), failure), nullptr) << message.String();
}

inline void
PrintTo(const BRect& r, std::ostream* os)
{
	*os << "BRect(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

inline void
PrintTo(const BPoint& p, std::ostream* os)
{
	*os << "BPoint(" << p.x << ", " << p.y << ")";
}
