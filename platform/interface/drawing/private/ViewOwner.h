#pragma once

// What a tree of views is attached to: a bitmap, a foreign cairo surface
// (BCairoTarget), a window. Every view of the tree finds through its owner
// where it lands on the owner's target, which pixels it may touch there,
// and the target its painter draws on; BView computes each view's place
// from the owner and the view's parents and keeps it current as views are
// added, removed, moved and resized, so an owner knows nothing of the tree
// below its top views.
//
// An owner provides:
// - Target(): the surface its views paint on, or null when nothing can be
//   drawn. Its bounds are the device pixels the views may touch.
// - Origin(): the owner's coordinates in device pixels: a top view whose
//   frame starts at p has its (0, 0) at device pixel p - Origin().
// - Window(): the window the views belong to, if any; the views get their
//   AttachedToWindow and DetachedFromWindow hooks as they join and leave.
// - RemoveView(view): forgets a top view and detaches it. A view calls it
//   on RemoveSelf and when it is deleted while attached.
// What only a window does, with harmless defaults for the others:
// - Invalidate(pixels): marks target pixels for the next update.
// - ViewJoined(view) / ViewLeaving(view): each view of a tree as it joins
//   a window (before its AttachedToWindow) and as it leaves (after its
//   DetachedFromWindow), so that the window can route messages to it and
//   then forget it (focus, mouse, default button).
// - MakeFocus(view, focus): the keyboard focus; without a window no view
//   has it.
// - GetMouse(where, buttons): the pointer in the owner's coordinates.
// - ToScreen(point): a point of the owner's coordinates on the screen.
//
// Rules for an owner:
// - It attaches a top view with view->_SetOwner(this) once the view is in
//   its list, and detaches it with view->_SetOwner(nullptr); a view that
//   already has a parent or an owner is refused.
// - Target() and Origin() stay as they are while views are attached; an
//   owner that changes them (a window whose backing bitmap is replaced)
//   calls _SetOwner(this) again on each top view to re-place the trees.
// - It outlives its views' attachment: before it goes it detaches, or
//   deletes, every top view it holds.
// - A window limits its views to the area being updated with
//   BView::_SetUpdateRegion on each view it draws, and lifts it afterwards.
// - It does no locking of its own: views and owners are used by the thread
//   that holds the owner (a window's lock).

#include <Rect.h>

class BView;
class BWindow;
class DrawTarget;

class ViewOwner {
public:
	virtual ~ViewOwner() = default;

	virtual DrawTarget* Target() const = 0;
	virtual BPoint Origin() const = 0;
	virtual BWindow* Window() const { return nullptr; }
	virtual void RemoveView(BView* view) = 0;

	virtual void Invalidate(BRect /*pixels*/) {}
	virtual void ViewJoined(BView* /*view*/) {}
	virtual void ViewLeaving(BView* /*view*/) {}
	virtual void MakeFocus(BView* /*view*/, bool /*focus*/) {}
	virtual void GetMouse(BPoint* where, uint32* buttons) const
	{
		*where = BPoint();
		*buttons = 0;
	}
	virtual BPoint ToScreen(BPoint point) const { return point; }
};
