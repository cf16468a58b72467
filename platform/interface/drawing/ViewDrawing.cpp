// BView's drawing calls. Each call either goes to the picture being recorded
// or is turned into device pixels and handed to the renderer. Points land on
// pixel centres (+0.5) so that one-pixel lines between integer points cover
// exactly their pixels; filled boxes cover whole pixels by the floor rule.

#include "View.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <cairo.h>

#include "Bitmap.h"
#include "FontPrivate.h"
#include "PictureRecorder.h"
#include "Polygon.h"
#include "Region.h"
#include "Shape.h"
#include "ViewRenderer.h"
#include "ViewState.h"

namespace {

// Text larger than this many device pixels is not drawn: nothing sensible
// fits on a page at that size and cairo's glyph caches would explode.
const float kMaxDeviceFontSize = 20000.0f;
const float kMaxDevicePenWidth = 20000.0f;

bool finite_point(BPoint p)
{
	return isfinite(p.x) && isfinite(p.y);
}

bool finite_rect(BRect r)
{
	return isfinite(r.left) && isfinite(r.top) && isfinite(r.right) && isfinite(r.bottom);
}

}	// namespace

// B_OP_ERASE paints with the low colour whatever the pattern.
static Paint paint_for(const ViewState& state, const pattern& p)
{
	Paint paint;
	paint.mode = state.mode;
	paint.color = p == B_SOLID_LOW || state.mode == B_OP_ERASE ? state.low : state.high;
	paint.patterned = p != B_SOLID_HIGH && p != B_SOLID_LOW && state.mode != B_OP_ERASE;
	paint.bits = p;
	paint.low = state.low;
	return paint;
}

bool BView::_Begin()
{
	if (!_CanDraw())
		return false;
	const BRegion* clip = _DeviceClip();
	return fRenderer->Begin(fTarget, clip, fClipCacheGeneration);
}

bool BView::_Device(BPoint point, BPoint* device) const
{
	if (!fStates->ToDevice(point, device))
		return false;
	*device += fDeviceOffset;
	return true;
}

bool BView::_DevicePixels(BRect rect, BRect* pixels) const
{
	if (!fStates->DevicePixels(rect, pixels))
		return false;
	pixels->OffsetBy(fDeviceOffset);
	return true;
}

// At least one device pixel, and no wider than anything that fits on a page.
float BView::_DevicePenWidth() const
{
	float width = fStates->Current().penSize * fStates->DeviceScale();
	return std::min(std::max(width, 1.0f), kMaxDevicePenWidth);
}

void BView::StrokeLine(BPoint end, const pattern& p)
{
	StrokeLine(PenLocation(), end, p);
}

void BView::StrokeLine(BPoint start, BPoint end, const pattern& p)
{
	if (!finite_point(start) || !finite_point(end))
		return;
	fStates->Current().pen = end;
	if (PictureRecorder* recorder = _Recorder()) {
		recorder->StrokeLine(start, end, p);
		return;
	}
	_DrawLine(start, end, paint_for(fStates->Current(), p));
}

void BView::_DrawLine(BPoint start, BPoint end, const Paint& paint)
{
	BPoint a;
	BPoint b;
	if (!_Begin() || !_Device(start, &a) || !_Device(end, &b))
		return;
	float width = _DevicePenWidth();
	cairo_t* cr = fRenderer->Cairo();
	if (a == b) {
		// A line of no length is its end point's pixel (or pen square).
		cairo_rectangle(cr, a.x + 0.5 - width / 2, a.y + 0.5 - width / 2, width, width);
		fRenderer->FillPath(paint, false);
		return;
	}
	cairo_move_to(cr, a.x + 0.5, a.y + 0.5);
	cairo_line_to(cr, b.x + 0.5, b.y + 0.5);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
	fRenderer->StrokePath(paint, width);
}

void BView::BeginLineArray(int32 count)
{
	if (count <= 0)
		return;
	delete fLineArray;
	fLineArray = new std::vector<LineArrayEntry>;
	fLineArray->reserve(std::min(count, (int32)1024));
	fLineArrayLimit = count;
}

