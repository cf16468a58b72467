#pragma once

// Where a view's state and drawing calls go. A view hands every call to its
// current sink: the recorder of the picture it records into, or else its
// painter, which draws through cairo. Playing a picture drives the painter
// through this same interface, so a played call and a direct one take the
// same road.
//
// Values arrive as the caller gave them, in the view's own coordinates, and
// may come from a damaged or hostile picture: each sink ignores what it
// cannot use. Every sink keeps the view's drawing state: the state calls
// below check their values and apply them to the view's state stack, and
// say whether they took effect, so that a recorder stores exactly the calls
// a painter would act on. Getters read the state stack directly.

#include <string>

#include <GraphicsDefs.h>
#include <Rect.h>

class BBitmap;
class BFont;
class BPicture;
class BRegion;
class BShape;
class ViewStateStack;
struct ViewState;
struct escapement_delta;

class DrawingSink {
public:
	explicit DrawingSink(ViewStateStack& states) :
		fStates(states)
	{
	}
	virtual ~DrawingSink() = default;

	const ViewState& CurrentState() const;

	// State.
	virtual bool SetHighColor(rgb_color color);
	virtual bool SetLowColor(rgb_color color);
	virtual bool SetPenSize(float size);
	virtual bool MovePenTo(BPoint where);
	virtual bool SetDrawingMode(drawing_mode mode);
	virtual bool SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc);
	// Takes the parts of font that mask names.
	virtual bool SetFont(const BFont& font, uint32 mask);
	virtual bool SetOrigin(BPoint origin);
	virtual bool SetScale(float scale);
	virtual bool PushState();
	// False at the floor of the stack, which cannot be popped.
	virtual bool PopState();
	// Null removes the clipping the current state set.
	virtual bool ConstrainClippingRegion(const BRegion* region);

	// Drawing.
	virtual void StrokeLine(BPoint start, BPoint end, const pattern& p) = 0;
	// One BeginLineArray ... EndLineArray block, each line in its own colour.
	virtual void StrokeLineArray(
		int32 count, const BPoint* starts, const BPoint* ends, const rgb_color* colors) = 0;
	virtual void StrokeRect(BRect rect, const pattern& p) = 0;
	virtual void FillRect(BRect rect, const pattern& p) = 0;
	virtual void StrokeRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p) = 0;
	virtual void FillRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p) = 0;
	// The centre and radius forms arrive as their bounding rectangle; angles
	// in degrees, counter-clockwise from three o'clock.
	virtual void StrokeEllipse(BRect rect, const pattern& p) = 0;
	virtual void FillEllipse(BRect rect, const pattern& p) = 0;
	virtual void StrokeArc(BRect rect, float startAngle, float arcAngle, const pattern& p) = 0;
	virtual void FillArc(BRect rect, float startAngle, float arcAngle, const pattern& p) = 0;
	virtual void StrokePolygon(
		const BPoint* points, int32 count, bool closed, const pattern& p) = 0;
	virtual void FillPolygon(const BPoint* points, int32 count, const pattern& p) = 0;
	virtual void StrokeShape(const BShape* shape, const pattern& p) = 0;
	virtual void FillShape(const BShape* shape, const pattern& p) = 0;
	// where is the baseline start; length counts bytes (up to a NUL); delta
	// may be null.
	virtual void DrawString(
		const char* text, int32 length, BPoint where, const escapement_delta* delta) = 0;
	// src is in the bitmap's bounds, dst in the view's coordinates.
	virtual void DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst) = 0;
	virtual void DrawPicture(const BPicture* picture, BPoint where) = 0;

	// Whether a call drawing inside rect (the current state's coordinates),
	// widened by penWidths widths of the pen, can reach any pixel this sink
	// draws; a played picture skips the calls that cannot. True when not
	// known.
	virtual bool MayTouch(BRect rect, float penWidths);
	// The width of string (its first length bytes) in the current font as
	// this sink draws it, in the current state's coordinates.
	virtual float StringWidth(const char* string, int32 length) const;

protected:
	// What every sink does first for these calls. A line between finite
	// points moves the pen to its end.
	bool StartLine(BPoint start, BPoint end);
	// A string's text as valid UTF-8, with the pen moved past it and the
	// extra advances to use in *extra; empty when nothing is to be drawn.
	std::string StartString(const char* text, int32 length, BPoint where,
		const escapement_delta* delta, escapement_delta* extra);
	static bool IsDrawable(const BBitmap* bitmap, BRect src, BRect dst);
	static bool IsFinite(BPoint point);
	static bool IsFinite(BRect rect);

	ViewStateStack& fStates;
};
