#include "CairoPainter.h"

#include <math.h>

#include <algorithm>
#include <string>
#include <vector>

#include <cairo.h>

#include <Bitmap.h>
#include <Picture.h>
#include <Shape.h>

#include "DrawTarget.h"
#include "ViewState.h"

namespace {

// Text larger than this many device pixels is not drawn: nothing sensible
// fits on a page at that size and cairo's glyph caches would explode.
const float kMaxDeviceFontSize = 20000.0f;
const float kMaxDevicePenWidth = 20000.0f;
// Pictures that draw themselves (directly or through each other) stop here.
const int32 kMaxPictureDepth = 64;

} // namespace

void
CairoPainter::SetPlacement(DrawTarget* target, BPoint offset, BRect visible, bool screen)
{
	// A new target may live where a deleted one was (a window's backing
	// bitmap replaced twice), so the context is never kept across targets.
	if (target != fTarget)
		fRenderer.Release();
	fTarget = target;
	fOffset = offset;
	fVisible = visible;
	fFit = screen ? GlyphFit::kScreen : GlyphFit::kExact;
	fStates.Touch();
}

void
CairoPainter::SetUpdateRegion(const BRegion* region)
{
	fUpdating = region != nullptr;
	fUpdateClip.MakeEmpty();
	if (region != nullptr) {
		std::vector<BRegion::Span> spans;
		for (const BRegion::Span& s : region->_Spans()) {
			spans.push_back(
				{floorf(s.left), floorf(s.top), floorf(s.right - 1) + 1, floorf(s.bottom - 1) + 1});
		}
		fUpdateClip._SetSpans(spans);
		fUpdateClip.OffsetBy(fOffset);
	}
	fStates.Touch();
}

void
CairoPainter::FillUpdateArea(rgb_color color)
{
	if (fTarget == nullptr || !fVisible.IsValid())
		return;
	fAreaClip.Set(fVisible);
	if (fUpdating)
		fAreaClip.IntersectWith(&fUpdateClip);
	// The area has a clip of its own: new generations before and after make
	// the renderer and the next call set their clipping again.
	fStates.Touch();
	if (fRenderer.Begin(fTarget, &fAreaClip, fStates.Generation())) {
		Paint paint;
		paint.color = color;
		fRenderer.FillPixels(
			BRect(fVisible.left, fVisible.top, fVisible.right + 1, fVisible.bottom + 1), paint);
	}
	fStates.Touch();
}

void
CairoPainter::Flush()
{
	fRenderer.Flush();
}

// The device pixels the current state may touch: the state's clipping moved
// to the view's place on the target, within the view's visible frame.
const BRegion*
CairoPainter::_DeviceClip()
{
	uint32 generation = fStates.Generation();
	if (generation == fClipCacheGeneration)
		return &fClipCache;
	fClipCache.Set(fVisible);
	if (fUpdating)
		fClipCache.IntersectWith(&fUpdateClip);
	const ViewState& state = fStates.Current();
	if (state.clipped) {
		BRegion clip = state.clip;
		clip.OffsetBy(fOffset);
		fClipCache.IntersectWith(&clip);
	}
	fClipCacheGeneration = generation;
	fClipFrame = fClipCache.Frame();
	return &fClipCache;
}

bool
CairoPainter::_Begin()
{
	if (fTarget == nullptr || !fVisible.IsValid())
		return false;
	const BRegion* clip = _DeviceClip();
	return fRenderer.Begin(fTarget, clip, fClipCacheGeneration);
}

// Antialiasing and the pixel rules reach a little beyond a call's bounds.
bool
CairoPainter::MayTouch(BRect rect, float penWidths)
{
	if (fTarget == nullptr || !fVisible.IsValid())
		return false;
	BRect pixels;
	if (!_DevicePixels(rect, &pixels))
		return true;
	float pad = penWidths * _DevicePenWidth() + 2;
	pixels.InsetBy(-pad, -pad);
	_DeviceClip();
	return fClipFrame.IsValid() && pixels.Intersects(fClipFrame);
}

