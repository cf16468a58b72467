/*
 * Attaches views to a foreign cairo surface or to part of a bitmap's memory. Both constructors
 * create a DrawTarget only from usable input, but always a view owner, which hands attached views
 * the target and the origin their frames are measured from. Without a target, InitCheck fails,
 * AddChild refuses views and the reach queries return an invalid rect.
 */
#include "CairoTarget.h"

#include <math.h>

#include <algorithm>

#include <cairo.h>

#include "Bitmap.h"
#include "DrawTarget.h"
#include "View.h"
#include "ViewOwner.h"

namespace {

// The target's side of its views: they draw on the foreign surface, their
// frames in the coordinates of its bounds.
class CairoTargetViewOwner : public ViewOwner {
public:
	CairoTargetViewOwner(BCairoTarget* owner, DrawTarget* target, BPoint origin) :
		fOwner(owner),
		fTarget(target),
		fOrigin(origin)
	{
	}

	DrawTarget* Target() const override { return fTarget; }
	BPoint Origin() const override { return fOrigin; }
	// Goes through RemoveChild so that the view leaves the list as well as losing its owner.
	void RemoveView(BView* view) override { fOwner->RemoveChild(view); }

private:
	BCairoTarget* fOwner;
	DrawTarget* fTarget;
	BPoint fOrigin;
};

} // namespace

BCairoTarget::BCairoTarget(cairo_surface_t* surface, BRect bounds, TargetColor color)
{
	if (surface != nullptr && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS
		&& bounds.IsValid() && isfinite(bounds.Width()) && isfinite(bounds.Height())
		&& isfinite(bounds.left) && isfinite(bounds.top))
		fTarget = new DrawTarget(surface, bounds.OffsetToCopy(0, 0), color);
	// Created after fTarget is settled, since the owner keeps its own copy of the pointer.
	fViewOwner = new CairoTargetViewOwner(this, fTarget, bounds.LeftTop());
}

BCairoTarget::BCairoTarget(BBitmap* bitmap, BRect part)
{
	BPoint origin;
	if (bitmap != nullptr && bitmap->Bits() != nullptr
		&& (bitmap->ColorSpace() == B_RGBA32 || bitmap->ColorSpace() == B_RGB32)) {
		BRect bounds = bitmap->Bounds();
		origin = bounds.LeftTop();
		int32 columns = BBitmap::_Columns(bounds);
		int32 rows = BBitmap::_Rows(bounds);
		// Counts pixels from the bitmap's corner, then cuts to its inclusive range. With the
		// corner at 10 and 100 columns, a part from 5 to 30 becomes -5 to 20, then 0 to 20. If
		// nothing remains, fTarget stays null.
		BRect pixels = part.OffsetByCopy(-origin.x, -origin.y);
		pixels = BRect(floorf(pixels.left), floorf(pixels.top), floorf(pixels.right),
					 floorf(pixels.bottom))
			& BRect(0, 0, columns - 1, rows - 1);
		if (pixels.IsValid()) {
			fTarget =
				DrawTarget::ForPixels(bitmap->Bits(), columns, rows, bitmap->BytesPerRow(), pixels);
		}
	}
	fViewOwner = new CairoTargetViewOwner(this, fTarget, origin);
}

BCairoTarget::~BCairoTarget()
{
	// RemoveChild shortens the list, which ends the loop. Views must let go of the owner before it
	// is deleted.
	while (!fViews.empty())
		RemoveChild(fViews.back());
	delete fViewOwner;
	delete fTarget;
}

status_t
BCairoTarget::InitCheck() const
{
	return fTarget != nullptr ? B_OK : B_BAD_VALUE;
}

// rect from the target's pixels to the coordinates of the views' owner.
static BRect
owner_rect(BRect rect, BPoint origin)
{
	if (rect.IsValid())
		rect.OffsetBy(origin);
	return rect;
}

BRect
BCairoTarget::Spilled() const
{
	return owner_rect(fTarget != nullptr ? fTarget->Spilled() : BRect(), fViewOwner->Origin());
}

BRect
BCairoTarget::Scaled() const
{
	return owner_rect(fTarget != nullptr ? fTarget->Scaled() : BRect(), fViewOwner->Origin());
}

status_t
BCairoTarget::AddChild(BView* view)
{
	if (fTarget == nullptr)
		return B_NO_INIT;
	// A view inside another view or already attached is refused, so it cannot be listed twice.
	if (view == nullptr || view->Parent() != nullptr || view->_Owner() != nullptr)
		return B_BAD_VALUE;
	fViews.push_back(view);
	view->_SetOwner(fViewOwner);
	return B_OK;
}

void
BCairoTarget::RemoveChild(BView* view)
{
	auto found = std::find(fViews.begin(), fViews.end(), view);
	// The pointer is only compared up to here, so null or a view not listed here has no effect.
	if (found == fViews.end())
		return;
	fViews.erase(found);
	view->_SetOwner(nullptr);
}
