/*
 * Runs a window's life from construction through showing, resizing and quitting, and connects its
 * views to the backing bitmap they draw on. Views reach the window through WindowViewOwner, which
 * passes on their invalidations, focus changes and departures. Messages enter at
 * DispatchMessage(), which hands input, frame and activation requests to their handlers and draws
 * when an update message arrives. Areas waiting to be drawn gather in fDirty, and fUpdatePosted
 * tells whether an update message is already on its way. Changes to frame, title and visibility
 * are reported to ServerLink.
 */
#include "Window.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <AppDefs.h>
#include <Autolock.h>
#include <Bitmap.h>
#include <Button.h>
#include <Message.h>
#include <View.h>

#include "LookColors.h"
#include "ServerLink.h"
#include "ViewOwner.h"

// The window's side of its views: they draw on the backing bitmap, whose
// pixels are the window's coordinates, and the window keeps their focus,
// mouse and update bookkeeping.
class WindowViewOwner : public ViewOwner {
public:
	explicit WindowViewOwner(BWindow* window) :
		fWindow(window)
	{
	}

	DrawTarget* Target() const override
	{
		return fWindow->fBacking != nullptr ? fWindow->fBacking->_Target() : nullptr;
	}
	BPoint Origin() const override { return BPoint(0, 0); }
	BWindow* Window() const override { return fWindow; }
	void RemoveView(BView* view) override { fWindow->RemoveChild(view); }

	void Invalidate(BRect pixels) override { fWindow->_Invalidate(pixels); }
	void ViewJoined(BView* view) override { fWindow->AddHandler(view); }
	void ViewLeaving(BView* view) override { fWindow->_ViewLeaving(view); }
	void MakeFocus(BView* view, bool focus) override;
	void GetMouse(BPoint* where, uint32* buttons) const override
	{
		*where = fWindow->fMouseWhere;
		*buttons = fWindow->fMouseButtons;
	}
	BPoint ToScreen(BPoint point) const override { return fWindow->ConvertToScreen(point); }

private:
	// The window creates this object in _Init() and deletes it last in its destructor, so the
	// pointer stays valid throughout.
	BWindow* fWindow;
};

// The old focus hears of its loss through its own MakeFocus, so that it
// can take its focus mark away.
void
WindowViewOwner::MakeFocus(BView* view, bool focus)
{
	if (!focus) {
		// The view losing the focus may no longer be fFocus, because a change of focus stores the
		// new view first. Clearing without this test would wipe out the new focus.
		if (fWindow->fFocus == view)
			fWindow->fFocus = nullptr;
		view->_SetFocus(false);
		return;
	}
	BView* old = fWindow->fFocus;
	if (old == view)
		return;
	// Stored before the old view is told, so that if its MakeFocus(false) comes back here, the
	// branch above leaves the new focus alone.
	fWindow->fFocus = view;
	if (old != nullptr)
		old->MakeFocus(false);
	view->_SetFocus(true);
}

namespace {

// The feel starts as normal and only modal and floating windows replace it; titled, untyped and
// unknown types share the titled look.
void
look_and_feel(window_type type, window_look* look, window_feel* feel)
{
	*feel = B_NORMAL_WINDOW_FEEL;
	switch (type) {
		case B_MODAL_WINDOW:
			*look = B_MODAL_WINDOW_LOOK;
			*feel = B_MODAL_APP_WINDOW_FEEL;
			break;
		case B_DOCUMENT_WINDOW:
			*look = B_DOCUMENT_WINDOW_LOOK;
			break;
		case B_BORDERED_WINDOW:
			*look = B_BORDERED_WINDOW_LOOK;
			break;
		case B_FLOATING_WINDOW:
			*look = B_FLOATING_WINDOW_LOOK;
			*feel = B_FLOATING_APP_WINDOW_FEEL;
			break;
		default:
			*look = B_TITLED_WINDOW_LOOK;
			break;
	}
}

// A usable frame: finite edges, no negative size.
BRect
sane_frame(BRect frame)
{
	if (!isfinite(frame.left) || !isfinite(frame.top) || !isfinite(frame.right)
		|| !isfinite(frame.bottom))
		return BRect(0, 0, 0, 0);
	// A reversed edge collapses onto its opposite: left 10 and right 4 become 10 and 10, a width
	// of 0, which still covers one pixel column.
	frame.right = std::max(frame.right, frame.left);
	frame.bottom = std::max(frame.bottom, frame.top);
	return frame;
}

} // namespace