bool
CairoPainter::_Device(BPoint point, BPoint* device) const
{
	if (!fStates.ToDevice(point, device))
		return false;
	*device += fOffset;
	return true;
}

bool
CairoPainter::_DevicePixels(BRect rect, BRect* pixels) const
{
	if (!fStates.DevicePixels(rect, pixels))
		return false;
	pixels->OffsetBy(fOffset);
	return true;
}

// At least one device pixel, and no wider than anything that fits on a page.
float
CairoPainter::_DevicePenWidth() const
{
	float width = fStates.Current().penSize * fStates.DeviceScale();
	return std::min(std::max(width, 1.0f), kMaxDevicePenWidth);
}

// B_OP_ERASE paints with the low colour whatever the pattern.
Paint
CairoPainter::_Paint(const pattern& p) const
{
	const ViewState& state = fStates.Current();
	Paint paint;
	paint.mode = state.mode;
	paint.color = p == B_SOLID_LOW || state.mode == B_OP_ERASE ? state.low : state.high;
	paint.patterned = p != B_SOLID_HIGH && p != B_SOLID_LOW && state.mode != B_OP_ERASE;
	paint.bits = p;
	paint.low = state.low;
	return paint;
}

void
CairoPainter::StrokeLine(BPoint start, BPoint end, const pattern& p)
{
	if (StartLine(start, end))
		_DrawLine(start, end, _Paint(p));
}

void
CairoPainter::_DrawLine(BPoint start, BPoint end, const Paint& paint)
{
	BPoint a;
	BPoint b;
	if (!_Begin() || !_Device(start, &a) || !_Device(end, &b))
		return;
	float width = _DevicePenWidth();
	cairo_t* cr = fRenderer.Cairo();
	if (a == b) {
		// A line of no length is its end point's pixel (or pen square).
		cairo_rectangle(cr, a.x + 0.5 - width / 2, a.y + 0.5 - width / 2, width, width);
		fRenderer.FillPath(paint, false);
		return;
	}
	cairo_move_to(cr, a.x + 0.5, a.y + 0.5);
	cairo_line_to(cr, b.x + 0.5, b.y + 0.5);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
	fRenderer.StrokePath(paint, width);
}

// Lines whose points are not finite are left out, as BView::AddLine leaves
// them out.
void
CairoPainter::StrokeLineArray(
	int32 count, const BPoint* starts, const BPoint* ends, const rgb_color* colors)
{
	Paint paint = _Paint(B_SOLID_HIGH);
	for (int32 i = 0; i < count; i++) {
		if (!IsFinite(starts[i]) || !IsFinite(ends[i]))
			continue;
		paint.color = colors[i];
		_DrawLine(starts[i], ends[i], paint);
	}
}

void
CairoPainter::FillRect(BRect rect, const pattern& p)
{
	BRect pixels;
	if (_DevicePixels(rect, &pixels) && _Begin())
		fRenderer.FillPixels(pixels, _Paint(p));
}

// A one-pixel frame is four strips of whole pixels; wider pens stroke the
// centre line of the edge pixels.
void
CairoPainter::StrokeRect(BRect rect, const pattern& p)
{
	BRect px;
	if (!_DevicePixels(rect, &px) || !_Begin())
		return;
	Paint paint = _Paint(p);
	float width = _DevicePenWidth();
	if (width <= 1 || px.Width() <= 1 || px.Height() <= 1) {
		// Strips that do not overlap, so that blending modes touch each
		// pixel once.
		fRenderer.FillPixels(BRect(px.left, px.top, px.right, px.top + 1), paint);
		if (px.Height() <= 1)
			return;
		fRenderer.FillPixels(BRect(px.left, px.bottom - 1, px.right, px.bottom), paint);
		BRect sides(px.left, px.top + 1, px.left + 1, px.bottom - 1);
		if (sides.top >= sides.bottom)
			return;
		fRenderer.FillPixels(sides, paint);
		if (px.Width() > 1)
			fRenderer.FillPixels(sides.OffsetByCopy(px.Width() - 1, 0), paint);
		return;
	}
	cairo_t* cr = fRenderer.Cairo();
	cairo_rectangle(cr, px.left + 0.5, px.top + 0.5, px.Width() - 1, px.Height() - 1);
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
	fRenderer.StrokePath(paint, width);
}

