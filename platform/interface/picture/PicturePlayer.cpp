/*
 * Replays a recorded op list onto a DrawingSink. Play opens a session, or joins the one already
 * running on the thread, so nested pictures share one depth count and one budget. PlayList
 * brackets the list with a state push and pop and charges each op before PlayOp sees it. PlayOp
 * drops malformed ops, applies state changes, skips drawing that cannot reach the sink and offers
 * the rest to PlayShape, PlayOutline and PlayOther in turn. The readers here index an op's data
 * without checking its counts, so they rely on IsWellFormed having passed.
 */
#include "PicturePlayer.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "DrawingSink.h"
#include "Font.h"
#include "Picture.h"
#include "PictureColor.h"
#include "PictureFormat.h"
#include "PictureOpList.h"
#include "Polygon.h"
#include "Region.h"
#include "Shape.h"
#include "ViewState.h"

// Points at a local of the outermost Play on this thread and is null when none is running, so that
// Play must clear it before it returns.
thread_local PicturePlayer::Session* PicturePlayer::sSession = nullptr;

namespace {

// index counts floats, not points: the third point of a polygon is at index 4.
BPoint
PointAt(const PictureOp& op, size_t index)
{
	return BPoint(op.Float(index), op.Float(index + 1));
}

BRect
RectAt(const PictureOp& op, size_t index)
{
	return BRect(op.Float(index), op.Float(index + 1), op.Float(index + 2), op.Float(index + 3));
}

pattern
PatternOf(const PictureOp& op)
{
	// Copies a full pattern whatever byteCount says, so the op must have passed IsWellFormed
	// first.
	pattern p;
	memcpy(p.data, op.Bytes(), sizeof(p.data));
	return p;
}

// The rectangle around the points in floats first ... first + count - 1.
BRect
Bounds(const PictureOp& op, size_t first, size_t count)
{
	// Starting from a point and widening also puts swapped corners in order: a rectangle stored
	// with left 10 and right 2 gives bounds from 2 to 10. At least two floats must exist at first.
	BPoint start = PointAt(op, first);
	BRect bounds(start, start);
	for (size_t i = first + 2; i + 1 < first + count; i += 2) {
		bounds.left = std::min(bounds.left, op.Float(i));
		bounds.right = std::max(bounds.right, op.Float(i));
		bounds.top = std::min(bounds.top, op.Float(i + 1));
		bounds.bottom = std::max(bounds.bottom, op.Float(i + 1));
	}
	return bounds;
}

std::vector<BPoint>
PointsOf(const PictureOp& op)
{
	// An odd float at the end is dropped by the division.
	std::vector<BPoint> points(op.floatCount / 2);
	for (size_t i = 0; i < points.size(); i++)
		points[i] = PointAt(op, i * 2);
	return points;
}

} // namespace


status_t
PicturePlayer::Play(const PictureOpList& list, DrawingSink& sink)
{
	Session topLevel;
	bool isTopLevel = sSession == nullptr;
	if (isTopLevel)
		sSession = &topLevel;
	Session& session = *sSession;

	// Counting from zero, sixteen levels play and a seventeenth is skipped. Only that nested
	// picture is lost; the lists around it go on.
	if (session.depth >= PictureFormat::kMaxDepth) {
		session.cutShort = true;
	} else {
		session.depth++;
		// Each list gets a player of its own, so fPushes counts the pushes of that list alone,
		// while the session is common to all levels.
		PicturePlayer player(sink, session);
		player.PlayList(list);
		session.depth--;
	}

	// The flag is never cleared within a session, so the outermost Play reports a cut made at any
	// depth, even if the sink ignores what a nested Play returned.
	bool cutShort = session.cutShort;
	if (isTopLevel)
		sSession = nullptr;
	return cutShort ? B_NOT_ALLOWED : B_OK;
}


void
PicturePlayer::PlayList(const PictureOpList& list)
{
	// The picture leaves the view's state as it found it.
	fSink.PushState();
	for (const PictureOp& op : list.Ops()) {
		// Leaves the loop and not the method, because the states pushed so far still have to be
		// popped below.
		if (!Charge(op))
			break;
		PlayOp(op);
	}
	// Undoes pushes the list left open, so that the last pop meets the state pushed at the start.
	for (; fPushes > 0; fPushes--)
		fSink.PopState();
	fSink.PopState();
}