BWindow::BWindow(BRect frame, const char* title, window_type type, uint32 flags, uint32 workspace) :
	BLooper(title)
{
	window_look look;
	window_feel feel;
	look_and_feel(type, &look, &feel);
	fType = type;
	_Init(frame, title, look, feel, flags, workspace);
}


BWindow::BWindow(BRect frame, const char* title, window_look look, window_feel feel, uint32 flags,
	uint32 workspace) :
	BLooper(title)
{
	fType = B_UNTYPED_WINDOW;
	_Init(frame, title, look, feel, flags, workspace);
}


void
BWindow::_Init(BRect frame, const char* title, window_look look, window_feel feel, uint32 flags,
	uint32 workspace)
{
	fTitle = title;
	fFrame = sane_frame(frame);
	fLook = look;
	fFeel = feel;
	fFlags = flags;
	fWorkspaces = workspace;
	fViewOwner = new WindowViewOwner(this);
	// Kept out of fTopViews, so CountChildren(), ChildAt() and FindView() do not report it.
	fBackground = new BView(Bounds(), "_background_", B_FOLLOW_ALL_SIDES, 0);
	fBackground->SetViewColor(LookColors::kPanel);
	// Needs fFrame, fViewOwner and fBackground, all set above. The server hears of the window
	// after this, when its fields are filled in.
	_NewBacking();
	ServerLink::Get().WindowCreated(this);
}


// Runs on the window's thread once it ran, with the window locked: the
// views leave (their DetachedFromWindow hooks run) and are deleted.
BWindow::~BWindow()
{
	// RemoveChild() takes the view out of the list, which ends the loop. The backing and the owner
	// still exist here, so detach hooks run while both are usable.
	while (!fTopViews.empty()) {
		BView* view = fTopViews.back();
		RemoveChild(view);
		delete view;
	}
	fBackground->_SetOwner(nullptr);
	delete fBackground;
	// The server presents the backing's pixels, so it is told before they are freed.
	ServerLink::Get().WindowDeleted(this);
	delete fBacking;
	delete fViewOwner;
}


// A new backing bitmap of the window's size: the views are placed on it
// before the old one goes, so that no view keeps drawing on freed pixels.
bool
BWindow::_NewBacking()
{
	BBitmap* backing = new BBitmap(Bounds(), B_BITMAP_ACCEPTS_VIEWS, B_RGB32);
	// On failure the old backing and the views' placement are untouched, which lets ResizeTo()
	// simply restore its frame.
	if (backing->InitCheck() != B_OK) {
		delete backing;
		return false;
	}
	BBitmap* old = fBacking;
	fBacking = backing;
	fBackground->_SetOwner(fViewOwner);
	fBackground->_FillUpdateArea(LookColors::kPanel);
	for (BView* view : fTopViews)
		view->_SetOwner(fViewOwner);
	delete old;
	_Invalidate(Bounds());
	return true;
}


void
BWindow::Show()
{
	BAutolock lock(this);
	// A surplus Show() must not take the level below zero. A new window starts at 1; after a
	// Hide() it is at 2, so the first Show() leaves it hidden and the second shows it.
	if (fClosing || fHiddenLevel == 0)
		return;
	if (--fHiddenLevel > 0)
		return;
	if (!fShownOnce) {
		fShownOnce = true;
		// Starts the looper's thread, once only; later calls merely bring the window back.
		BLooper::Run();
	}
	ServerLink::Get().WindowShown(this);
	// Areas marked before the window was shown, such as the whole window by _NewBacking(), get
	// their update message here.
	if (fDirty.CountRects() > 0)
		_PostUpdate();
}


void
BWindow::Hide()
{
	BAutolock lock(this);
	// The level rises even while closing, but the server is told just on the step from shown to
	// hidden, and not after _Close() has already told it.
	if (fHiddenLevel++ == 0 && !fClosing)
		ServerLink::Get().WindowHidden(this);
}


bool
BWindow::IsHidden() const
{
	return fHiddenLevel > 0;
}


void
BWindow::Quit()
{
	// Fails when another thread is ending the window already.
	if (!Lock())
		return;
	_Close();
	// The window may be deleted by this call, so the members are used before it and not after.
	BLooper::Quit();
}


// The window leaves the screen and the server's list of shown windows.
void
BWindow::_Close()
{
	// Makes a second call harmless. Once fClosing is set, Show() does nothing and Hide() no longer
	// reports to the server.
	if (fClosing)
		return;
	if (fHiddenLevel == 0)
		ServerLink::Get().WindowHidden(this);
	fClosing = true;
}