void BView::AddLine(BPoint start, BPoint end, rgb_color color)
{
	if (fLineArray == nullptr || (int32)fLineArray->size() >= fLineArrayLimit
		|| !finite_point(start) || !finite_point(end))
		return;
	fLineArray->push_back({ start, end, color });
}

void BView::EndLineArray()
{
	if (fLineArray == nullptr)
		return;
	std::vector<LineArrayEntry> lines;
	lines.swap(*fLineArray);
	delete fLineArray;
	fLineArray = nullptr;
	if (PictureRecorder* recorder = _Recorder()) {
		std::vector<BPoint> starts;
		std::vector<BPoint> ends;
		std::vector<rgb_color> colors;
		for (const LineArrayEntry& line : lines) {
			starts.push_back(line.start);
			ends.push_back(line.end);
			colors.push_back(line.color);
		}
		recorder->StrokeLineArray((int32)lines.size(), starts.data(), ends.data(),
			colors.data());
		return;
	}
	Paint paint = paint_for(fStates->Current(), B_SOLID_HIGH);
	for (const LineArrayEntry& line : lines) {
		paint.color = line.color;
		_DrawLine(line.start, line.end, paint);
	}
}

void BView::FillRect(BRect rect, const pattern& p)
{
	if (PictureRecorder* recorder = _Recorder()) {
		if (finite_rect(rect))
			recorder->FillRect(rect, p);
		return;
	}
	BRect pixels;
	if (_DevicePixels(rect, &pixels) && _Begin())
		fRenderer->FillPixels(pixels, paint_for(fStates->Current(), p));
}

void BView::FillRegion(BRegion* region, const pattern& p)
{
	if (region == nullptr)
		return;
	for (int32 i = 0; i < region->CountRects(); i++)
		FillRect(region->RectAt(i), p);
}

// A one-pixel frame is four strips of whole pixels; wider pens stroke the
// centre line of the edge pixels.
void BView::StrokeRect(BRect rect, const pattern& p)
{
	if (PictureRecorder* recorder = _Recorder()) {
		if (finite_rect(rect))
			recorder->StrokeRect(rect, p);
		return;
	}
	BRect px;
	if (!_DevicePixels(rect, &px) || !_Begin())
		return;
	Paint paint = paint_for(fStates->Current(), p);
	float width = _DevicePenWidth();
	if (width <= 1 || px.Width() <= 1 || px.Height() <= 1) {
		// Strips that do not overlap, so that blending modes touch each
		// pixel once.
		fRenderer->FillPixels(BRect(px.left, px.top, px.right, px.top + 1), paint);
		if (px.Height() <= 1)
			return;
		fRenderer->FillPixels(BRect(px.left, px.bottom - 1, px.right, px.bottom), paint);
		BRect sides(px.left, px.top + 1, px.left + 1, px.bottom - 1);
		if (sides.top >= sides.bottom)
			return;
		fRenderer->FillPixels(sides, paint);
		if (px.Width() > 1)
			fRenderer->FillPixels(sides.OffsetByCopy(px.Width() - 1, 0), paint);
		return;
	}
	cairo_t* cr = fRenderer->Cairo();
	cairo_rectangle(cr, px.left + 0.5, px.top + 0.5, px.Width() - 1, px.Height() - 1);
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
	fRenderer->StrokePath(paint, width);
}

