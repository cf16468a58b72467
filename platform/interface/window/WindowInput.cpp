// BWindow's input: mouse messages to the view under the pointer, keys to
// the focus view, Tab between navigable views, Enter to the default
// button (after a text field that has the focus), and the moving,
// resizing and activation the server asks for. The server posts these
// messages for a person's input and for injected input alike.

#include "Window.h"

#include <string.h>

#include <AppDefs.h>
#include <Button.h>
#include <Message.h>
#include <TextView.h>
#include <View.h>

namespace {

// A pixel belongs to the view whose frame covers it, right and bottom edges
// included as a filled frame includes them.
bool
covers(BRect frame, BPoint point)
{
	return point.x >= frame.left && point.x < frame.right + 1 && point.y >= frame.top
		&& point.y < frame.bottom + 1;
}

// The deepest shown view under point (in view's parent's coordinates);
// later children lie above earlier ones.
BView*
view_at(BView* view, BPoint point)
{
	if (view->IsHidden() || !covers(view->Frame(), point))
		return nullptr;
	BPoint local = view->ConvertFromParent(point);
	for (int32 i = view->CountChildren() - 1; i >= 0; i--) {
		BView* found = view_at(view->ChildAt(i), local);
		if (found != nullptr)
			return found;
	}
	return view;
}

void
collect_navigable(BView* view, std::vector<BView*>* views)
{
	if (view->IsHidden())
		return;
	if ((view->Flags() & B_NAVIGABLE) != 0)
		views->push_back(view);
	for (int32 i = 0; i < view->CountChildren(); i++)
		collect_navigable(view->ChildAt(i), views);
}

BPoint
in_view(const BView* view, const BWindow* window, BPoint where)
{
	return view->ConvertFromScreen(window->ConvertToScreen(where));
}

} // namespace


BView*
BWindow::FindView(BPoint point) const
{
	for (auto it = fTopViews.rbegin(); it != fTopViews.rend(); ++it) {
		BView* found = view_at(*it, point);
		if (found != nullptr)
			return found;
	}
	return nullptr;
}


// While a button is held, the view that got the press follows the pointer
// wherever it goes; otherwise views hear it enter, cross and leave them.
void
BWindow::_HandleMouse(BMessage* message)
{
	BPoint where;
	if (message->FindPoint("where", &where) != B_OK)
		return;
	int32 buttons = 0;
	message->FindInt32("buttons", &buttons);
	fMouseWhere = where;
	fMouseButtons = (uint32)buttons;
	BView* under = FindView(where);
	switch (message->what) {
		case B_MOUSE_DOWN:
			fMouseView = under;
			if (under != nullptr)
				under->MouseDown(in_view(under, this, where));
			break;
		case B_MOUSE_UP: {
			BView* target = fMouseView != nullptr ? fMouseView : under;
			if (buttons == 0)
				fMouseView = nullptr;
			if (target != nullptr)
				target->MouseUp(in_view(target, this, where));
			break;
		}
		default:
			if (fMouseView != nullptr) {
				BPoint local = in_view(fMouseView, this, where);
				uint32 transit =
					covers(fMouseView->Bounds(), local) ? B_INSIDE_VIEW : B_OUTSIDE_VIEW;
				fMouseView->MouseMoved(local, transit, nullptr);
			} else if (under != fHoverView) {
				BView* old = fHoverView;
				fHoverView = under;
				if (old != nullptr)
					old->MouseMoved(in_view(old, this, where), B_EXITED_VIEW, nullptr);
				if (under != nullptr && fHoverView == under)
					under->MouseMoved(in_view(under, this, where), B_ENTERED_VIEW, nullptr);
			} else if (under != nullptr)
				under->MouseMoved(in_view(under, this, where), B_INSIDE_VIEW, nullptr);
			break;
	}
}


void
BWindow::_HandleKey(BMessage* message)
{
	const char* bytes = nullptr;
	if (message->FindString("bytes", &bytes) != B_OK || bytes[0] == '\0')
		return;
	int32 length = (int32)strlen(bytes);
	if (message->what == B_KEY_UP) {
		if (fFocus != nullptr)
			fFocus->KeyUp(bytes, length);
		return;
	}
	int32 modifiers = 0;
	message->FindInt32("modifiers", &modifiers);
	bool plain = (modifiers & (B_COMMAND_KEY | B_CONTROL_KEY | B_OPTION_KEY)) == 0;
	if (length == 1 && bytes[0] == B_TAB && plain && _NavigateFocus((modifiers & B_SHIFT_KEY) == 0))
		return;
	if (length == 1 && bytes[0] == B_ENTER && fDefaultButton != nullptr
		&& fDefaultButton->IsEnabled() && !fDefaultButton->IsHidden()) {
		// A text field commits what was typed before the button acts on it.
		if (dynamic_cast<BTextView*>(fFocus) != nullptr)
			fFocus->KeyDown(bytes, length);
		fDefaultButton->KeyDown(bytes, length);
		return;
	}
	if (fFocus != nullptr)
		fFocus->KeyDown(bytes, length);
}


// The next (or previous) navigable view after the focus, round the window;
// false when there is none to go to.
bool
BWindow::_NavigateFocus(bool forward)
{
	std::vector<BView*> views;
	for (BView* view : fTopViews)
		collect_navigable(view, &views);
	if (views.empty())
		return false;
	int32 count = (int32)views.size();
	int32 index = -1;
	for (int32 i = 0; i < count; i++) {
		if (views[i] == fFocus)
			index = i;
	}
	int32 next;
	if (index < 0)
		next = forward ? 0 : count - 1;
	else
		next = (index + (forward ? 1 : count - 1)) % count;
	views[next]->MakeFocus(true);
	return true;
}


// A person's moving and resizing honour the window's flags; ResizeTo keeps
// it within the size limits.
void
BWindow::_HandleFrameRequest(BMessage* message)
{
	if (message->what == B_WINDOW_MOVED) {
		BPoint where;
		if ((fFlags & B_NOT_MOVABLE) == 0 && message->FindPoint("where", &where) == B_OK)
			MoveTo(where);
		return;
	}
	float width = fFrame.Width();
	float height = fFrame.Height();
	message->FindFloat("width", &width);
	message->FindFloat("height", &height);
	if ((fFlags & B_NOT_RESIZABLE) != 0)
		return;
	if ((fFlags & B_NOT_H_RESIZABLE) != 0)
		width = fFrame.Width();
	if ((fFlags & B_NOT_V_RESIZABLE) != 0)
		height = fFrame.Height();
	ResizeTo(width, height);
}


void
BWindow::_HandleActivation(BMessage* message)
{
	bool active = false;
	if (message->FindBool("active", &active) != B_OK || active == fActive)
		return;
	fActive = active;
	if (fFocus != nullptr)
		fFocus->Invalidate();
	WindowActivated(active);
}
