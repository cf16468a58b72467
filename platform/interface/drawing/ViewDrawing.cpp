// BView's drawing calls. Each hands the call to the view's current sink (the
// recorder of the picture being recorded, or the painter); the overloads
// reduce to one form first.

#include "View.h"

#include <math.h>

#include <algorithm>

#include "Bitmap.h"
#include "DrawingSink.h"
#include "Polygon.h"
#include "Region.h"
#include "ViewState.h"

void
BView::StrokeLine(BPoint end, const pattern& p)
{
	StrokeLine(PenLocation(), end, p);
}

void
BView::StrokeLine(BPoint start, BPoint end, const pattern& p)
{
	_Sink()->StrokeLine(start, end, p);
}

// A line array gathers coloured lines in the view and sends them to the sink in one call at
// EndLineArray. A count of zero or less leaves an array that is already open as it is.
void
BView::BeginLineArray(int32 count)
{
	if (count <= 0)
		return;
	// An array still open is dropped, and its lines are never drawn.
	delete fLineArray;
	fLineArray = new std::vector<LineArrayEntry>;
	// Reserves at most 1024 entries, so a huge count takes no memory in advance: for 1,000,000 the
	// vector starts with room for 1024 and grows as lines arrive. The limit below still keeps the
	// full count.
	fLineArray->reserve(std::min(count, (int32)1024));
	fLineArrayLimit = count;
}

void
BView::AddLine(BPoint start, BPoint end, rgb_color color)
{
	// A line is dropped silently when no array is open, when the announced number is reached or
	// when a coordinate is not finite. After BeginLineArray(2), a third accepted line is not
	// possible.
	if (fLineArray == nullptr || (int32)fLineArray->size() >= fLineArrayLimit || !isfinite(start.x)
		|| !isfinite(start.y) || !isfinite(end.x) || !isfinite(end.y))
		return;
	fLineArray->push_back({start, end, color});
}

void
BView::EndLineArray()
{
	if (fLineArray == nullptr)
		return;
	// The sink takes parallel arrays, where index i of all three makes up line i, so the entries
	// are split.
	std::vector<BPoint> starts;
	std::vector<BPoint> ends;
	std::vector<rgb_color> colors;
	for (const LineArrayEntry& line : *fLineArray) {
		starts.push_back(line.start);
		ends.push_back(line.end);
		colors.push_back(line.color);
	}
	// The lines are copied out by now, so the array is closed before the sink draws, and a second
	// EndLineArray does nothing. An array without lines still reaches the sink, with a count of 0.
	delete fLineArray;
	fLineArray = nullptr;
	_Sink()->StrokeLineArray((int32)starts.size(), starts.data(), ends.data(), colors.data());
}

void
BView::FillRect(BRect rect, const pattern& p)
{
	_Sink()->FillRect(rect, p);
}

void
BView::FillRegion(BRegion* region, const pattern& p)
{
	if (region == nullptr)
		return;
	// Every rectangle becomes a FillRect call of its own, so a region of three rectangles reaches
	// the sink as three fills and an empty region as none.
	for (int32 i = 0; i < region->CountRects(); i++)
		FillRect(region->RectAt(i), p);
}

void
BView::StrokeRect(BRect rect, const pattern& p)
{
	_Sink()->StrokeRect(rect, p);
}

void
BView::StrokeRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p)
{
	_Sink()->StrokeRoundRect(rect, xRadius, yRadius, p);
}

void
BView::FillRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p)
{
	_Sink()->FillRoundRect(rect, xRadius, yRadius, p);
}

void
BView::StrokeEllipse(BRect rect, const pattern& p)
{
	_Sink()->StrokeEllipse(rect, p);
}

void
BView::StrokeEllipse(BPoint center, float xRadius, float yRadius, const pattern& p)
{
	// The box reaches one radius to each side of the centre: centre (50, 40) with radii 20 and 10
	// gives (30, 30, 70, 50).
	StrokeEllipse(
		BRect(center.x - xRadius, center.y - yRadius, center.x + xRadius, center.y + yRadius), p);
}

void
BView::FillEllipse(BRect rect, const pattern& p)
{
	_Sink()->FillEllipse(rect, p);
}

void
BView::FillEllipse(BPoint center, float xRadius, float yRadius, const pattern& p)
{
	FillEllipse(
		BRect(center.x - xRadius, center.y - yRadius, center.x + xRadius, center.y + yRadius), p);
}

