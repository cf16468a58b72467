/*
 * Keeps the tree of views and ties it to an owner and, through that, to a window. Adding a child
 * gives its whole subtree the owner, places it and only then runs the attach hooks; removing runs
 * the detach hooks while parent and owner are still set. Invalidating turns a rectangle of the
 * view into target pixels, cuts it to the visible part the painter knows and passes it to the
 * owner. Drawing calls go to the sink chosen here.
 */
#include "View.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <Picture.h>

#include "CairoPainter.h"
#include "DrawTarget.h"
#include "PictureOpRecorder.h"
#include "Region.h"
#include "ViewOwner.h"
#include "ViewScroller.h"
#include "ViewState.h"


// The painter is built from *fStates, so fStates must stay declared before fPainter: members are
// initialised in the order of their declaration.
BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags) :
	BHandler(name),
	fFrame(frame),
	fResizingMode(resizingMode),
	fFlags(flags),
	fStates(new ViewStateStack),
	fPainter(new CairoPainter(*fStates))
{
	if (!isfinite(fFrame.left) || !isfinite(fFrame.top) || !isfinite(fFrame.right)
		|| !isfinite(fFrame.bottom))
		fFrame = BRect();
}

BView::~BView()
{
	// Runs before the children go, so they still get their detach hooks. For this view the calls
	// reach only BView's own hooks, as the subclass part is already destroyed; a subclass that
	// relies on its detach hooks must be removed before it is deleted.
	RemoveSelf();
	// Each child is unlinked before it is deleted, so the RemoveSelf in its destructor finds
	// neither parent nor owner.
	while (!fChildren.empty()) {
		BView* child = fChildren.back();
		RemoveChild(child);
		delete child;
	}
	for (ViewScroller* scroller : fScrollers) {
		if (scroller != nullptr)
			scroller->TargetGone();
	}
	for (PictureOpRecorder* recorder : fRecorders)
		delete recorder;
	delete fLineArray;
	delete fPainter;
	delete fStates;
}

// The hooks do nothing by default.
void
BView::Draw(BRect)
{
}
void
BView::AttachedToWindow()
{
}
void
BView::AllAttached()
{
}
void
BView::DetachedFromWindow()
{
}
void
BView::AllDetached()
{
}
void
BView::FrameMoved(BPoint)
{
}
void
BView::FrameResized(float, float)
{
}
void
BView::MouseDown(BPoint)
{
}
void
BView::MouseUp(BPoint)
{
}
void
BView::MouseMoved(BPoint, uint32, const BMessage*)
{
}
void
BView::KeyDown(const char*, int32)
{
}
void
BView::KeyUp(const char*, int32)
{
}
void
BView::Pulse()
{
}

// Only a window has a focus; subclasses that show it call this after they
// invalidated their focus mark.
void
BView::MakeFocus(bool focus)
{
	if (fOwner != nullptr)
		fOwner->MakeFocus(this, focus);
}

void
BView::AddChild(BView* child, BView* before)
{
	// A view has one place at a time: a child of another view, or a top view with an owner, is
	// refused until it is removed there.
	if (child == nullptr || child == this || child->fParent != nullptr || child->fOwner != nullptr)
		return;
	// When before is null or no child of this view, find returns end() and the child goes last.
	auto at = std::find(fChildren.begin(), fChildren.end(), before);
	fChildren.insert(at, child);
	child->fParent = this;
	child->_SetOwnerOfTree(fOwner);
	child->_Place();
	child->_SetWindow(fWindow);
	child->_InvalidateVisible();
}

bool
BView::RemoveChild(BView* child)
{
	auto found = std::find(fChildren.begin(), fChildren.end(), child);
	if (child == nullptr || found == fChildren.end())
		return false;
	child->_InvalidateVisible();
	child->_SetWindow(nullptr);
	// Searched again because the detach hooks may have added or removed siblings, which makes the
	// earlier iterator invalid.
	fChildren.erase(std::find(fChildren.begin(), fChildren.end(), child));
	child->fParent = nullptr;
	child->_SetOwnerOfTree(nullptr);
	child->_Place();
	return true;
}

bool
BView::RemoveSelf()
{
	if (fParent != nullptr)
		return fParent->RemoveChild(this);
	if (fOwner == nullptr)
		return false;
	fOwner->RemoveView(this);
	return true;
}

BView*
BView::ChildAt(int32 index) const
{
	if (index < 0 || index >= (int32)fChildren.size())
		return nullptr;
	return fChildren[index];
}

BView*
BView::FindView(const char* name) const
{
	if (name == nullptr)
		return nullptr;
	// The view itself comes first, then each child's subtree in order, so of several views with
	// the same name the first in tree order is found.
	if (Name() != nullptr && strcmp(Name(), name) == 0)
		return const_cast<BView*>(this);
	for (BView* child : fChildren) {
		BView* found = child->FindView(name);
		if (found != nullptr)
			return found;
	}
	return nullptr;
}

BView*
BView::NextSibling() const
{
	if (fParent == nullptr)
		return nullptr;
	auto at = std::find(fParent->fChildren.begin(), fParent->fChildren.end(), this);
	return at + 1 < fParent->fChildren.end() ? *(at + 1) : nullptr;
}

