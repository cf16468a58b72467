#pragma once

// The sink of a recording view. Between BeginPicture and EndPicture a BView
// sends every state change and drawing call here instead of drawing it; a
// BPicture implements this to store the calls. Coordinates are the view's
// own, exactly as passed to the view.

#include <GraphicsDefs.h>
#include <Rect.h>

class BBitmap;
class BPicture;
class BRegion;
class BShape;
struct escapement_delta;

class PictureRecorder {
public:
	virtual ~PictureRecorder() = default;

	// State.
	virtual void SetHighColor(rgb_color color) = 0;
	virtual void SetLowColor(rgb_color color) = 0;
	virtual void SetPenSize(float size) = 0;
	virtual void MovePenTo(BPoint where) = 0;
	virtual void SetDrawingMode(drawing_mode mode) = 0;
	virtual void SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc) = 0;
	virtual void SetFont(const char* family, const char* style, float size) = 0;
	virtual void SetOrigin(BPoint origin) = 0;
	virtual void SetScale(float scale) = 0;
	virtual void PushState() = 0;
	virtual void PopState() = 0;
	// Null removes the clipping the current state set.
	virtual void ConstrainClippingRegion(const BRegion* region) = 0;

	// Drawing.
	virtual void StrokeLine(BPoint start, BPoint end, const pattern& p) = 0;
	// One BeginLineArray ... EndLineArray block, each line in its own colour.
	virtual void StrokeLineArray(int32 count, const BPoint* starts, const BPoint* ends,
		const rgb_color* colors) = 0;
	virtual void StrokeRect(BRect rect, const pattern& p) = 0;
	virtual void FillRect(BRect rect, const pattern& p) = 0;
	virtual void StrokeRoundRect(BRect rect, float xRadius, float yRadius,
		const pattern& p) = 0;
	virtual void FillRoundRect(BRect rect, float xRadius, float yRadius,
		const pattern& p) = 0;
	// The centre and radius forms arrive as their bounding rectangle.
	virtual void StrokeEllipse(BRect rect, const pattern& p) = 0;
	virtual void FillEllipse(BRect rect, const pattern& p) = 0;
	virtual void StrokeArc(BRect rect, float startAngle, float arcAngle,
		const pattern& p) = 0;
	virtual void FillArc(BRect rect, float startAngle, float arcAngle,
		const pattern& p) = 0;
	virtual void StrokePolygon(const BPoint* points, int32 count, bool closed,
		const pattern& p) = 0;
	virtual void FillPolygon(const BPoint* points, int32 count, const pattern& p) = 0;
	virtual void StrokeShape(const BShape* shape, const pattern& p) = 0;
	virtual void FillShape(const BShape* shape, const pattern& p) = 0;
	// where is the baseline start (the pen location when the caller gave
	// none); length counts bytes; delta may be null.
	virtual void DrawString(const char* text, int32 length, BPoint where,
		const escapement_delta* delta) = 0;
	// src is in the bitmap's bounds, dst in the view's coordinates.
	virtual void DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst) = 0;
	virtual void DrawPicture(const BPicture* picture, BPoint where) = 0;
};