bool
PicturePlayer::Charge(const PictureOp& op)
{
	// A polygon of 100 points with its 8 pattern bytes costs 1 + 100 + 0 = 101. A bitmap call with
	// 1 MiB of pixels costs 1 + 4 + 0 + 256 = 261. Ops that are skipped later are charged as well.
	int64 cost = 1 + (int64)op.floatCount / 2 + (int64)op.byteCount / 64;
	if (op.bitmap)
		cost += op.bitmap->BitsLength() / 4096;
	if (cost > fSession.budgetLeft) {
		// Every op costs at least 1, so an empty budget refuses all further ops of the session,
		// including those of the outer lists.
		fSession.budgetLeft = 0;
		fSession.cutShort = true;
		return false;
	}
	fSession.budgetLeft -= cost;
	return true;
}


void
PicturePlayer::PlayOp(const PictureOp& op)
{
	// Unknown calls, and calls without what they need, are skipped.
	if (!PictureFormat::IsWellFormed(op))
		return;
	// State ops come first because they count even when nothing near them is visible, and because
	// MayTouch itself reads the current font.
	if (PlayState(op) || !MayTouch(op))
		return;
	if (!PlayShape(op) && !PlayOutline(op))
		PlayOther(op);
}


// Whether a drawing call can reach the sink's pixels, from bounds that
// hold everything it draws; a band of a page skips the rest of the page's
// calls here, before any of their work. Skipping only what is drawn is
// safe: every recorded call carries its own position, and the pen a call
// would have moved is put back when the picture ends.
bool
PicturePlayer::MayTouch(const PictureOp& op)
{
	// Strokes reach past their path by half the pen, or by the miter
	// limit's ten halves at a sharp corner.
	const float kStroke = 5;
	// Errs towards true, which only costs time; a wrong false would lose drawing. Arcs are judged
	// by the rectangle of their whole ellipse, and a line's two ends fill the same four floats as
	// a rectangle's corners.
	switch (op.code) {
		case kPicFillRect:
		case kPicFillRoundRect:
		case kPicFillEllipse:
		case kPicFillArc:
			return fSink.MayTouch(Bounds(op, 0, 4), 0);
		case kPicStrokeRect:
		case kPicStrokeRoundRect:
		case kPicStrokeEllipse:
		case kPicStrokeArc:
		case kPicStrokeLine:
			return fSink.MayTouch(Bounds(op, 0, 4), kStroke);
		case kPicFillPolygon:
		case kPicFillShape:
			// Without a full point there is nothing for Bounds to read, so the call is passed on.
			// Bezier control points count as ordinary points, which is enough because the curve
			// stays within their hull.
			return op.floatCount < 2 || fSink.MayTouch(Bounds(op, 0, op.floatCount), 0);
		case kPicStrokePolygon:
		case kPicStrokeShape:
		case kPicStrokeLineArray:
			return op.floatCount < 2 || fSink.MayTouch(Bounds(op, 0, op.floatCount), kStroke);
		case kPicDrawBitmap:
			// Floats 4 to 7 are the destination; the source rectangle before them says nothing
			// about where the bitmap lands.
			return fSink.MayTouch(Bounds(op, 4, 4), 0);
		case kPicDrawString:
			return MayTouchString(op);
		default:
			return true;
	}
}


// A string reaches no further from its baseline than twice its size (its
// length, escapements and slant move it along the baseline only), unless
// the font is turned.
bool
PicturePlayer::MayTouchString(const PictureOp& op)
{
	const BFont& font = fSink.CurrentState().font;
	// A 12 point font with its baseline at y 100 gives a band from 76 to 124.
	float reach = 2 * font.Size();
	BPoint where = PointAt(op, 0);
	// Written as !(reach > 0) so that a NaN size also counts as unknown and the string gets drawn.
	if (font.Rotation() != 0 || !(reach > 0) || !isfinite(reach) || !isfinite(where.x))
		return true;
	const float kAlongBaseline = 1e6f;
	return fSink.MayTouch(
		BRect(where.x - kAlongBaseline, where.y - reach, where.x + kAlongBaseline, where.y + reach),
		0);
}