// rect's box in device space: filled, it spans the whole pixels of the box;
// stroked, the centres of its edge pixels.
CairoPainter::Box
CairoPainter::_DeviceBox(BRect rect, bool stroke) const
{
	BPoint lt;
	BPoint rb;
	_Device(rect.LeftTop(), &lt);
	_Device(rect.RightBottom(), &rb);
	double inset = stroke ? 0.5 : 0;
	return {lt.x + inset, lt.y + inset, rb.x + 1 - inset, rb.y + 1 - inset};
}

// The outline of a (round) rectangle in device space.
void
CairoPainter::_RectPath(BRect rect, bool stroke, float xRadius, float yRadius)
{
	Box box = _DeviceBox(rect, stroke);
	double l = box.left, t = box.top, r = box.right, b = box.bottom;
	double scale = fStates.DeviceScale();
	double rx =
		std::min<double>(isfinite(xRadius) ? std::max(xRadius, 0.0f) * scale : 0, (r - l) / 2);
	double ry =
		std::min<double>(isfinite(yRadius) ? std::max(yRadius, 0.0f) * scale : 0, (b - t) / 2);
	cairo_t* cr = fRenderer.Cairo();
	if (rx <= 0 || ry <= 0) {
		cairo_rectangle(cr, l, t, r - l, b - t);
		return;
	}
	struct Corner {
		double x, y, start;
	} corners[] = {
		{r - rx, t + ry, -M_PI / 2},
		{r - rx, b - ry, 0},
		{l + rx, b - ry, M_PI / 2},
		{l + rx, t + ry, M_PI},
	};
	cairo_new_sub_path(cr);
	for (const Corner& c : corners) {
		cairo_save(cr);
		cairo_translate(cr, c.x, c.y);
		cairo_scale(cr, rx, ry);
		cairo_arc(cr, 0, 0, 1, c.start, c.start + M_PI / 2);
		cairo_restore(cr);
	}
	cairo_close_path(cr);
}

void
CairoPainter::StrokeRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p)
{
	BRect pixels;
	if (!_DevicePixels(rect, &pixels) || !_Begin())
		return;
	_RectPath(rect, true, xRadius, yRadius);
	cairo_set_line_join(fRenderer.Cairo(), CAIRO_LINE_JOIN_MITER);
	fRenderer.StrokePath(_Paint(p), _DevicePenWidth());
}

void
CairoPainter::FillRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p)
{
	BRect pixels;
	if (!_DevicePixels(rect, &pixels) || !_Begin())
		return;
	_RectPath(rect, false, xRadius, yRadius);
	fRenderer.FillPath(_Paint(p), false);
}

// An ellipse or an arc of one inscribed in rect's box; angles in degrees,
// counter-clockwise from three o'clock (cairo's y axis points down).
void
CairoPainter::_EllipsePath(BRect rect, bool stroke, float startAngle, float arcAngle, bool pie)
{
	Box box = _DeviceBox(rect, stroke);
	double l = box.left, t = box.top;
	double rx = (box.right - l) / 2;
	double ry = (box.bottom - t) / 2;
	if (rx <= 0 || ry <= 0)
		return;
	cairo_t* cr = fRenderer.Cairo();
	bool full = fabsf(arcAngle) >= 360;
	double a0 = -startAngle * M_PI / 180;
	double a1 = -(startAngle + arcAngle) * M_PI / 180;
	cairo_save(cr);
	cairo_translate(cr, l + rx, t + ry);
	cairo_scale(cr, rx, ry);
	if (full) {
		cairo_new_sub_path(cr);
		cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
		cairo_close_path(cr);
	} else {
		if (pie)
			cairo_move_to(cr, 0, 0);
		else
			cairo_new_sub_path(cr);
		if (arcAngle > 0)
			cairo_arc_negative(cr, 0, 0, 1, a0, a1);
		else
			cairo_arc(cr, 0, 0, 1, a0, a1);
		if (pie)
			cairo_close_path(cr);
	}
	cairo_restore(cr);
}