void
BView::StrokeArc(BRect rect, float startAngle, float arcAngle, const pattern& p)
{
	_Sink()->StrokeArc(rect, startAngle, arcAngle, p);
}

void
BView::StrokeArc(
	BPoint center, float xRadius, float yRadius, float startAngle, float arcAngle, const pattern& p)
{
	// Only the box is derived from centre and radii; the angles pass through unchanged.
	StrokeArc(BRect(center.x - xRadius, center.y - yRadius, center.x + xRadius, center.y + yRadius),
		startAngle, arcAngle, p);
}

void
BView::FillArc(BRect rect, float startAngle, float arcAngle, const pattern& p)
{
	_Sink()->FillArc(rect, startAngle, arcAngle, p);
}

void
BView::FillArc(
	BPoint center, float xRadius, float yRadius, float startAngle, float arcAngle, const pattern& p)
{
	FillArc(BRect(center.x - xRadius, center.y - yRadius, center.x + xRadius, center.y + yRadius),
		startAngle, arcAngle, p);
}

void
BView::StrokePolygon(const BPolygon* polygon, bool closed, const pattern& p)
{
	if (polygon != nullptr)
		StrokePolygon(polygon->Points(), polygon->CountPoints(), closed, p);
}

void
BView::StrokePolygon(const BPoint* points, int32 count, bool closed, const pattern& p)
{
	_Sink()->StrokePolygon(points, count, closed, p);
}

void
BView::FillPolygon(const BPolygon* polygon, const pattern& p)
{
	if (polygon != nullptr)
		FillPolygon(polygon->Points(), polygon->CountPoints(), p);
}

void
BView::FillPolygon(const BPoint* points, int32 count, const pattern& p)
{
	_Sink()->FillPolygon(points, count, p);
}

void
BView::StrokeShape(BShape* shape, const pattern& p)
{
	_Sink()->StrokeShape(shape, p);
}

void
BView::FillShape(BShape* shape, const pattern& p)
{
	_Sink()->FillShape(shape, p);
}

void
BView::DrawString(const char* string, const escapement_delta* delta)
{
	// INT32_MAX stands for no limit, so the sink has to take the length as an upper bound and stop
	// at the end of the string. The pen is read at the time of the call, so a string carries on
	// from where the pen was last left.
	DrawString(string, INT32_MAX, PenLocation(), delta);
}

void
BView::DrawString(const char* string, int32 length, const escapement_delta* delta)
{
	DrawString(string, length, PenLocation(), delta);
}

void
BView::DrawString(const char* string, BPoint where, const escapement_delta* delta)
{
	DrawString(string, INT32_MAX, where, delta);
}

void
BView::DrawString(const char* string, int32 length, BPoint where, const escapement_delta* delta)
{
	_Sink()->DrawString(string, length, where, delta);
}

void
BView::DrawBitmap(const BBitmap* bitmap)
{
	DrawBitmap(bitmap, PenLocation());
}

void
BView::DrawBitmap(const BBitmap* bitmap, BPoint where)
{
	if (bitmap == nullptr)
		return;
	BRect bounds = bitmap->Bounds();
	// OffsetToCopy keeps the size, so the bitmap is not stretched: bounds of (0, 0, 99, 49) drawn
	// at (10, 20) give the target (10, 20, 109, 69).
	DrawBitmap(bitmap, bounds, bounds.OffsetToCopy(where.x, where.y));
}

void
BView::DrawBitmap(const BBitmap* bitmap, BRect dst)
{
	// Takes the whole bitmap as the source, so it is stretched when dst has another size. Null has
	// to be caught here because the bounds are read.
	if (bitmap != nullptr)
		DrawBitmap(bitmap, bitmap->Bounds(), dst);
}

void
BView::DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst)
{
	_Sink()->DrawBitmap(bitmap, src, dst);
}

void
BView::DrawPicture(const BPicture* picture)
{
	DrawPicture(picture, PenLocation());
}

void
BView::DrawPicture(const BPicture* picture, BPoint where)
{
	// While a picture is being recorded this goes to the innermost recorder. EndPicture makes the
	// same call on the outer recorder for a nested picture, with B_ORIGIN as the place.
	_Sink()->DrawPicture(picture, where);
}