bool
BWindow::QuitRequested()
{
	return true;
}


void
BWindow::MessageReceived(BMessage* message)
{
	BLooper::MessageReceived(message);
}


void
BWindow::DispatchMessage(BMessage* message, BHandler* handler)
{
	if (message == nullptr)
		return;
	// Input, frame and activation messages aimed at another handler are dropped: their cases end
	// without reaching BLooper.
	bool forWindow = handler == this;
	switch (message->what) {
		case B_MOUSE_DOWN:
		case B_MOUSE_UP:
		case B_MOUSE_MOVED:
			if (forWindow)
				_HandleMouse(message);
			break;
		case B_KEY_DOWN:
		case B_KEY_UP:
			if (forWindow)
				_HandleKey(message);
			break;
		case B_WINDOW_RESIZED:
		case B_WINDOW_MOVED:
			if (forWindow)
				_HandleFrameRequest(message);
			break;
		case B_WINDOW_ACTIVATED:
			if (forWindow)
				_HandleActivation(message);
			break;
		case kWindowUpdateMessage:
			// The posted message is now used up. Clearing the flag before drawing lets the test
			// after the switch post again for anything still dirty.
			fUpdatePosted = false;
			_Update();
			break;
		case kWindowIdleProbeMessage:
			_AnswerIdleProbe(message);
			break;
		default:
			BLooper::DispatchMessage(message, handler);
			break;
	}
	// A post that failed (a full queue) is tried again after each message.
	if (!fUpdatePosted && fDirty.CountRects() > 0)
		_PostUpdate();
	// Comes last because idle means no queued message and no pending update, and the lines above
	// may have just posted one.
	_ReleaseIdleWaiters();
}


void
BWindow::FrameMoved(BPoint)
{
}
void
BWindow::FrameResized(float, float)
{
}
void
BWindow::WindowActivated(bool)
{
}


BRect
BWindow::Frame() const
{
	return fFrame;
}


BRect
BWindow::Bounds() const
{
	// Width() is the distance between edges: a frame from 100 to 199 gives a right edge of 99,
	// covering 100 pixel columns.
	return BRect(0, 0, fFrame.Width(), fFrame.Height());
}


void
BWindow::MoveTo(BPoint where)
{
	if (!isfinite(where.x) || !isfinite(where.y))
		return;
	BAutolock lock(this);
	// An unchanged position reaches neither the server nor the FrameMoved() hook.
	if (where == fFrame.LeftTop())
		return;
	fFrame.OffsetTo(where);
	ServerLink::Get().WindowChanged(this);
	FrameMoved(where);
}


void
BWindow::MoveBy(float dx, float dy)
{
	MoveTo(BPoint(fFrame.left + dx, fFrame.top + dy));
}


void
BWindow::ResizeTo(float width, float height)
{
	if (!isfinite(width) || !isfinite(height))
		return;
	BAutolock lock(this);
	width = std::min(std::max(width, fMinWidth), fMaxWidth);
	height = std::min(std::max(height, fMinHeight), fMaxHeight);
	float dx = width - fFrame.Width();
	float dy = height - fFrame.Height();
	if (dx == 0 && dy == 0)
		return;
	BRect old = fFrame;
	// The frame changes first because _NewBacking() takes the bitmap's size from Bounds(). If the
	// bitmap cannot be made, the old frame returns and no view has moved.
	fFrame.right = fFrame.left + width;
	fFrame.bottom = fFrame.top + height;
	if (!_NewBacking()) {
		fFrame = old;
		return;
	}
	fBackground->ResizeTo(width, height);
	// Indexing reads the size afresh at each step, so a change to the list while a view follows
	// leaves no stale iterator.
	for (size_t i = 0; i < fTopViews.size(); i++)
		fTopViews[i]->_FollowParent(dx, dy);
	ServerLink::Get().WindowChanged(this);
	FrameResized(width, height);
}


void
BWindow::ResizeBy(float dx, float dy)
{
	ResizeTo(fFrame.Width() + dx, fFrame.Height() + dy);
}


void
BWindow::SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight)
{
	// The negated comparisons also reject NaN, for which every comparison is false; minWidth >
	// maxWidth would let it through.
	if (!(minWidth <= maxWidth) || !(minHeight <= maxHeight) || !(minWidth >= 0)
		|| !(minHeight >= 0))
		return;
	BAutolock lock(this);
	fMinWidth = minWidth;
	fMaxWidth = maxWidth;
	fMinHeight = minHeight;
	fMaxHeight = maxHeight;
	// Applies the new limits to the present size: a window 300 wide given a maximum of 200 shrinks
	// to 200. ResizeTo() locks again, so the lock has to nest.
	ResizeTo(fFrame.Width(), fFrame.Height());
}


