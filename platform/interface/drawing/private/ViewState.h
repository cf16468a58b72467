#pragma once

// The stack of drawing states of a BView and the arithmetic of its
// coordinate systems. Each state maps a point p to scale * (p + origin) in
// the system the states below it leave; the bottom of the stack maps to the
// view's own device pixels (the view's place on its target is added later).

#include <vector>

#include <Font.h>
#include <GraphicsDefs.h>
#include <Rect.h>
#include <Region.h>

struct ViewState {
	rgb_color high = {0, 0, 0, 255};
	rgb_color low = {255, 255, 255, 255};
	float penSize = 1;
	BPoint pen;
	drawing_mode mode = B_OP_COPY;
	source_alpha srcAlpha = B_PIXEL_ALPHA;
	alpha_function alphaFunc = B_ALPHA_OVERLAY;
	BFont font;

	BPoint origin;
	float scale = 1;
	// The transform the states below leave: q -> outerScale * q + outerOffset.
	float outerScale = 1;
	BPoint outerOffset;

	// This state's own clip, as given, for GetClippingRegion.
	bool hasOwnClip = false;
	// Clipping of this state and the ones below, in whole device pixels.
	bool clipped = false;
	BRegion clip;
};

// Device coordinates are clamped to this range before they reach cairo,
// which misbehaves on huge values.
const float kDeviceLimit = 1.0e6f;

class ViewStateStack {
public:
	ViewStateStack();

	ViewState& Current() { return fStates.back(); }
	const ViewState& Current() const { return fStates.back(); }
	void Push();
	// False at the floor (at first the bottom state), which cannot be popped.
	bool Pop();
	int32 Depth() const { return (int32)fStates.size(); }
	int32 Floor() const { return fFloor; }
	// Returns the previous floor.
	int32 SetFloor(int32 depth)
	{
		int32 previous = fFloor;
		fFloor = depth;
		return previous;
	}
	// Changes whenever the transform or the clipping changes.
	uint32 Generation() const { return fGeneration; }
	void Touch() { fGeneration++; }

	// Ignore non-finite values and non-positive scales.
	bool SetOrigin(BPoint origin);
	bool SetScale(float scale);
	void Constrain(const BRegion* region);

	float DeviceScale() const;
	BPoint DeviceOffset() const;
	// Device point, clamped; false for a non-finite result.
	bool ToDevice(BPoint point, BPoint* device) const;
	BPoint FromDevice(BPoint device) const;
	// The whole device pixels a filled rect covers, half-open, by the floor
	// rule; false when it covers none or has non-finite edges.
	bool DevicePixels(BRect rect, BRect* pixels) const;
	// region in the current coordinates as whole device pixels.
	BRegion ToDeviceRegion(const BRegion& region) const;
	BRegion FromDeviceRegion(const BRegion& region) const;

private:
	std::vector<ViewState> fStates;
	uint32 fGeneration = 1;
	int32 fFloor = 1;
};
