#pragma once

// The sink of a view that is not recording: it keeps the view's state and
// turns each drawing call into device pixels on the target the view is
// placed on, painted through a ViewRenderer. Points land on pixel centres
// (+0.5) so that one-pixel lines between integer points cover exactly their
// pixels; filled boxes cover whole pixels by the floor rule. Playing a
// picture here replays its calls into this same painter.
//
// The painter also holds the view's place on its target, which the view
// sets whenever it is attached, moved or resized, and the clipping drawing
// obeys: the visible part of the view, a window's update area, and the
// clipping of the states, cached until one of them changes.

#include <Region.h>

#include "DrawingSink.h"
#include "FontFaces.h"
#include "ViewRenderer.h"

class DrawTarget;

class CairoPainter : public DrawingSink {
public:
	explicit CairoPainter(ViewStateStack& states) :
		DrawingSink(states)
	{
	}

	// target is null when the view is not placed anywhere; offset is the
	// device pixel of the view's (0, 0) and visible the target pixels the
	// view may touch (inclusive); screen when the target is a window's,
	// whose text is fitted to its pixels.
	void SetPlacement(DrawTarget* target, BPoint offset, BRect visible, bool screen);
	DrawTarget* Target() const { return fTarget; }
	BPoint Offset() const { return fOffset; }
	BRect Visible() const { return fVisible; }
	// Limits drawing further to region, in the view's own coordinates
	// (ignoring origin and scale); null lifts the limit.
	void SetUpdateRegion(const BRegion* region);
	// Fills the visible part of the update area (all of the view's visible
	// pixels outside updates) with color, ignoring the states.
	void FillUpdateArea(rgb_color color);
	// Makes what was drawn visible in the target's memory.
	void Flush();

	void StrokeLine(BPoint start, BPoint end, const pattern& p) override;
	void StrokeLineArray(
		int32 count, const BPoint* starts, const BPoint* ends, const rgb_color* colors) override;
	void StrokeRect(BRect rect, const pattern& p) override;
	void FillRect(BRect rect, const pattern& p) override;
	void StrokeRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p) override;
	void FillRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p) override;
	void StrokeEllipse(BRect rect, const pattern& p) override;
	void FillEllipse(BRect rect, const pattern& p) override;
	void StrokeArc(BRect rect, float startAngle, float arcAngle, const pattern& p) override;
	void FillArc(BRect rect, float startAngle, float arcAngle, const pattern& p) override;
	void StrokePolygon(const BPoint* points, int32 count, bool closed, const pattern& p) override;
	void FillPolygon(const BPoint* points, int32 count, const pattern& p) override;
	void StrokeShape(const BShape* shape, const pattern& p) override;
	void FillShape(const BShape* shape, const pattern& p) override;
	void DrawString(
		const char* text, int32 length, BPoint where, const escapement_delta* delta) override;
	void DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst) override;
	void DrawPicture(const BPicture* picture, BPoint where) override;
	bool MayTouch(BRect rect, float penWidths) override;
	float StringWidth(const char* string, int32 length) const override;

private:
	// Readies the renderer for one call; false when nothing can be drawn.
	bool _Begin();
	const BRegion* _DeviceClip();
	bool _Device(BPoint point, BPoint* device) const;
	bool _DevicePixels(BRect rect, BRect* pixels) const;
	float _DevicePenWidth() const;
	Paint _Paint(const pattern& p) const;
	struct Box {
		double left, top, right, bottom;
	};
	Box _DeviceBox(BRect rect, bool stroke) const;
	void _DrawLine(BPoint start, BPoint end, const Paint& paint);
	void _RectPath(BRect rect, bool stroke, float xRadius, float yRadius);
	void _EllipsePath(BRect rect, bool stroke, float startAngle, float arcAngle, bool pie);
	bool _PolygonPath(const BPoint* points, int32 count, bool closed);
	bool _ShapePath(const BShape* shape);
	void _CheckScaledReach(BRect device);

	ViewRenderer fRenderer;
	DrawTarget* fTarget = nullptr;
	BPoint fOffset;
	BRect fVisible;
	GlyphFit fFit = GlyphFit::kExact;
	// The window's update area in target pixels, or empty outside updates.
	bool fUpdating = false;
	BRegion fUpdateClip;
	BRegion fAreaClip;
	// Device clipping of the last drawing call and the state generation it
	// was computed for.
	BRegion fClipCache;
	BRect fClipFrame;
	uint32 fClipCacheGeneration = 0;
	int32 fPlayDepth = 0;
};
