#pragma once

// A window: a looper whose thread starts at the first Show(), with a tree
// of views drawn into a backing bitmap that the window server presents.
//
// Updates are deferred: Invalidate() marks an area, and the window draws
// it once per pass of its loop, each view that meets the area in turn,
// parents before children, clipped to the view and after the area was
// filled with the view colour (unless that is B_TRANSPARENT_32_BIT).
// Mouse events go to the view under the pointer (and, while a button is
// held, to the view that got the press), keys to the focus view; Tab moves
// the focus between navigable views and Enter presses the default button.
//
// Ending a window follows BLooper's rules (Looper.h): the close box posts
// B_QUIT_REQUESTED, and a window whose QuitRequested() agrees quits, then
// deletes its views and itself on its own thread. Quit() called by another
// thread (which holds the lock, or Quit takes it) ends the window the same
// way and returns once it is gone; that thread must not touch it again.
// A thread that cannot know whether the window is still there (a dialog's
// caller after its wait, when the close box may have ended the window)
// reaches it through a BMessenger: LockTarget() fails once the window is
// quitting or gone.
// Everything else is called with the window locked (the calls below take
// the lock themselves where that is cheap; views never do).

#include <Looper.h>
#include <Rect.h>
#include <Region.h>
#include <String.h>

#include <vector>

class BBitmap;
class BButton;
class BMessage;
class BView;
class WindowViewOwner;

enum window_type {
	B_UNTYPED_WINDOW = 0,
	B_TITLED_WINDOW,
	B_MODAL_WINDOW,
	B_DOCUMENT_WINDOW,
	B_BORDERED_WINDOW,
	B_FLOATING_WINDOW,
};

enum window_look {
	B_BORDERED_WINDOW_LOOK = 1,
	B_NO_BORDER_WINDOW_LOOK,
	B_TITLED_WINDOW_LOOK,
	B_DOCUMENT_WINDOW_LOOK,
	B_MODAL_WINDOW_LOOK,
	B_FLOATING_WINDOW_LOOK,
};

enum window_feel {
	B_NORMAL_WINDOW_FEEL = 0,
	B_MODAL_SUBSET_WINDOW_FEEL,
	B_MODAL_APP_WINDOW_FEEL,
	B_MODAL_ALL_WINDOW_FEEL,
	B_FLOATING_SUBSET_WINDOW_FEEL,
	B_FLOATING_APP_WINDOW_FEEL,
	B_FLOATING_ALL_WINDOW_FEEL,
};

// Window flags.
enum {
	B_NOT_MOVABLE = 1u << 0,
	B_NOT_CLOSABLE = 1u << 1,
	B_NOT_ZOOMABLE = 1u << 2,
	B_NOT_MINIMIZABLE = 1u << 3,
	B_NOT_RESIZABLE = 1u << 4,
	B_NOT_H_RESIZABLE = 1u << 5,
	B_NOT_V_RESIZABLE = 1u << 6,
	B_AVOID_FRONT = 1u << 7,
	B_AVOID_FOCUS = 1u << 8,
	B_WILL_ACCEPT_FIRST_CLICK = 1u << 9,
	B_OUTLINE_RESIZE = 1u << 10,
	B_NO_WORKSPACE_ACTIVATION = 1u << 11,
	B_NOT_ANCHORED_ON_ACTIVATE = 1u << 12,
	B_ASYNCHRONOUS_CONTROLS = 1u << 13,
	B_QUIT_ON_WINDOW_CLOSE = 1u << 14,
};

// Workspaces.
enum {
	B_CURRENT_WORKSPACE = 0,
	B_ALL_WORKSPACES = 0xffffffff,
};

class _EXPORT BWindow : public BLooper {
public:
	// frame is the content area in screen coordinates.
	BWindow(BRect frame, const char* title, window_type type, uint32 flags,
		uint32 workspace = B_CURRENT_WORKSPACE);
	BWindow(BRect frame, const char* title, window_look look, window_feel feel, uint32 flags,
		uint32 workspace = B_CURRENT_WORKSPACE);
	~BWindow() override;

	// Show and Hide nest; a new window is hidden once.
	virtual void Show();
	virtual void Hide();
	bool IsHidden() const;

	void Quit() override;
	bool QuitRequested() override;
	void MessageReceived(BMessage* message) override;
	void DispatchMessage(BMessage* message, BHandler* handler) override;

	// Hooks.
	virtual void FrameMoved(BPoint newPosition);
	virtual void FrameResized(float newWidth, float newHeight);
	virtual void WindowActivated(bool active);