void
CairoPainter::StrokeEllipse(BRect rect, const pattern& p)
{
	StrokeArc(rect, 0, 360, p);
}

void
CairoPainter::FillEllipse(BRect rect, const pattern& p)
{
	FillArc(rect, 0, 360, p);
}

void
CairoPainter::StrokeArc(BRect rect, float startAngle, float arcAngle, const pattern& p)
{
	BRect pixels;
	if (!isfinite(startAngle) || !isfinite(arcAngle) || arcAngle == 0
		|| !_DevicePixels(rect, &pixels) || !_Begin())
		return;
	_EllipsePath(rect, true, startAngle, arcAngle, false);
	cairo_set_line_cap(fRenderer.Cairo(), CAIRO_LINE_CAP_BUTT);
	fRenderer.StrokePath(_Paint(p), _DevicePenWidth());
}

void
CairoPainter::FillArc(BRect rect, float startAngle, float arcAngle, const pattern& p)
{
	BRect pixels;
	if (!isfinite(startAngle) || !isfinite(arcAngle) || arcAngle == 0
		|| !_DevicePixels(rect, &pixels) || !_Begin())
		return;
	_EllipsePath(rect, false, startAngle, arcAngle, true);
	fRenderer.FillPath(_Paint(p), false);
}

bool
CairoPainter::_PolygonPath(const BPoint* points, int32 count, bool closed)
{
	cairo_t* cr = fRenderer.Cairo();
	for (int32 i = 0; i < count; i++) {
		BPoint d;
		if (!_Device(points[i], &d)) {
			cairo_new_path(cr);
			return false;
		}
		if (i == 0)
			cairo_move_to(cr, d.x + 0.5, d.y + 0.5);
		else
			cairo_line_to(cr, d.x + 0.5, d.y + 0.5);
	}
	if (closed)
		cairo_close_path(cr);
	return true;
}

void
CairoPainter::StrokePolygon(const BPoint* points, int32 count, bool closed, const pattern& p)
{
	if (points == nullptr || count < 2 || !_Begin() || !_PolygonPath(points, count, closed))
		return;
	cairo_t* cr = fRenderer.Cairo();
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
	cairo_set_line_cap(cr, closed ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_SQUARE);
	fRenderer.StrokePath(_Paint(p), _DevicePenWidth());
}

void
CairoPainter::FillPolygon(const BPoint* points, int32 count, const pattern& p)
{
	if (points != nullptr && count >= 2 && _Begin() && _PolygonPath(points, count, true))
		fRenderer.FillPath(_Paint(p), true);
}

bool
CairoPainter::_ShapePath(const BShape* shape)
{
	cairo_t* cr = fRenderer.Cairo();
	const BPoint* points = shape->Points();
	int32 pointCount = shape->CountPoints();
	int32 next = 0;
	for (int32 i = 0; i < shape->CountOps(); i++) {
		uint32 op = shape->Ops()[i];
		int32 needed = op == BShape::kBezierTo ? 3 : op == BShape::kClose ? 0 : 1;
		if (next + needed > pointCount)
			break;
		BPoint d[3];
		for (int32 k = 0; k < needed; k++) {
			if (!_Device(points[next + k], &d[k])) {
				cairo_new_path(cr);
				return false;
			}
			d[k] += BPoint(0.5, 0.5);
		}
		next += needed;
		if (op == BShape::kMoveTo)
			cairo_move_to(cr, d[0].x, d[0].y);
		else if (op == BShape::kLineTo)
			cairo_line_to(cr, d[0].x, d[0].y);
		else if (op == BShape::kBezierTo)
			cairo_curve_to(cr, d[0].x, d[0].y, d[1].x, d[1].y, d[2].x, d[2].y);
		else if (op == BShape::kClose)
			cairo_close_path(cr);
	}
	return true;
}