BView*
BView::PreviousSibling() const
{
	if (fParent == nullptr)
		return nullptr;
	auto at = std::find(fParent->fChildren.begin(), fParent->fChildren.end(), this);
	return at != fParent->fChildren.begin() ? *(at - 1) : nullptr;
}

void
BView::Invalidate()
{
	Invalidate(Bounds());
}

void
BView::Invalidate(BRect rect)
{
	if (fOwner == nullptr || IsHidden() || !isfinite(rect.left) || !isfinite(rect.top)
		|| !isfinite(rect.right) || !isfinite(rect.bottom))
		return;
	// The offset is the target pixel of the view's (0, 0). Right and bottom are rounded down as
	// well, since they name the last pixel touched: with an offset of 10.5, an edge at 2.3 gives
	// 12.8 and so pixel 12.
	BPoint origin = fPainter->Offset();
	BRect pixels(floorf(rect.left + origin.x), floorf(rect.top + origin.y),
		floorf(rect.right + origin.x), floorf(rect.bottom + origin.y));
	pixels = pixels & fPainter->Visible();
	if (pixels.IsValid())
		fOwner->Invalidate(pixels);
}

// The area the view covers, shown or not, as when it appears or goes.
void
BView::_InvalidateVisible()
{
	if (fOwner != nullptr && fPainter->Visible().IsValid())
		fOwner->Invalidate(fPainter->Visible());
}

void
BView::GetMouse(BPoint* location, uint32* buttons, bool)
{
	BPoint where;
	uint32 held = 0;
	if (fOwner != nullptr)
		fOwner->GetMouse(&where, &held);
	// The owner reports the pointer in its own coordinates. If the view's (0, 0) lies at (40, 30)
	// there, a pointer at (50, 35) becomes (10, 5).
	if (location != nullptr)
		*location = where - _ConvertToOwner(BPoint(0, 0));
	if (buttons != nullptr)
		*buttons = held;
}

void
BView::Show()
{
	// Hide and Show are counted, so two Hides need two Shows; a Show too many is ignored and
	// doesn't make up for a later Hide.
	if (fHiddenLevel == 0)
		return;
	fHiddenLevel--;
	if (!IsHidden())
		_InvalidateVisible();
}

void
BView::Hide()
{
	// Asked before the level rises, since only a view shown until now leaves an area to redraw.
	if (!IsHidden())
		_InvalidateVisible();
	fHiddenLevel++;
}

bool
BView::IsHidden() const
{
	return fHiddenLevel > 0 || (fParent != nullptr && fParent->IsHidden());
}

void
BView::_SetOwner(ViewOwner* owner)
{
	// Leaving, the tree still has its owner for the hooks and the window's
	// bookkeeping; joining, it is placed before its hooks run.
	if (owner == nullptr)
		_SetWindow(nullptr);
	_SetOwnerOfTree(owner);
	_Place();
	if (owner != nullptr) {
		_SetWindow(owner->Window());
		_InvalidateVisible();
	}
}

void
BView::_SetOwnerOfTree(ViewOwner* owner)
{
	fOwner = owner;
	for (BView* child : fChildren)
		child->_SetOwnerOfTree(owner);
}

void
BView::_SetWindow(BWindow* window)
{
	// The same window again runs no hooks. A change from one window to another detaches from the
	// old one first.
	if (window == fWindow)
		return;
	if (fWindow != nullptr)
		_Detach();
	if (window != nullptr)
		_Attach(window);
}

// Parents hear of the window before their children, and of all being
// attached after them. A child added by a hook is attached by AddChild.
void
BView::_Attach(BWindow* window)
{
	// Set before the hook, so a child that the hook adds is attached by AddChild at once.
	fWindow = window;
	fOwner->ViewJoined(this);
	AttachedToWindow();
	// Goes by index and reads the size anew each time, because hooks may change fChildren and make
	// iterators invalid.
	for (size_t i = 0; i < fChildren.size(); i++) {
		if (fChildren[i]->fWindow != window)
			fChildren[i]->_Attach(window);
	}
	AllAttached();
}

// The view hears first, then its children, then the view again through AllDetached. fWindow is
// cleared last, so Window() still answers in the hooks.
void
BView::_Detach()
{
	DetachedFromWindow();
	for (size_t i = 0; i < fChildren.size(); i++) {
		if (fChildren[i]->fWindow != nullptr)
			fChildren[i]->_Detach();
	}
	AllDetached();
	fOwner->ViewLeaving(this);
	fWindow = nullptr;
}

void
BView::_SetUpdateRegion(const BRegion* region)
{
	fPainter->SetUpdateRegion(region);
}

BRect
BView::_VisiblePixels() const
{
	return fPainter->Visible();
}

BPoint
BView::_PixelOrigin() const
{
	return fPainter->Offset();
}

void
BView::_FillUpdateArea(rgb_color color)
{
	fPainter->FillUpdateArea(color);
}

void
BView::_SetScroller(orientation posture, ViewScroller* scroller)
{
	fScrollers[posture == B_HORIZONTAL ? 0 : 1] = scroller;
}

BScrollBar*
BView::ScrollBar(orientation posture) const
{
	ViewScroller* scroller = fScrollers[posture == B_HORIZONTAL ? 0 : 1];
	return scroller != nullptr ? scroller->Bar() : nullptr;
}

DrawingSink*
BView::_Sink() const
{
	if (!fRecorders.empty())
		return fRecorders.back();
	return fPainter;
}
