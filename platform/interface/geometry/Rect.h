/*
 * Keeps four independent edges and does plain float arithmetic on them. No setter orders or checks
 * the edges, so a rectangle may become inverted; IsValid tells, and the containment and
 * intersection tests that take a rectangle ask it first. The ByCopy forms run the in-place
 * operation on a copy.
 */
#pragma once

// An axis-aligned rectangle. Width is right - left; filled at scale 1 it
// covers the pixels left ... right and top ... bottom inclusive. The default
// rectangle (0, 0, -1, -1) is invalid.

#include <math.h>

#include "Point.h"

class _EXPORT BRect {
public:
	float left = 0;
	float top = 0;
	float right = -1;
	float bottom = -1;

	constexpr BRect() = default;
	constexpr BRect(float l, float t, float r, float b) :
		left(l),
		top(t),
		right(r),
		bottom(b)
	{
	}
	constexpr BRect(BPoint leftTop, BPoint rightBottom) :
		left(leftTop.x),
		top(leftTop.y),
		right(rightBottom.x),
		bottom(rightBottom.y)
	{
	}

	void Set(float l, float t, float r, float b)
	{
		left = l;
		top = t;
		right = r;
		bottom = b;
	}

	float Width() const { return right - left; }
	float Height() const { return bottom - top; }
	// Rounds a fraction up: a width of 10.2 gives 11. It is still a distance, one less than the
	// number of pixel columns: edges 0 and 9 give 9 for ten columns.
	int32 IntegerWidth() const { return (int32)ceilf(right - left); }
	int32 IntegerHeight() const { return (int32)ceilf(bottom - top); }

	BPoint LeftTop() const { return BPoint(left, top); }
	BPoint RightBottom() const { return BPoint(right, bottom); }
	BPoint LeftBottom() const { return BPoint(left, bottom); }
	BPoint RightTop() const { return BPoint(right, top); }
	// Moves this corner alone, which changes the size; OffsetTo moves the whole rectangle.
	void SetLeftTop(BPoint p)
	{
		left = p.x;
		top = p.y;
	}
	void SetRightBottom(BPoint p)
	{
		right = p.x;
		bottom = p.y;
	}

	void OffsetBy(float dx, float dy)
	{
		left += dx;
		right += dx;
		top += dy;
		bottom += dy;
	}
	void OffsetBy(BPoint d) { OffsetBy(d.x, d.y); }
	void OffsetTo(float x, float y) { OffsetBy(x - left, y - top); }
	void OffsetTo(BPoint p) { OffsetTo(p.x, p.y); }
	// Negative amounts grow the rectangle. Too large an inset inverts it: (0, 0, 10, 10) inset by
	// 6 becomes (6, 6, 4, 4), which is invalid.
	void InsetBy(float dx, float dy)
	{
		left += dx;
		right -= dx;
		top += dy;
		bottom -= dy;
	}
	void InsetBy(BPoint d) { InsetBy(d.x, d.y); }

	BRect OffsetByCopy(float dx, float dy) const
	{
		BRect r(*this);
		r.OffsetBy(dx, dy);
		return r;
	}
	BRect OffsetToCopy(float x, float y) const
	{
		BRect r(*this);
		r.OffsetTo(x, y);
		return r;
	}
	BRect InsetByCopy(float dx, float dy) const
	{
		BRect r(*this);
		r.InsetBy(dx, dy);
		return r;
	}

	// Equal edges are valid, as they still cover one pixel; a NaN edge makes the rectangle
	// invalid.
	bool IsValid() const { return left <= right && top <= bottom; }

	// Touching edges count as inside.
	bool Contains(BPoint p) const
	{
		return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
	}
	bool Contains(BRect r) const
	{
		return IsValid() && r.IsValid() && r.left >= left && r.right <= right && r.top >= top
			&& r.bottom <= bottom;
	}
	// Rectangles that share only an edge intersect.
	bool Intersects(BRect r) const
	{
		return IsValid() && r.IsValid()
			&& !(r.left > right || r.right < left || r.top > bottom || r.bottom < top);
	}

	// Intersection; invalid when the two do not meet.
	BRect operator&(BRect r) const
	{
		// Edges 0 to 4 and 6 to 9 give left 6 and right 4, so callers test the result with
		// IsValid.
		return BRect(
			fmaxf(left, r.left), fmaxf(top, r.top), fminf(right, r.right), fminf(bottom, r.bottom));
	}
	// Smallest rectangle holding both.
	BRect operator|(BRect r) const
	{
		// Takes the edges as they are, so both sides should be valid: joining (5, 5, 9, 9) with a
		// default rectangle gives (0, 0, 9, 9).
		return BRect(
			fminf(left, r.left), fminf(top, r.top), fmaxf(right, r.right), fmaxf(bottom, r.bottom));
	}

	bool operator==(BRect r) const
	{
		return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
	}
	bool operator!=(BRect r) const { return !(*this == r); }

	void PrintToStream() const;
};
