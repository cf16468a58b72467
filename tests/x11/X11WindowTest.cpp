// Windows on a real X server with a window manager: what they show on the
// screen, the real pointer and keyboard reaching their views, the close
// box, resizing, modal windows above their parents, the screen's size,
// and the scripted user on this display.

#include <thread>

#include <gtest/gtest.h>

#include <Autolock.h>
#include <Bitmap.h>
#include <InterfaceDefs.h>
#include <PngCodec.h>
#include <Screen.h>
#include <ScriptedUser.h>
#include <WindowServer.h>
#include <WindowSnapshot.h>

#include "FormWindow.h"
#include "ScreenComparison.h"
#include "TempFolder.h"
#include "X11TestSupport.h"
#include "XDesktop.h"

namespace {

const BRect kFormFrame(100, 100, 399, 249);

std::string
Decimal(float value)
{
	return std::to_string((int)value);
}

// Reads what the window's thread writes, with the window locked.
template <typename Read>
auto
Locked(BWindow* window, Read read)
{
	BAutolock lock(window);
	return read();
}

void
Quit(BWindow* window)
{
	window->Lock();
	window->Quit();
}

// Shows the window and waits until the window manager has put it on the
// screen: its X window, 0 when it did not come.
unsigned long
ShowOnDesktop(XDesktop& desktop, BWindow* window)
{
	std::string title = window->Title();
	window->Show();
	return desktop.WaitForWindow(title);
}

BPoint
Center(BRect rect)
{
	return BPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// The screen shows, where the X window is, what a snapshot of the window
// holds; <name>-screen.png and <name>-window.png are kept when it does not.
void
ExpectScreenShows(XDesktop& desktop, BWindow* window, unsigned long id, const char* name)
{
	BBitmap* own = BWindowSnapshot::Take(BMessenger(window));
	ASSERT_NE(own, nullptr);
	::ExpectScreenShows(desktop, id, *own, name);
	delete own;
}


TEST(X11WindowTest, ScreenShowsTheWindowWhenShownUpdatedAndUncovered)
{
	XDesktop desktop;
	FormWindow* window = new FormWindow(kFormFrame, "Shown");
	unsigned long id = ShowOnDesktop(desktop, window);
	ASSERT_NE(id, 0u);
	EXPECT_EQ(desktop.ContentFrame(id), kFormFrame);
	ExpectScreenShows(desktop, window, id, "shown");

	Locked(window, [&] {
		window->fField->SetViewColor(255, 255, 0);
		window->fField->Invalidate();
		return 0;
	});
	ExpectScreenShows(desktop, window, id, "updated");

	// The part a window covered is shown again once it is gone.
	FormWindow* cover = new FormWindow(kFormFrame.OffsetByCopy(50, 20), "Cover");
	ASSERT_NE(ShowOnDesktop(desktop, cover), 0u);
	Quit(cover);
	ASSERT_TRUE(desktop.WaitUntilGone("Cover"));
	ExpectScreenShows(desktop, window, id, "uncovered");
	Quit(window);
}


TEST(X11WindowTest, TitleAndFrameFollowTheWindow)
{
	XDesktop desktop;
	FormWindow* window = new FormWindow(kFormFrame, "Before");
	unsigned long id = ShowOnDesktop(desktop, window);
	ASSERT_NE(id, 0u);
	window->SetTitle("Après");
	EXPECT_TRUE(WaitFor([&] { return desktop.Title(id) == "Après"; }));
	window->MoveTo(200, 150);
	window->ResizeTo(349, 199);
	BRect moved(200, 150, 549, 349);
	EXPECT_TRUE(WaitFor([&] { return desktop.ContentFrame(id) == moved; }))
		<< "the X window is not at the window's new frame";
	Quit(window);
}


TEST(X11WindowTest, RealPointerAndKeyboardReachTheViews)
{
	XDesktop desktop;
	FormWindow* window = new FormWindow(kFormFrame, "Input");
	unsigned long id = ShowOnDesktop(desktop, window);
	ASSERT_NE(id, 0u);
	ASSERT_TRUE(XDesktop::Click(id, Center(FormWindow::kButtonFrame)));
	EXPECT_TRUE(WaitFor([&] { return Locked(window, [&] { return window->fPresses; }) == 1; }));
	// The window manager gave it the keyboard.
	EXPECT_TRUE(WaitFor([&] { return Locked(window, [&] { return window->IsActive(); }); }));

	ASSERT_TRUE(XDesktop::Click(id, Center(FormWindow::kFieldFrame)));
	ASSERT_TRUE(WaitFor([&] { return Locked(window, [&] { return window->fField->IsFocus(); }); }));
	// Characters of a keyboard layout beyond the US one, a compose sequence,
	// the keys that type no character and a shortcut.
	ASSERT_TRUE(desktop.AddKeys({"eacute", "EuroSign", "Cyrillic_ZHE", "dead_acute"}));
	ASSERT_TRUE(XDesktop::Xdotool({"type", "Ok "}));
	ASSERT_TRUE(XDesktop::Xdotool({"key", "eacute", "EuroSign", "Cyrillic_ZHE", "dead_acute", "e",
		"Return", "BackSpace", "Left", "Delete", "ctrl+a"}));
	const std::vector<std::string> expected = {
		"O", "k", " ", "é", "€", "Ж", "é", "\n", "\b", "\x1c", "\x7f", "a"};
	std::vector<std::string> keys;
	WaitFor([&] {
		keys = Locked(window, [&] { return window->fField->fKeys; });
		return keys.size() >= expected.size();
	});
	EXPECT_EQ(keys, expected);
	std::vector<uint32> modifiers = Locked(window, [&] { return window->fField->fModifiers; });
	ASSERT_EQ(modifiers.size(), expected.size());
	EXPECT_EQ(modifiers[0], (uint32)B_SHIFT_KEY);
	EXPECT_EQ(modifiers[1], 0u);
	EXPECT_EQ(modifiers.back(), (uint32)B_CONTROL_KEY);
	Quit(window);
}


TEST(X11WindowTest, CloseBoxAsksTheWindowToQuit)
{
	struct Case {
		const char* title;
		bool agrees;
	};
	const Case kCases[] = {{"Agrees", true}, {"Refuses", false}};
	XDesktop desktop;
	for (const Case& c : kCases) {
		SCOPED_TRACE(c.title);
		FormWindow* window = new FormWindow(kFormFrame, c.title);
		window->fAgreesToQuit = c.agrees;
		BMessenger messenger(window);
		unsigned long id = ShowOnDesktop(desktop, window);
		ASSERT_NE(id, 0u);
		BPoint closeBox = desktop.CloseBox(id);
		ASSERT_TRUE(XDesktop::Xdotool(
			{"mousemove", Decimal(closeBox.x), Decimal(closeBox.y), "click", "1"}));
		if (c.agrees) {
			EXPECT_EQ(BWindowServer::WaitUntilGone(messenger, kXWait), B_OK);
			EXPECT_TRUE(desktop.WaitUntilGone(c.title));
			continue;
		}
		EXPECT_TRUE(
			WaitFor([&] { return Locked(window, [&] { return window->fQuitRequests; }) == 1; }));
		EXPECT_TRUE(messenger.IsValid());
		EXPECT_NE(desktop.WaitForWindow(c.title), 0u);
		Quit(window);
	}
}


// A person resizes the window through the window manager, which keeps to
// the window's limits and flags; the window hears of it, its views follow
// their resizing modes, and the X window keeps the window's size. The move
// after each resize tells when the window manager has dealt with it.
TEST(X11WindowTest, ResizingKeepsTheLimitsAndReachesTheViews)
{
	struct Case {
		const char* title;
		uint32 flags;
		int width;
		int height;
		BPoint bounds;
	};
	const Case kCases[] = {
		{"Within the limits", 0, 400, 200, BPoint(399, 199)},
		{"Beyond the limits", 0, 800, 600, BPoint(499, 299)},
		{"Below the limits", 0, 50, 50, BPoint(199, 99)},
		{"Not resizable", B_NOT_RESIZABLE, 400, 200, BPoint(299, 149)},
		{"Only wider", B_NOT_V_RESIZABLE, 400, 200, BPoint(399, 149)},
	};
	XDesktop desktop;
	for (const Case& c : kCases) {
		SCOPED_TRACE(c.title);
		FormWindow* window = new FormWindow(kFormFrame, c.title, c.flags);
		BView* follower = new BView(BRect(10, 10, 289, 139), "follower", B_FOLLOW_ALL_SIDES, 0);
		window->AddChild(follower);
		window->SetSizeLimits(199, 499, 99, 299);
		unsigned long id = ShowOnDesktop(desktop, window);
		ASSERT_NE(id, 0u);
		std::string x11 = std::to_string(id);
		ASSERT_TRUE(XDesktop::Xdotool(
			{"windowsize", x11, std::to_string(c.width), std::to_string(c.height)}));
		ASSERT_TRUE(XDesktop::Xdotool({"windowmove", x11, "300", "200"}));
		EXPECT_TRUE(WaitFor([&] {
			return Locked(window, [&] { return window->Frame().LeftTop(); }) == BPoint(300, 200);
		}));
		BRect bounds(0, 0, c.bounds.x, c.bounds.y);
		EXPECT_TRUE(
			WaitFor([&] { return desktop.ContentFrame(id) == bounds.OffsetToCopy(300, 200); }));
		Locked(window, [&] {
			EXPECT_EQ(window->Bounds(), bounds);
			EXPECT_EQ(follower->Frame(), BRect(10, 10, c.bounds.x - 10, c.bounds.y - 10));
			if (c.bounds != BPoint(299, 149)) {
				EXPECT_FALSE(window->fResizes.empty());
				if (!window->fResizes.empty()) {
					EXPECT_EQ(window->fResizes.back(), c.bounds);
				}
			}
			return 0;
		});
		Quit(window);
	}
}


// The window manager keeps a modal window above the window it belongs to,
// even when that one is clicked.
TEST(X11WindowTest, ModalWindowStaysAboveItsParent)
{
	XDesktop desktop;
	FormWindow* parent = new FormWindow(kFormFrame, "Parent");
	unsigned long parentId = ShowOnDesktop(desktop, parent);
	ASSERT_NE(parentId, 0u);
	FormWindow* modal = new FormWindow(kFormFrame.OffsetByCopy(150, 100), "Modal", 0,
		B_MODAL_WINDOW_LOOK, B_MODAL_APP_WINDOW_FEEL);
	unsigned long modalId = ShowOnDesktop(desktop, modal);
	ASSERT_NE(modalId, 0u);
	EXPECT_EQ(desktop.TransientFor(modalId), parentId);
	EXPECT_TRUE(desktop.HasState(modalId, "_NET_WM_STATE_MODAL"));
	EXPECT_TRUE(WaitFor([&] { return desktop.IsAbove(modalId, parentId); }));

	ASSERT_TRUE(XDesktop::Click(parentId, Center(FormWindow::kButtonFrame)));
	EXPECT_TRUE(WaitFor([&] { return Locked(parent, [&] { return parent->fPresses; }) == 1; }));
	EXPECT_TRUE(desktop.IsAbove(modalId, parentId));
	Quit(modal);
	Quit(parent);
}


// A view that draws itself anew, in another shade, whenever the pointer
// moves over it.
class RestlessView : public BView {
public:
	explicit RestlessView(BRect frame) :
		BView(frame, "restless", B_FOLLOW_ALL_SIDES, B_WILL_DRAW)
	{
	}

	void MouseMoved(BPoint, uint32, const BMessage*) override { Invalidate(); }
	void Draw(BRect) override
	{
		fDraws++;
		SetHighColor((uint8)(fDraws * 37), (uint8)(fDraws * 11), 128);
		FillRect(Bounds());
	}

private:
	int32 fDraws = 0;
};

// Windows present from their own threads, a test thread retitles them, and
// the event thread reads the pointer's moves over them, all at once; each
// ends showing what it drew last.
TEST(X11WindowTest, WindowsDrawOnTheirThreadsWhileTheirEventsArrive)
{
	const int kWindows = 3;
	XDesktop desktop;
	std::vector<BWindow*> windows;
	std::vector<unsigned long> ids;
	for (int i = 0; i < kWindows; i++) {
		std::string title = "Busy " + std::to_string(i);
		BWindow* window = new BWindow(
			BRect(20 + 320 * i, 500, 319 + 320 * i, 649), title.c_str(), B_TITLED_WINDOW, 0);
		window->AddChild(new RestlessView(window->Bounds()));
		windows.push_back(window);
		ids.push_back(ShowOnDesktop(desktop, window));
		ASSERT_NE(ids.back(), 0u);
	}
	std::vector<std::string> moves = {"mousemove", "30", "520"};
	for (int step = 0; step < 60; step++) {
		moves.insert(moves.end(),
			{"mousemove", std::to_string(30 + step * 16), std::to_string(520 + step % 7 * 15)});
	}
	std::thread pointer([&] { XDesktop::Xdotool(moves); });
	for (int round = 0; round < 20; round++) {
		for (int i = 0; i < kWindows; i++)
			windows[i]->SetTitle(
				("Busy " + std::to_string(i) + "." + std::to_string(round)).c_str());
	}
	pointer.join();
	for (int i = 0; i < kWindows; i++) {
		ExpectScreenShows(desktop, windows[i], ids[i], ("busy-" + std::to_string(i)).c_str());
		Quit(windows[i]);
	}
}


TEST(X11WindowTest, ScreenIsTheXScreen)
{
	BScreen screen;
	EXPECT_EQ(screen.Frame(), BRect(0, 0, kScreenWidth - 1, kScreenHeight - 1));
	display_mode mode;
	ASSERT_EQ(screen.GetMode(&mode), B_OK);
	EXPECT_EQ(mode.virtual_width, kScreenWidth);
	EXPECT_EQ(mode.virtual_height, kScreenHeight);
}


TEST(X11WindowTest, ScriptedUserPlaysOnTheXDisplay)
{
	TempFolder folder("x11-script");
	std::string script = folder.MakeFile("script",
		"wait Scripted\nclick Press\n"
		"snapshot scripted.png\nclose\n");
	FormWindow* window = new FormWindow(kFormFrame, "Scripted");
	BMessenger messenger(window);
	BString error;
	ASSERT_EQ(BScriptedUser::Start(script.c_str(), folder.Path().c_str(), &error), B_OK)
		<< error.String();
	window->Show();
	EXPECT_EQ(BWindowServer::WaitUntilGone(messenger, kXWait), B_OK);
	BString message;
	EXPECT_EQ(BScriptedUser::Stop(&message), B_OK) << message.String();
	std::string unused;
	BBitmap* saved =
		BPngCodec::Read((folder / "scripted.png").c_str(), BPngCodec::kMaxPixels, &unused);
	ASSERT_NE(saved, nullptr);
	EXPECT_EQ(saved->Bounds(), kFormFrame.OffsetToCopy(0, 0));
	delete saved;
}

} // namespace
