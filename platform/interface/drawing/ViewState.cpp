/*
 * Keeps a stack of drawing states and converts between the top state's coordinates and device
 * space, where a point lands at scale * point + offset. A push folds the transform so far into the
 * new state's outer scale and offset, so conversions read the top state alone. Clips are held in
 * device space and already include the state below. Successful changes advance fGeneration, so
 * that a clip cached for an earlier generation is rebuilt.
 */
#include "ViewState.h"

#include <math.h>

namespace {

float
clamp_device(float v)
{
	return fminf(fmaxf(v, -kDeviceLimit), kDeviceLimit);
}

} // namespace

ViewStateStack::ViewStateStack()
{
	fStates.emplace_back();
}

void
ViewStateStack::Push()
{
	ViewState next = fStates.back();
	// Taken before push_back, while the old state is still current. From outer scale 2 and own
	// scale 3, the new state gets outer scale 6 and own scale 1, so points map as before.
	next.outerScale = DeviceScale();
	next.outerOffset = DeviceOffset();
	next.origin = BPoint();
	next.scale = 1;
	next.hasOwnClip = false;
	fStates.push_back(next);
	fGeneration++;
}

bool
ViewStateStack::Pop()
{
	// States up to the floor stay, which keeps a picture's pops off its caller's states.
	if ((int32)fStates.size() <= fFloor)
		return false;
	fStates.pop_back();
	fGeneration++;
	return true;
}

bool
ViewStateStack::SetOrigin(BPoint origin)
{
	if (!isfinite(origin.x) || !isfinite(origin.y))
		return false;
	Current().origin = origin;
	fGeneration++;
	return true;
}

bool
ViewStateStack::SetScale(float scale)
{
	// Zero is refused because FromDevice divides by the scale.
	if (!isfinite(scale) || !(scale > 0))
		return false;
	Current().scale = scale;
	fGeneration++;
	return true;
}

void
ViewStateStack::Constrain(const BRegion* region)
{
	ViewState& state = Current();
	const ViewState* below = fStates.size() > 1 ? &fStates[fStates.size() - 2] : nullptr;
	// Starts again from the state below, so a second call replaces this state's region instead of
	// narrowing it; null leaves the inherited clip.
	state.clipped = below != nullptr && below->clipped;
	state.clip = state.clipped ? below->clip : BRegion();
	state.hasOwnClip = region != nullptr;
	if (region != nullptr) {
		// Converted with the transform of this moment: a later SetOrigin or SetScale does not move
		// the clip.
		BRegion own = ToDeviceRegion(*region);
		if (state.clipped)
			state.clip.IntersectWith(&own);
		else
			state.clip = own;
		state.clipped = true;
	}
	fGeneration++;
}

float
ViewStateStack::DeviceScale() const
{
	const ViewState& s = Current();
	return s.outerScale * s.scale;
}

BPoint
ViewStateStack::DeviceOffset() const
{
	const ViewState& s = Current();
	float scale = DeviceScale();
	return BPoint(scale * s.origin.x + s.outerOffset.x, scale * s.origin.y + s.outerOffset.y);
}

bool
ViewStateStack::ToDevice(BPoint point, BPoint* device) const
{
	float scale = DeviceScale();
	BPoint offset = DeviceOffset();
	float x = scale * point.x + offset.x;
	float y = scale * point.y + offset.y;
	// Infinities are clamped below; NaN has no usable position.
	if (isnan(x) || isnan(y))
		return false;
	*device = BPoint(clamp_device(x), clamp_device(y));
	return true;
}

BPoint
ViewStateStack::FromDevice(BPoint device) const
{
	float scale = DeviceScale();
	BPoint offset = DeviceOffset();
	return BPoint((device.x - offset.x) / scale, (device.y - offset.y) / scale);
}

// The result is half-open: at scale 1 without offset, edges 0 and 9 give 0 and 10. The negated
// comparisons also refuse NaN edges.
bool
ViewStateStack::DevicePixels(BRect rect, BRect* pixels) const
{
	if (!(rect.left <= rect.right) || !(rect.top <= rect.bottom))
		return false;
	BPoint lt;
	BPoint rb;
	if (!ToDevice(rect.LeftTop(), &lt) || !ToDevice(rect.RightBottom(), &rb))
		return false;
	*pixels = BRect(floorf(lt.x), floorf(lt.y), floorf(rb.x) + 1, floorf(rb.y) + 1);
	return pixels->left < pixels->right && pixels->top < pixels->bottom;
}

BRegion
ViewStateStack::ToDeviceRegion(const BRegion& region) const
{
	std::vector<BRegion::Span> spans;
	for (int32 i = 0; i < region.CountRects(); i++) {
		BRect pixels;
		if (DevicePixels(region.RectAt(i), &pixels))
			spans.push_back({pixels.left, pixels.top, pixels.right, pixels.bottom});
	}
	BRegion result;
	result._SetSpans(spans);
	return result;
}

BRegion
ViewStateStack::FromDeviceRegion(const BRegion& region) const
{
	std::vector<BRegion::Span> spans;
	for (const BRegion::Span& s : region._Spans()) {
		BPoint lt = FromDevice(BPoint(s.left, s.top));
		BPoint rb = FromDevice(BPoint(s.right, s.bottom));
		spans.push_back({lt.x, lt.y, rb.x, rb.y});
	}
	BRegion result;
	result._SetSpans(spans);
	return result;
}
