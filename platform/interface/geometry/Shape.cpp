/*
 * Records a path as two parallel lists, operations and their points, and plays it back through an
 * iterator's virtual hooks. A move or line owns one point, a Bézier curve three and a close none,
 * and Iterate relies on these counts to find each operation's points. The building methods
 * therefore check their input before touching either list.
 */
#include "Shape.h"

#include <math.h>

namespace {

bool
finite_point(BPoint p)
{
	return isfinite(p.x) && isfinite(p.y);
}

} // namespace

// The default hooks accept and ignore their operation, so a subclass overrides only those it
// needs.
status_t
BShapeIterator::IterateMoveTo(BPoint*)
{
	return B_OK;
}

status_t
BShapeIterator::IterateLineTo(int32, BPoint*)
{
	return B_OK;
}

status_t
BShapeIterator::IterateBezierTo(int32, BPoint*)
{
	return B_OK;
}

status_t
BShapeIterator::IterateClose()
{
	return B_OK;
}

status_t
BShapeIterator::Iterate(BShape* shape)
{
	if (shape == nullptr)
		return B_BAD_VALUE;
	// Works on a copy so that an iterator may not alter the shape's points.
	std::vector<BPoint> points(shape->Points(), shape->Points() + shape->CountPoints());
	// Index of the first point not yet used; it must advance by exactly what the building methods
	// stored for the operation.
	size_t next = 0;
	for (int32 i = 0; i < shape->CountOps(); i++) {
		status_t status = B_OK;
		switch (shape->Ops()[i]) {
			case BShape::kMoveTo:
				status = IterateMoveTo(&points[next]);
				next += 1;
				break;
			case BShape::kLineTo:
				status = IterateLineTo(1, &points[next]);
				next += 1;
				break;
			case BShape::kBezierTo:
				// The count is of curves, not points: 1 stands for three points, two controls and
				// the end.
				status = IterateBezierTo(1, &points[next]);
				next += 3;
				break;
			case BShape::kClose:
				status = IterateClose();
				break;
		}
		// A hook can stop the iteration early by returning anything but B_OK, which the caller
		// then receives.
		if (status != B_OK)
			return status;
	}
	return B_OK;
}

void
BShape::Clear()
{
	fOps.clear();
	fPoints.clear();
}

status_t
BShape::MoveTo(BPoint point)
{
	if (!finite_point(point))
		return B_BAD_VALUE;
	fOps.push_back(kMoveTo);
	fPoints.push_back(point);
	return B_OK;
}

status_t
BShape::LineTo(BPoint point)
{
	if (!finite_point(point))
		return B_BAD_VALUE;
	fOps.push_back(kLineTo);
	fPoints.push_back(point);
	return B_OK;
}

status_t
BShape::BezierTo(BPoint controlPoints[3])
{
	if (controlPoints == nullptr)
		return B_BAD_VALUE;
	return BezierTo(controlPoints[0], controlPoints[1], controlPoints[2]);
}

status_t
BShape::BezierTo(BPoint control1, BPoint control2, BPoint end)
{
	// All three are checked before anything is stored, so a refused curve leaves the shape
	// unchanged.
	if (!finite_point(control1) || !finite_point(control2) || !finite_point(end))
		return B_BAD_VALUE;
	fOps.push_back(kBezierTo);
	fPoints.push_back(control1);
	fPoints.push_back(control2);
	fPoints.push_back(end);
	return B_OK;
}

status_t
BShape::Close()
{
	fOps.push_back(kClose);
	return B_OK;
}

BRect
BShape::Bounds() const
{
	if (fPoints.empty())
		return BRect();
	// Starts from a real point, since the default rectangle would pull in the origin. Control
	// points count too, so the bounds may be larger than the curve drawn.
	BRect bounds(fPoints[0], fPoints[0]);
	for (const BPoint& p : fPoints) {
		bounds.left = fminf(bounds.left, p.x);
		bounds.top = fminf(bounds.top, p.y);
		bounds.right = fmaxf(bounds.right, p.x);
		bounds.bottom = fmaxf(bounds.bottom, p.y);
	}
	return bounds;
}

bool
BShape::operator==(const BShape& shape) const
{
	// The operations must match as well, since the same points can describe lines or a curve.
	return fOps == shape.fOps && fPoints == shape.fPoints;
}
