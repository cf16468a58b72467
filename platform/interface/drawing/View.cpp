#include "View.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <Picture.h>

#include "Bitmap.h"
#include "CairoTarget.h"
#include "DrawTarget.h"
#include "PictureRecorder.h"
#include "Region.h"
#include "ViewRenderer.h"
#include "ViewState.h"


BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
	:
	BHandler(name),
	fFrame(frame),
	fResizingMode(resizingMode),
	fFlags(flags),
	fClipCache(new BRegion),
	fStates(new ViewStateStack),
	fRenderer(new ViewRenderer)
{
	if (!isfinite(fFrame.left) || !isfinite(fFrame.top) || !isfinite(fFrame.right)
		|| !isfinite(fFrame.bottom))
		fFrame = BRect();
}

BView::~BView()
{
	if (fParent != nullptr)
		fParent->RemoveChild(this);
	if (fBitmap != nullptr)
		fBitmap->RemoveChild(this);
	if (fCairoTarget != nullptr)
		fCairoTarget->RemoveChild(this);
	while (!fChildren.empty()) {
		BView* child = fChildren.back();
		RemoveChild(child);
		delete child;
	}
	delete fLineArray;
	delete fUpdateClip;
	delete fClipCache;
	delete fRenderer;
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
		|| child->fBitmap != nullptr || child->fCairoTarget != nullptr)
		return;
	auto at = std::find(fChildren.begin(), fChildren.end(), before);
	fChildren.insert(at, child);
	child->fParent = this;
	child->_SetTarget(fTarget, fDeviceOffset + child->fFrame.LeftTop());
	if (fWindow != nullptr)
		child->_SetWindow(fWindow);
}

bool BView::RemoveChild(BView* child)
{
	auto found = std::find(fChildren.begin(), fChildren.end(), child);
	if (child == nullptr || found == fChildren.end())
		return false;
	fChildren.erase(found);
	if (child->fWindow != nullptr)
		child->_SetWindow(nullptr);
	child->fParent = nullptr;
	child->_SetTarget(nullptr, BPoint());
	return true;
}

bool BView::RemoveSelf()
{
	if (fParent != nullptr)
		return fParent->RemoveChild(this);
	if (fBitmap != nullptr)
		return fBitmap->RemoveChild(this);
	if (fCairoTarget != nullptr) {
		fCairoTarget->RemoveChild(this);
		return true;
	}
	return false;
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
	BPoint parentOffset = fParent != nullptr ? fParent->fDeviceOffset : BPoint();
	_SetTarget(fTarget, parentOffset + where);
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
	_SetTarget(fTarget, fDeviceOffset);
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

void BView::_SetTarget(DrawTarget* target, BPoint deviceOffset)
{
	fTarget = target;
	fDeviceOffset = BPoint(floorf(deviceOffset.x), floorf(deviceOffset.y));
	if (target == nullptr)
		fRenderer->Release();
	_UpdateBaseClip();
	for (BView* child : fChildren)
		child->_SetTarget(target, fDeviceOffset + child->fFrame.LeftTop());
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

void BView::_UpdateBaseClip()
{
	fBaseClip = BRect();
	if (fTarget != nullptr) {
		BRect own(fDeviceOffset.x, fDeviceOffset.y,
			fDeviceOffset.x + floorf(fFrame.Width()), fDeviceOffset.y + floorf(fFrame.Height()));
		fBaseClip = own & fTarget->Bounds();
		if (fParent != nullptr)
			fBaseClip = fBaseClip & fParent->fBaseClip;
	}
	fStates->Touch();
}

void BView::_SetUpdateRegion(const BRegion* region)
{
	delete fUpdateClip;
	fUpdateClip = nullptr;
	if (region != nullptr) {
		std::vector<BRegion::Span> spans;
		for (const BRegion::Span& s : region->_Spans()) {
			spans.push_back({ floorf(s.left), floorf(s.top), floorf(s.right - 1) + 1,
				floorf(s.bottom - 1) + 1 });
		}
		fUpdateClip = new BRegion;
		fUpdateClip->_SetSpans(spans);
		fUpdateClip->OffsetBy(fDeviceOffset);
	}
	fStates->Touch();
}

// The device pixels the current state may touch: the state's clipping moved
// to the view's place on the target, within the view's visible frame.
const BRegion* BView::_DeviceClip()
{
	uint32 generation = fStates->Generation();
	if (generation == fClipCacheGeneration)
		return fClipCache;
	fClipCache->Set(fBaseClip);
	if (fUpdateClip != nullptr)
		fClipCache->IntersectWith(fUpdateClip);
	const ViewState& state = fStates->Current();
	if (state.clipped) {
		BRegion clip = state.clip;
		clip.OffsetBy(fDeviceOffset);
		fClipCache->IntersectWith(&clip);
	}
	fClipCacheGeneration = generation;
	return fClipCache;
}

bool BView::_CanDraw() const
{
	return fTarget != nullptr && fBaseClip.IsValid();
}

PictureRecorder* BView::_Recorder() const
{
	return fPictures.empty() ? nullptr : fPictures.back()->_Recorder();
}