// The outline of a (round) rectangle in device space: filled, it spans the
// whole pixels of the box; stroked, the centres of its edge pixels.
void BView::_RectPath(BRect rect, bool stroke, float xRadius, float yRadius)
{
	BPoint lt;
	BPoint rb;
	_Device(rect.LeftTop(), &lt);
	_Device(rect.RightBottom(), &rb);
	double inset = stroke ? 0.5 : 0;
	double l = lt.x + inset, t = lt.y + inset;
	double r = rb.x + 1 - inset, b = rb.y + 1 - inset;
	double scale = fStates->DeviceScale();
	double rx = std::min<double>(isfinite(xRadius) ? std::max(xRadius, 0.0f) * scale : 0,
		(r - l) / 2);
	double ry = std::min<double>(isfinite(yRadius) ? std::max(yRadius, 0.0f) * scale : 0,
		(b - t) / 2);
	cairo_t* cr = fRenderer->Cairo();
	if (rx <= 0 || ry <= 0) {
		cairo_rectangle(cr, l, t, r - l, b - t);
		return;
	}
	struct Corner { double x, y, start; } corners[] = {
		{ r - rx, t + ry, -M_PI / 2 }, { r - rx, b - ry, 0 },
		{ l + rx, b - ry, M_PI / 2 }, { l + rx, t + ry, M_PI },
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

void BView::StrokeRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p)
{
	if (PictureRecorder* recorder = _Recorder()) {
		if (finite_rect(rect))
			recorder->StrokeRoundRect(rect, xRadius, yRadius, p);
		return;
	}
	BRect pixels;
	if (!_DevicePixels(rect, &pixels) || !_Begin())
		return;
	_RectPath(rect, true, xRadius, yRadius);
	cairo_set_line_join(fRenderer->Cairo(), CAIRO_LINE_JOIN_MITER);
	fRenderer->StrokePath(paint_for(fStates->Current(), p), _DevicePenWidth());
}

void BView::FillRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p)
{
	if (PictureRecorder* recorder = _Recorder()) {
		if (finite_rect(rect))
			recorder->FillRoundRect(rect, xRadius, yRadius, p);
		return;
	}
	BRect pixels;
	if (!_DevicePixels(rect, &pixels) || !_Begin())
		return;
	_RectPath(rect, false, xRadius, yRadius);
	fRenderer->FillPath(paint_for(fStates->Current(), p), false);
}

