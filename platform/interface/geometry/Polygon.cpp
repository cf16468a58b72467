/*
 * Collects points and widens a stored bounding rectangle as each one arrives. Mapping rescales the
 * points and sends them through AddPoints again, which rebuilds that rectangle.
 */
#include "Polygon.h"

#include <math.h>

BPolygon::BPolygon(const BPoint* points, int32 count)
{
	AddPoints(points, count);
}

BPolygon::BPolygon(const BPolygon* polygon)
{
	if (polygon != nullptr)
		*this = *polygon;
}

void
BPolygon::AddPoints(const BPoint* points, int32 count)
{
	if (points == nullptr || count <= 0)
		return;
	for (int32 i = 0; i < count; i++) {
		const BPoint& p = points[i];
		// The first point replaces the default frame; otherwise a polygon near (5, 5) would report
		// a frame reaching back to 0.
		if (fPoints.empty())
			fFrame = BRect(p, p);
		fFrame.left = fminf(fFrame.left, p.x);
		fFrame.top = fminf(fFrame.top, p.y);
		fFrame.right = fmaxf(fFrame.right, p.x);
		fFrame.bottom = fmaxf(fFrame.bottom, p.y);
		fPoints.push_back(p);
	}
}

BRect
BPolygon::Frame() const
{
	return fPoints.empty() ? BRect() : fFrame;
}

void
BPolygon::MapTo(BRect srcRect, BRect dstRect)
{
	// A source without width or height would divide by zero, so that axis is moved but not scaled.
	float sx = srcRect.Width() != 0 ? dstRect.Width() / srcRect.Width() : 1;
	float sy = srcRect.Height() != 0 ? dstRect.Height() / srcRect.Height() : 1;
	std::vector<BPoint> points;
	// Emptying fPoints makes AddPoints start a new frame instead of widening the old one.
	points.swap(fPoints);
	for (BPoint& p : points) {
		p.x = dstRect.left + (p.x - srcRect.left) * sx;
		p.y = dstRect.top + (p.y - srcRect.top) * sy;
	}
	AddPoints(points.data(), (int32)points.size());
}
