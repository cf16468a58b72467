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
#include "ViewState.h"


BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
	:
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
	RemoveSelf();
	while (!fChildren.empty()) {
		BView* child = fChildren.back();
		RemoveChild(child);
		delete child;
	}
	for (PictureOpRecorder* recorder : fRecorders)
		delete recorder;
	delete fLineArray;
	delete fPainter;
	delete fStates;
}

// The hooks do nothing by default.
void BView::Draw(BRect) {}
void BView::AttachedToWindow() {}
void BView::AllAttached() {}
void BView::DetachedFromWindow() {}
void BView::AllDetached() {}
void BView::FrameMoved(BPoint) {}
void BView::FrameResized(float, float) {}
void BView::MouseDown(BPoint) {}
void BView::MouseUp(BPoint) {}
void BView::MouseMoved(BPoint, uint32, const BMessage*) {}
void BView::KeyDown(const char*, int32) {}
void BView::KeyUp(const char*, int32) {}
void BView::Pulse() {}

void BView::MakeFocus(bool focus)
{
	fIsFocus = focus;
}

void BView::AddChild(BView* child, BView* before)
{
	if (child == nullptr || child == this || child->fParent != nullptr
		|| child->fOwner != nullptr)
		return;
	auto at = std::find(fChildren.begin(), fChildren.end(), before);
	fChildren.insert(at, child);
	child->fParent = this;
	child->_SetOwnerOfTree(fOwner);
	child->_Place();
	child->_SetWindow(fWindow);
}

bool BView::RemoveChild(BView* child)
{
	auto found = std::find(fChildren.begin(), fChildren.end(), child);
	if (child == nullptr || found == fChildren.end())
		return false;
	fChildren.erase(found);
	child->_SetWindow(nullptr);
	child->fParent = nullptr;
	child->_SetOwnerOfTree(nullptr);
	child->_Place();
	return true;
}

bool BView::RemoveSelf()
{
	if (fParent != nullptr)
		return fParent->RemoveChild(this);
	if (fOwner == nullptr)
		return false;
	fOwner->RemoveView(this);
	return true;
}

BView* BView::ChildAt(int32 index) const
{
	if (index < 0 || index >= (int32)fChildren.size())
		return nullptr;
	return fChildren[index];
}

BView* BView::FindView(const char* name) const
{
	if (name == nullptr)
		return nullptr;
	if (Name() != nullptr && strcmp(Name(), name) == 0)
		return const_cast<BView*>(this);
	for (BView* child : fChildren) {
		BView* found = child->FindView(name);
		if (found != nullptr)
			return found;
	}
	return nullptr;
}

BView* BView::NextSibling() const
{
	if (fParent == nullptr)
		return nullptr;
	auto at = std::find(fParent->fChildren.begin(), fParent->fChildren.end(), this);
	return at + 1 < fParent->fChildren.end() ? *(at + 1) : nullptr;
}

BView* BView::PreviousSibling() const
{
	if (fParent == nullptr)
		return nullptr;
	auto at = std::find(fParent->fChildren.begin(), fParent->fChildren.end(), this);
	return at != fParent->fChildren.begin() ? *(at - 1) : nullptr;
}

BRect BView::Bounds() const
{
	return BRect(0, 0, fFrame.Width(), fFrame.Height());
}

void BView::MoveTo(BPoint where)
{
	if (!isfinite(where.x) || !isfinite(where.y) || where == fFrame.LeftTop())
		return;
	fFrame.OffsetTo(where);
	_Place();
	FrameMoved(where);
}

void BView::MoveBy(float dx, float dy)
{
	MoveTo(BPoint(fFrame.left + dx, fFrame.top + dy));
}

void BView::ResizeTo(float width, float height)
{
	if (!isfinite(width) || !isfinite(height))
		return;
	width = std::max(width, 0.0f);
	height = std::max(height, 0.0f);
	if (width == fFrame.Width() && height == fFrame.Height())
		return;
	fFrame.right = fFrame.left + width;
	fFrame.bottom = fFrame.top + height;
	_Place();
	FrameResized(width, height);
}

void BView::ResizeBy(float dx, float dy)
{
	ResizeTo(fFrame.Width() + dx, fFrame.Height() + dy);
}

BPoint BView::ConvertToParent(BPoint point) const
{
	return point + fFrame.LeftTop();
}

BRect BView::ConvertToParent(BRect rect) const
{
	return rect.OffsetByCopy(fFrame.left, fFrame.top);
}

BPoint BView::ConvertFromParent(BPoint point) const
{
	return point - fFrame.LeftTop();
}

BRect BView::ConvertFromParent(BRect rect) const
{
	return rect.OffsetByCopy(-fFrame.left, -fFrame.top);
}

// FIXME: windows mark the area dirty once they exist; without one there is
// nothing to update.
void BView::Invalidate()
{
}

void BView::Invalidate(BRect)
{
}

void BView::Show()
{
	if (fHiddenLevel > 0)
		fHiddenLevel--;
}

void BView::Hide()
{
	fHiddenLevel++;
}

bool BView::IsHidden() const
{
	return fHiddenLevel > 0 || (fParent != nullptr && fParent->IsHidden());
}

void BView::_SetOwner(ViewOwner* owner)
{
	_SetOwnerOfTree(owner);
	_Place();
	_SetWindow(owner != nullptr ? owner->Window() : nullptr);
}

void BView::_SetOwnerOfTree(ViewOwner* owner)
{
	fOwner = owner;
	for (BView* child : fChildren)
		child->_SetOwnerOfTree(owner);
}

// The view's place on its owner's target, and its children's: where its
// (0, 0) lands, and the pixels it may touch, which are its own and its
// parents' frames within the target, inclusive.
void BView::_Place()
{
	DrawTarget* target = fOwner != nullptr ? fOwner->Target() : nullptr;
	BPoint corner = fFrame.LeftTop();
	if (fParent != nullptr)
		corner += fParent->fPainter->Offset();
	else if (fOwner != nullptr)
		corner -= fOwner->Origin();
	BPoint offset(floorf(corner.x), floorf(corner.y));
	BRect visible;
	if (target != nullptr) {
		BRect own(offset.x, offset.y, offset.x + floorf(fFrame.Width()),
			offset.y + floorf(fFrame.Height()));
		visible = own & target->Bounds();
		if (fParent != nullptr)
			visible = visible & fParent->fPainter->Visible();
	}
	fPainter->SetPlacement(target, offset, visible);
	for (BView* child : fChildren)
		child->_Place();
}

void BView::_SetWindow(BWindow* window)
{
	if (window == fWindow)
		return;
	if (fWindow != nullptr)
		DetachedFromWindow();
	fWindow = window;
	for (BView* child : fChildren)
		child->_SetWindow(window);
	if (window != nullptr)
		AttachedToWindow();
}

void BView::_SetUpdateRegion(const BRegion* region)
{
	fPainter->SetUpdateRegion(region);
}

DrawingSink* BView::_Sink() const
{
	if (!fRecorders.empty())
		return fRecorders.back();
	return fPainter;
}