// An ellipse or an arc of one inscribed in rect's box; angles in degrees,
// counter-clockwise from three o'clock (cairo's y axis points down).
void BView::_EllipsePath(BRect rect, bool stroke, float startAngle, float arcAngle, bool pie)
{
	BPoint lt;
	BPoint rb;
	_Device(rect.LeftTop(), &lt);
	_Device(rect.RightBottom(), &rb);
	double inset = stroke ? 0.5 : 0;
	double l = lt.x + inset, t = lt.y + inset;
	double r = rb.x + 1 - inset, b = rb.y + 1 - inset;
	double rx = (r - l) / 2;
	double ry = (b - t) / 2;
	if (rx <= 0 || ry <= 0)
		return;
	cairo_t* cr = fRenderer->Cairo();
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

void BView::StrokeEllipse(BRect rect, const pattern& p)
{
	StrokeArc(rect, 0, 360, p);
}

void BView::StrokeEllipse(BPoint center, float xRadius, float yRadius, const pattern& p)
{
	StrokeEllipse(BRect(center.x - xRadius, center.y - yRadius, center.x + xRadius,
		center.y + yRadius), p);
}

void BView::FillEllipse(BRect rect, const pattern& p)
{
	FillArc(rect, 0, 360, p);
}

void BView::FillEllipse(BPoint center, float xRadius, float yRadius, const pattern& p)
{
	FillEllipse(BRect(center.x - xRadius, center.y - yRadius, center.x + xRadius,
		center.y + yRadius), p);
}

void BView::StrokeArc(BRect rect, float startAngle, float arcAngle, const pattern& p)
{
	bool ellipse = startAngle == 0 && arcAngle == 360;
	if (PictureRecorder* recorder = _Recorder()) {
		if (!finite_rect(rect) || !isfinite(startAngle) || !isfinite(arcAngle))
			return;
		if (ellipse)
			recorder->StrokeEllipse(rect, p);
		else
			recorder->StrokeArc(rect, startAngle, arcAngle, p);
		return;
	}
	BRect pixels;
	if (!isfinite(startAngle) || !isfinite(arcAngle) || arcAngle == 0
		|| !_DevicePixels(rect, &pixels) || !_Begin())
		return;
	_EllipsePath(rect, true, startAngle, arcAngle, false);
	cairo_set_line_cap(fRenderer->Cairo(), CAIRO_LINE_CAP_BUTT);
	fRenderer->StrokePath(paint_for(fStates->Current(), p), _DevicePenWidth());
}

void BView::StrokeArc(BPoint center, float xRadius, float yRadius, float startAngle,
	float arcAngle, const pattern& p)
{
	StrokeArc(BRect(center.x - xRadius, center.y - yRadius, center.x + xRadius,
		center.y + yRadius), startAngle, arcAngle, p);
}

void BView::FillArc(BRect rect, float startAngle, float arcAngle, const pattern& p)
{
	bool ellipse = startAngle == 0 && arcAngle == 360;
	if (PictureRecorder* recorder = _Recorder()) {
		if (!finite_rect(rect) || !isfinite(startAngle) || !isfinite(arcAngle))
			return;
		if (ellipse)
			recorder->FillEllipse(rect, p);
		else
			recorder->FillArc(rect, startAngle, arcAngle, p);
		return;
	}
	BRect pixels;
	if (!isfinite(startAngle) || !isfinite(arcAngle) || arcAngle == 0
		|| !_DevicePixels(rect, &pixels) || !_Begin())
		return;
	_EllipsePath(rect, false, startAngle, arcAngle, true);
	fRenderer->FillPath(paint_for(fStates->Current(), p), false);
}

void BView::FillArc(BPoint center, float xRadius, float yRadius, float startAngle,
	float arcAngle, const pattern& p)
{
	FillArc(BRect(center.x - xRadius, center.y - yRadius, center.x + xRadius,
		center.y + yRadius), startAngle, arcAngle, p);
}

bool BView::_PolygonPath(const BPoint* points, int32 count, bool closed)
{
	cairo_t* cr = fRenderer->Cairo();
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

void BView::StrokePolygon(const BPolygon* polygon, bool closed, const pattern& p)
{
	if (polygon != nullptr)
		StrokePolygon(polygon->Points(), polygon->CountPoints(), closed, p);
}

void BView::StrokePolygon(const BPoint* points, int32 count, bool closed, const pattern& p)
{
	if (points == nullptr || count < 2)
		return;
	if (PictureRecorder* recorder = _Recorder()) {
		recorder->StrokePolygon(points, count, closed, p);
		return;
	}
	if (!_Begin() || !_PolygonPath(points, count, closed))
		return;
	cairo_t* cr = fRenderer->Cairo();
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
	cairo_set_line_cap(cr, closed ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_SQUARE);
	fRenderer->StrokePath(paint_for(fStates->Current(), p), _DevicePenWidth());
}

void BView::FillPolygon(const BPolygon* polygon, const pattern& p)
{
	if (polygon != nullptr)
		FillPolygon(polygon->Points(), polygon->CountPoints(), p);
}

void BView::FillPolygon(const BPoint* points, int32 count, const pattern& p)
{
	if (points == nullptr || count < 2)
		return;
	if (PictureRecorder* recorder = _Recorder()) {
		recorder->FillPolygon(points, count, p);
		return;
	}
	if (_Begin() && _PolygonPath(points, count, true))
		fRenderer->FillPath(paint_for(fStates->Current(), p), true);
}

bool BView::_ShapePath(const BShape* shape)
{
	cairo_t* cr = fRenderer->Cairo();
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

void BView::StrokeShape(BShape* shape, const pattern& p)
{
	if (shape == nullptr || shape->CountOps() == 0)
		return;
	if (PictureRecorder* recorder = _Recorder()) {
		recorder->StrokeShape(shape, p);
		return;
	}
	if (!_Begin() || !_ShapePath(shape))
		return;
	cairo_t* cr = fRenderer->Cairo();
	cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
	cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
	fRenderer->StrokePath(paint_for(fStates->Current(), p), _DevicePenWidth());
}

void BView::FillShape(BShape* shape, const pattern& p)
{
	if (shape == nullptr || shape->CountOps() == 0)
		return;
	if (PictureRecorder* recorder = _Recorder()) {
		recorder->FillShape(shape, p);
		return;
	}
	if (_Begin() && _ShapePath(shape))
		fRenderer->FillPath(paint_for(fStates->Current(), p), true);
}

void BView::DrawString(const char* string, const escapement_delta* delta)
{
	_DrawStringAt(string, INT32_MAX, PenLocation(), delta);
}

void BView::DrawString(const char* string, int32 length, const escapement_delta* delta)
{
	_DrawStringAt(string, length, PenLocation(), delta);
}

void BView::DrawString(const char* string, BPoint where, const escapement_delta* delta)
{
	_DrawStringAt(string, INT32_MAX, where, delta);
}

void BView::DrawString(const char* string, int32 length, BPoint where,
	const escapement_delta* delta)
{
	_DrawStringAt(string, length, where, delta);
}

void BView::_DrawStringAt(const char* string, int32 length, BPoint where,
	const escapement_delta* delta)
{
	std::string text = valid_utf8(string, length);
	if (text.empty() || !finite_point(where))
		return;
	escapement_delta extra;
	if (delta != nullptr && isfinite(delta->nonspace) && isfinite(delta->space))
		extra = *delta;
	ViewState& state = fStates->Current();
	float width = state.font.StringWidth(text.c_str());
	for (size_t i = 0; i < text.size(); i++) {
		if ((text[i] & 0xc0) != 0x80)
			width += text[i] == ' ' ? extra.space : extra.nonspace;
	}
	state.pen = BPoint(where.x + width, where.y);
	if (PictureRecorder* recorder = _Recorder()) {
		recorder->DrawString(text.c_str(), (int32)text.size(), where, delta != nullptr ? &extra
			: nullptr);
		return;
	}
	BPoint baseline;
	float scale = fStates->DeviceScale();
	float size = state.font.Size() * scale;
	if (size > kMaxDeviceFontSize || !_Device(where, &baseline) || !_Begin())
		return;
	fRenderer->ShowText(paint_for(state, B_SOLID_HIGH), state.font._CairoFontFace(), size,
		baseline, text.c_str(), extra.nonspace * scale, extra.space * scale);
}

void BView::DrawBitmap(const BBitmap* bitmap)
{
	DrawBitmap(bitmap, PenLocation());
}

void BView::DrawBitmap(const BBitmap* bitmap, BPoint where)
{
	if (bitmap == nullptr)
		return;
	BRect bounds = bitmap->Bounds();
	DrawBitmap(bitmap, bounds, bounds.OffsetToCopy(where.x, where.y));
}

void BView::DrawBitmap(const BBitmap* bitmap, BRect dst)
{
	if (bitmap != nullptr)
		DrawBitmap(bitmap, bitmap->Bounds(), dst);
}

void BView::DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst)
{
	if (bitmap == nullptr || !bitmap->IsValid() || !finite_rect(src) || !finite_rect(dst)
		|| !src.IsValid() || !dst.IsValid())
		return;
	if (PictureRecorder* recorder = _Recorder()) {
		recorder->DrawBitmap(bitmap, src, dst);
		return;
	}
	// FIXME: a source reaching outside the bitmap is cut without shrinking
	// the destination to match.
	BRect bounds = bitmap->Bounds();
	BRect source(floorf(src.left - bounds.left), floorf(src.top - bounds.top),
		floorf(src.right - bounds.left) + 1, floorf(src.bottom - bounds.top) + 1);
	source = source & BRect(0, 0, BBitmap::_Columns(bounds), BBitmap::_Rows(bounds));
	BRect device;
	if (source.Width() < 1 || source.Height() < 1 || !_DevicePixels(dst, &device)
		|| !_Begin())
		return;
	const ViewState& state = fStates->Current();
	fRenderer->DrawBitmap(bitmap, source, device, state.mode, state.srcAlpha, state.high.alpha);
}