void
CairoPainter::StrokeShape(const BShape* shape, const pattern& p)
{
	if (shape == nullptr || shape->CountOps() == 0 || !_Begin() || !_ShapePath(shape))
		return;
	cairo_t* cr = fRenderer.Cairo();
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
	fRenderer.StrokePath(_Paint(p), _DevicePenWidth());
}

void
CairoPainter::FillShape(const BShape* shape, const pattern& p)
{
	if (shape != nullptr && shape->CountOps() > 0 && _Begin() && _ShapePath(shape))
		fRenderer.FillPath(_Paint(p), true);
}

void
CairoPainter::DrawString(
	const char* text, int32 length, BPoint where, const escapement_delta* delta)
{
	escapement_delta extra;
	std::string valid = StartString(text, length, where, delta, &extra);
	if (valid.empty())
		return;
	const ViewState& state = fStates.Current();
	BPoint baseline;
	float scale = fStates.DeviceScale();
	float size = state.font.Size() * scale;
	if (size > kMaxDeviceFontSize || !_Device(where, &baseline) || !_Begin())
		return;
	fRenderer.ShowText(_Paint(B_SOLID_HIGH), state.font._CairoFontFace(), size, fFit, baseline,
		valid.c_str(), extra.nonspace * scale, extra.space * scale);
}

float
CairoPainter::StringWidth(const char* string, int32 length) const
{
	const BFont& font = fStates.Current().font;
	if (fFit == GlyphFit::kExact)
		return font.StringWidth(string, length);
	return font._ScreenStringWidth(string, length, fStates.DeviceScale());
}

void
CairoPainter::DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst)
{
	if (!IsDrawable(bitmap, src, dst))
		return;
	// FIXME: a source reaching outside the bitmap is cut without shrinking
	// the destination to match.
	BRect bounds = bitmap->Bounds();
	BRect source(floorf(src.left - bounds.left), floorf(src.top - bounds.top),
		floorf(src.right - bounds.left) + 1, floorf(src.bottom - bounds.top) + 1);
	source = source & BRect(0, 0, BBitmap::_Columns(bounds), BBitmap::_Rows(bounds));
	BRect device;
	if (source.Width() < 1 || source.Height() < 1 || !_DevicePixels(dst, &device) || !_Begin())
		return;
	const ViewState& state = fStates.Current();
	if (source.Width() != device.Width() || source.Height() != device.Height())
		_CheckScaledReach(device);
	fRenderer.DrawBitmap(bitmap, source, device, state.mode, state.srcAlpha, state.high.alpha);
}

// Tells the target the pixels (device, half-open) of a scaled image as a
// target over the whole surface would composite them, and whether they
// reach past the target's part. The view's own frame is not counted, so
// the reach may be wider than cairo's, never narrower.
void
CairoPainter::_CheckScaledReach(BRect device)
{
	BRect reach(
		floorf(device.left), floorf(device.top), ceilf(device.right) - 1, ceilf(device.bottom) - 1);
	reach = reach & fTarget->Whole();
	const ViewState& state = fStates.Current();
	if (state.clipped)
		reach = reach & state.clip.Frame().OffsetByCopy(fOffset.x, fOffset.y);
	if (reach.IsValid())
		fTarget->NoteScaled(reach);
}

// The picture plays on a state of its own, whose pops cannot reach the
// caller's states.
void
CairoPainter::DrawPicture(const BPicture* picture, BPoint where)
{
	if (picture == nullptr || !IsFinite(where) || fPlayDepth >= kMaxPictureDepth)
		return;
	fPlayDepth++;
	PushState();
	int32 floor = fStates.SetFloor(fStates.Depth());
	SetOrigin(where);
	picture->_Play(*this);
	while (fStates.Depth() > fStates.Floor())
		PopState();
	fStates.SetFloor(floor);
	PopState();
	fPlayDepth--;
}