bool
PicturePlayer::PlayState(const PictureOp& op)
{
	// Returns true for each state code, even when its values are turned down, so that PlayOp does
	// not go on to treat it as drawing.
	switch (op.code) {
		case kPicSetHighColor:
			fSink.SetHighColor(PictureColor::Unpack(op.Int(0)));
			return true;
		case kPicSetLowColor:
			fSink.SetLowColor(PictureColor::Unpack(op.Int(0)));
			return true;
		case kPicSetPenSize:
			fSink.SetPenSize(op.Float(0));
			return true;
		case kPicMovePenTo:
			fSink.MovePenTo(PointAt(op, 0));
			return true;
		case kPicSetDrawingMode:
			// The int may come from a flattened picture, so it is checked before the cast to the
			// enum; a value out of range leaves the mode as it is.
			if (op.Int(0) >= B_OP_COPY && op.Int(0) <= B_OP_ALPHA)
				fSink.SetDrawingMode((drawing_mode)op.Int(0));
			return true;
		case kPicSetBlendingMode:
			if (op.Int(0) >= B_PIXEL_ALPHA && op.Int(0) <= B_CONSTANT_ALPHA
				&& op.Int(1) >= B_ALPHA_OVERLAY && op.Int(1) <= B_ALPHA_COMPOSITE)
				fSink.SetBlendingMode((source_alpha)op.Int(0), (alpha_function)op.Int(1));
			return true;
		case kPicSetFont:
			PlayFont(op);
			return true;
		case kPicSetOrigin:
			fSink.SetOrigin(PointAt(op, 0));
			return true;
		case kPicSetScale:
			fSink.SetScale(op.Float(0));
			return true;
		case kPicPushState:
			fSink.PushState();
			fPushes++;
			return true;
		case kPicPopState:
			// A pop without a push in this list is dropped, as it would take away the state
			// PlayList pushed, or one of the caller's.
			if (fPushes > 0) {
				fSink.PopState();
				fPushes--;
			}
			return true;
		case kPicClipToRects:
			PlayClipping(op);
			return true;
		default:
			return false;
	}
}


