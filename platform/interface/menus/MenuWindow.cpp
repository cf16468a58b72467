/*
 * Sizes and places the pop-up around its panel, grabs input, and turns each way of dismissing the
 * menu into a report of -1.
 */
#include "MenuWindow.h"

#include <algorithm>

#include <AppDefs.h>
#include <Message.h>
#include <Screen.h>

#include "ServerLink.h"


MenuWindow::MenuWindow(const char* name, const std::vector<MenuEntry>& entries, bool triggers,
	BRect under, const BMessenger& field) :
	BWindow(BRect(0, 0, 0, 0), name, B_NO_BORDER_WINDOW_LOOK, B_FLOATING_APP_WINDOW_FEEL,
		B_NOT_MOVABLE | B_NOT_RESIZABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE),
	fPanel(new MenuPanel(name, entries, triggers, field))
{
	BRect frame = fPanel->PreferredFrame(under.Width() + 1);
	BRect screen = BScreen(this).Frame();
	// The left edge is applied last, so a menu wider than the screen starts at its left side.
	float left = std::max(screen.left, std::min(under.left, screen.right - frame.Width()));
	float top = under.bottom + 1;
	// With the field at 700 to 719, a screen bottom of 767 and a frame height of 99, 720 + 99 is
	// too low, so top becomes 600. If neither side has room, the menu stays below.
	if (top + frame.Height() > screen.bottom && under.top - 1 - frame.Height() >= screen.top)
		top = under.top - 1 - frame.Height();
	MoveTo(left, top);
	ResizeTo(frame.Width(), frame.Height());
	fPanel->ResizeTo(frame.Width(), frame.Height());
	AddChild(fPanel);
	fPanel->MakeFocus(true);
	ServerLink::Get().GrabInput(this);
}


// A press outside the menu, which the grab brings here, closes it.
void
MenuWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
	BPoint where;
	if (message != nullptr && message->what == B_MOUSE_DOWN && handler == this
		&& message->FindPoint("where", &where) == B_OK && !Bounds().Contains(where)) {
		fPanel->Finish(-1);
		return;
	}
	BWindow::DispatchMessage(message, handler);
}


void
MenuWindow::WindowActivated(bool active)
{
	if (!active)
		fPanel->Finish(-1);
}


bool
MenuWindow::QuitRequested()
{
	// Returning true lets the window quit, so this only reports; after a choice the report is
	// dropped.
	fPanel->Report(-1);
	return true;
}