void
BWindow::GetSizeLimits(float* minWidth, float* maxWidth, float* minHeight, float* maxHeight) const
{
	if (minWidth != nullptr)
		*minWidth = fMinWidth;
	if (maxWidth != nullptr)
		*maxWidth = fMaxWidth;
	if (minHeight != nullptr)
		*minHeight = fMinHeight;
	if (maxHeight != nullptr)
		*maxHeight = fMaxHeight;
}


BPoint
BWindow::ConvertToScreen(BPoint point) const
{
	// For a window at (100, 50), the point (10, 5) becomes (110, 55).
	return point + fFrame.LeftTop();
}


BRect
BWindow::ConvertToScreen(BRect rect) const
{
	return rect.OffsetByCopy(fFrame.left, fFrame.top);
}


BPoint
BWindow::ConvertFromScreen(BPoint point) const
{
	return point - fFrame.LeftTop();
}


BRect
BWindow::ConvertFromScreen(BRect rect) const
{
	return rect.OffsetByCopy(-fFrame.left, -fFrame.top);
}


void
BWindow::SetTitle(const char* title)
{
	BAutolock lock(this);
	fTitle = title;
	SetName(title);
	ServerLink::Get().WindowChanged(this);
}


// Headless, the server makes the window shown last the active one; this
// asks for the same by posting what the server would.
void
BWindow::Activate(bool active)
{
	BMessage message(B_WINDOW_ACTIVATED);
	message.AddBool("active", active);
	// fActive changes when the message is handled, so IsActive() may still give the old state
	// right after this call.
	PostMessage(&message);
}


void
BWindow::AddChild(BView* child, BView* before)
{
	// A view that already has a parent or an owner is refused, so it cannot end up in two trees.
	if (child == nullptr || child->Parent() != nullptr || child->_Owner() != nullptr)
		return;
	BAutolock lock(this);
	// A null or unknown before gives end(), which appends the view. Later views lie on top, so
	// inserting before a view places the child beneath it.
	auto at = std::find(fTopViews.begin(), fTopViews.end(), before);
	fTopViews.insert(at, child);
	child->_SetOwner(fViewOwner);
}


bool
BWindow::RemoveChild(BView* child)
{
	BAutolock lock(this);
	auto found = std::find(fTopViews.begin(), fTopViews.end(), child);
	if (found == fTopViews.end())
		return false;
	// The area is read while the view still has its owner, since the window has to repaint what
	// the view covered.
	_Invalidate(child->_VisiblePixels());
	child->_SetOwner(nullptr);
	// Searched again because detach hooks run by _SetOwner() may change the list and invalidate
	// the first iterator.
	fTopViews.erase(std::find(fTopViews.begin(), fTopViews.end(), child));
	return true;
}


BView*
BWindow::ChildAt(int32 index) const
{
	if (index < 0 || index >= (int32)fTopViews.size())
		return nullptr;
	return fTopViews[index];
}


BView*
BWindow::FindView(const char* name) const
{
	// Searches depth first in child order, so with duplicate names the first match wins.
	for (BView* view : fTopViews) {
		BView* found = view->FindView(name);
		if (found != nullptr)
			return found;
	}
	return nullptr;
}


void
BWindow::SetDefaultButton(BButton* button)
{
	BAutolock lock(this);
	if (button == fDefaultButton)
		return;
	BButton* old = fDefaultButton;
	// Set before either button is told, so both see the new default, and a nested call with the
	// same button returns at once.
	fDefaultButton = button;
	if (old != nullptr)
		old->MakeDefault(false);
	if (button != nullptr)
		button->MakeDefault(true);
}


// Whatever pointed at a view that leaves the window forgets it.
void
BWindow::_ViewLeaving(BView* view)
{
	RemoveHandler(view);
	// Cleared directly, without calling the view's MakeFocus(). Left in place, the pointer would
	// send later keys to a view its owner may have deleted.
	if (fFocus == view)
		fFocus = nullptr;
	if (fMouseView == view)
		fMouseView = nullptr;
	// _HandleMouse() relies on this: after telling the old view that the pointer left, it goes on
	// to the new one only if fHoverView still points at it.
	if (fHoverView == view)
		fHoverView = nullptr;
	if (fDefaultButton != nullptr && static_cast<BView*>(fDefaultButton) == view)
		fDefaultButton = nullptr;
}