bool
PicturePlayer::PlayShape(const PictureOp& op)
{
	// The indexes mirror AppendShaped in the recorder: the rectangle in floats 0 to 3, then radii
	// or angles in 4 and 5.
	switch (op.code) {
		case kPicStrokeRect:
			fSink.StrokeRect(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicFillRect:
			fSink.FillRect(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicStrokeRoundRect:
			fSink.StrokeRoundRect(RectAt(op, 0), op.Float(4), op.Float(5), PatternOf(op));
			return true;
		case kPicFillRoundRect:
			fSink.FillRoundRect(RectAt(op, 0), op.Float(4), op.Float(5), PatternOf(op));
			return true;
		case kPicStrokeEllipse:
			fSink.StrokeEllipse(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicFillEllipse:
			fSink.FillEllipse(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicStrokeArc:
			fSink.StrokeArc(RectAt(op, 0), op.Float(4), op.Float(5), PatternOf(op));
			return true;
		case kPicFillArc:
			fSink.FillArc(RectAt(op, 0), op.Float(4), op.Float(5), PatternOf(op));
			return true;
		default:
			return false;
	}
}


bool
PicturePlayer::PlayOutline(const PictureOp& op)
{
	switch (op.code) {
		case kPicStrokeLine:
			fSink.StrokeLine(PointAt(op, 0), PointAt(op, 2), PatternOf(op));
			return true;
		case kPicStrokePolygon: {
			std::vector<BPoint> points = PointsOf(op);
			fSink.StrokePolygon(points.data(), (int32)points.size(), op.Int(0) != 0, PatternOf(op));
			return true;
		}
		case kPicFillPolygon: {
			std::vector<BPoint> points = PointsOf(op);
			fSink.FillPolygon(points.data(), (int32)points.size(), PatternOf(op));
			return true;
		}
		case kPicStrokeShape:
		case kPicFillShape: {
			BShape shape;
			// Counts points, not floats, and moves on by what each verb uses. After a move and a
			// Bezier it stands at 4, so a following line reads floats 8 and 9.
			size_t point = 0;
			for (size_t i = 0; i < op.intCount; i++) {
				int32 verb = op.Int(i);
				if (verb == kShapeMoveTo)
					shape.MoveTo(PointAt(op, 2 * point++));
				else if (verb == kShapeLineTo)
					shape.LineTo(PointAt(op, 2 * point++));
				else if (verb == kShapeBezierTo) {
					shape.BezierTo(PointAt(op, 2 * point), PointAt(op, 2 * point + 2),
						PointAt(op, 2 * point + 4));
					point += 3;
				} else if (verb == kShapeClose)
					shape.Close();
			}
			if (op.code == kPicStrokeShape)
				fSink.StrokeShape(&shape, PatternOf(op));
			else
				fSink.FillShape(&shape, PatternOf(op));
			return true;
		}
		default:
			return false;
	}
}


void
PicturePlayer::PlayOther(const PictureOp& op)
{
	switch (op.code) {
		case kPicStrokeLineArray:
			PlayLineArray(op);
			break;
		case kPicDrawString:
			PlayString(op);
			break;
		case kPicDrawBitmap:
			fSink.DrawBitmap(op.bitmap, RectAt(op, 0), RectAt(op, 4));
			break;
		case kPicDrawPicture:
			// If the sink plays the picture through Play on this thread, it joins the running
			// session and draws on the same budget.
			fSink.DrawPicture(op.picture, PointAt(op, 0));
			break;
		default:
			break;
	}
}


void
PicturePlayer::PlayClipping(const PictureOp& op)
{
	if (op.Int(0) == 0) {
		fSink.ConstrainClippingRegion(nullptr);
		return;
	}
	// With no floats the region stays empty and is still set, which is not the same as the null
	// above that lifts the clipping.
	BRegion region;
	for (size_t i = 0; i < op.floatCount; i += 4)
		region.Include(RectAt(op, i));
	fSink.ConstrainClippingRegion(&region);
}


void
PicturePlayer::PlayFont(const PictureOp& op)
{
	const char* family = (const char*)op.Bytes();
	// For "Sans" followed by "Bold" the style starts at byte 5. Both names must end in a NUL
	// within the op's bytes.
	const char* style = family + strlen(family) + 1;
	// Starts from the sink's font, so that a face which cannot be set leaves the current one in
	// place.
	BFont font(fSink.CurrentState().font);
	font.SetSize(op.Float(0));
	// A page sets its few faces over and over; the current one needs no
	// lookup. An uninstalled family keeps the current face, as a direct
	// call would.
	font_family currentFamily;
	font_style currentStyle;
	font.GetFamilyAndStyle(&currentFamily, &currentStyle);
	if (strcmp(family, currentFamily) == 0 && strcmp(style, currentStyle) == 0) {
		fSink.SetFont(font, B_FONT_SIZE);
		return;
	}
	font.SetFamilyAndStyle(family, style);
	fSink.SetFont(font, B_FONT_FAMILY_AND_STYLE | B_FONT_SIZE);
}


void
PicturePlayer::PlayLineArray(const PictureOp& op)
{
	std::vector<BPoint> starts;
	std::vector<BPoint> ends;
	std::vector<rgb_color> colors;
	// One int per line drives the loop; line i has its start at float 4 * i and its end two floats
	// later.
	for (size_t i = 0; i < op.intCount; i++) {
		starts.push_back(PointAt(op, i * 4));
		ends.push_back(PointAt(op, i * 4 + 2));
		colors.push_back(PictureColor::Unpack(op.Int(i)));
	}
	fSink.StrokeLineArray((int32)starts.size(), starts.data(), ends.data(), colors.data());
}


void
PicturePlayer::PlayString(const PictureOp& op)
{
	// A copy ends in a NUL whatever the recorded bytes hold.
	std::string text(reinterpret_cast<const char*>(op.Bytes()), op.byteCount);
	escapement_delta delta;
	// Two floats mean no escapements were recorded, and the sink then gets a null delta, not one
	// of zeros.
	bool hasDelta = op.floatCount == 4;
	if (hasDelta) {
		delta.nonspace = op.Float(2);
		delta.space = op.Float(3);
	}
	fSink.DrawString(text.c_str(), (int32)text.size(), PointAt(op, 0), hasDelta ? &delta : nullptr);
}
