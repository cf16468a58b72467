/*
 * Clamps a point into a rectangle and prints a point to standard output.
 */
#include "Point.h"

#include <stdio.h>

#include "Rect.h"

const BPoint B_ORIGIN(0, 0);

void
BPoint::ConstrainTo(BRect rect)
{
	// The left edge is applied last, so it wins if the rectangle is inverted.
	x = fmaxf(rect.left, fminf(x, rect.right));
	y = fmaxf(rect.top, fminf(y, rect.bottom));
}

void
BPoint::PrintToStream() const
{
	printf("BPoint(x:%.2f, y:%.2f)\n", x, y);
}
