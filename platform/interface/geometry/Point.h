/*
 * Holds a pair of float coordinates and the vector arithmetic on them. BRect is only declared
 * here, since Rect.h includes this header and needs the complete point type for its own members.
 */
#pragma once

// A point in a view's coordinate system.

#include "SupportDefs.h"

class BRect;

class _EXPORT BPoint {
public:
	float x = 0;
	float y = 0;

	constexpr BPoint() = default;
	constexpr BPoint(float px, float py) :
		x(px),
		y(py)
	{
	}

	void Set(float px, float py)
	{
		x = px;
		y = py;
	}
	// Moves the point to the nearest place inside rect.
	void ConstrainTo(BRect rect);
	void PrintToStream() const;

	BPoint operator+(const BPoint& p) const { return BPoint(x + p.x, y + p.y); }
	BPoint operator-(const BPoint& p) const { return BPoint(x - p.x, y - p.y); }
	BPoint operator-() const { return BPoint(-x, -y); }
	BPoint& operator+=(const BPoint& p)
	{
		x += p.x;
		y += p.y;
		return *this;
	}
	BPoint& operator-=(const BPoint& p)
	{
		x -= p.x;
		y -= p.y;
		return *this;
	}
	// Compares exactly, without tolerance; a point with a NaN coordinate is unequal even to
	// itself.
	bool operator==(const BPoint& p) const { return x == p.x && y == p.y; }
	bool operator!=(const BPoint& p) const { return !(*this == p); }
};

extern _EXPORT const BPoint B_ORIGIN;