	BRect Frame() const;
	BRect Bounds() const;
	void MoveTo(BPoint where);
	void MoveTo(float x, float y) { MoveTo(BPoint(x, y)); }
	void MoveBy(float dx, float dy);
	// Within the size limits.
	void ResizeTo(float width, float height);
	void ResizeBy(float dx, float dy);
	void SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight);
	void GetSizeLimits(float* minWidth, float* maxWidth, float* minHeight, float* maxHeight) const;
	BPoint ConvertToScreen(BPoint point) const;
	BRect ConvertToScreen(BRect rect) const;
	BPoint ConvertFromScreen(BPoint point) const;
	BRect ConvertFromScreen(BRect rect) const;

	const char* Title() const { return fTitle.String(); }
	void SetTitle(const char* title);
	window_type Type() const { return fType; }
	window_look Look() const { return fLook; }
	window_feel Feel() const { return fFeel; }
	uint32 Flags() const { return fFlags; }
	void SetFlags(uint32 flags) { fFlags = flags; }
	uint32 Workspaces() const { return fWorkspaces; }
	bool IsActive() const { return fActive; }
	void Activate(bool active = true);

	// The window's top views; their frames are in the window's coordinates.
	void AddChild(BView* child, BView* before = nullptr);
	bool RemoveChild(BView* child);
	int32 CountChildren() const { return (int32)fTopViews.size(); }
	BView* ChildAt(int32 index) const;
	BView* FindView(const char* name) const;
	// The deepest shown view under point (window coordinates), or null.
	BView* FindView(BPoint point) const;

	void SetDefaultButton(BButton* button);
	BButton* DefaultButton() const { return fDefaultButton; }
	BView* CurrentFocus() const { return fFocus; }

	// Draws the pending update now; for the window's thread, or another
	// that holds the lock.
	void UpdateIfNeeded();
	bool NeedsUpdate() const;
	// Updates wait while disabled; the calls nest.
	void DisableUpdates();
	void EnableUpdates();

	// Platform-private: what the window shows, read with the window locked
	// (snapshots, the display back-ends).
	const BBitmap* _Backing() const { return fBacking; }
	// Whether the window has nothing left to do: no queued message and no
	// pending update. With the window locked.
	bool _IsIdle() const;

private:
	friend class WindowViewOwner;

	void _Init(BRect frame, const char* title, window_look look, window_feel feel, uint32 flags,
		uint32 workspace);
	void _Close();
	bool _NewBacking();

	// Updates (WindowUpdate.cpp).
	void _Invalidate(BRect pixels);
	void _PostUpdate();
	void _Update();
	void _UpdateView(BView* view, const BRegion& area);
	void _AnswerIdleProbe(BMessage* message);
	void _ReleaseIdleWaiters();

	// Input (WindowInput.cpp).
	void _HandleMouse(BMessage* message);
	void _HandleKey(BMessage* message);
	void _HandleFrameRequest(BMessage* message);
	void _HandleActivation(BMessage* message);
	bool _NavigateFocus(bool forward);
	void _ViewLeaving(BView* view);

	BString fTitle;
	BRect fFrame;
	window_type fType = B_TITLED_WINDOW;
	window_look fLook = B_TITLED_WINDOW_LOOK;
	window_feel fFeel = B_NORMAL_WINDOW_FEEL;
	uint32 fFlags = 0;
	uint32 fWorkspaces = B_CURRENT_WORKSPACE;
	float fMinWidth = 0;
	float fMaxWidth = 32768;
	float fMinHeight = 0;
	float fMaxHeight = 32768;
	int32 fHiddenLevel = 1;
	bool fShownOnce = false;
	bool fClosing = false;
	bool fActive = false;

	// The pixels the views draw on, and their side of the window.
	BBitmap* fBacking = nullptr;
	WindowViewOwner* fViewOwner = nullptr;
	// Paints the window's background where no view covers it.
	BView* fBackground = nullptr;
	std::vector<BView*> fTopViews;

	BView* fFocus = nullptr;
	BButton* fDefaultButton = nullptr;
	// The view a held button was pressed on, and the one the pointer is over.
	BView* fMouseView = nullptr;
	BView* fHoverView = nullptr;
	BPoint fMouseWhere;
	uint32 fMouseButtons = 0;

	// The area to draw in the next update, in window pixels.
	BRegion fDirty;
	bool fUpdatePosted = false;
	int32 fUpdatesDisabled = 0;
	// Semaphores of those waiting until the window is idle; the waiters
	// own them, so one that gave up is released harmlessly.
	std::vector<int32> fIdleWaiters;
};
