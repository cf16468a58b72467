#pragma once

// An outline of straight and cubic Bezier segments, in one or more
// sub-paths, that views stroke or fill.

#include <vector>

#include <Rect.h>

class BShape;

// Walks a shape's segments in order; override the calls you need.
class _EXPORT BShapeIterator {
public:
	virtual ~BShapeIterator() = default;

	virtual status_t IterateMoveTo(BPoint* point);
	virtual status_t IterateLineTo(int32 lineCount, BPoint* linePoints);
	// bezierCount curves of three points each (two controls, then the end).
	virtual status_t IterateBezierTo(int32 bezierCount, BPoint* bezierPoints);
	virtual status_t IterateClose();

	status_t Iterate(BShape* shape);
};

class _EXPORT BShape {
public:
	enum Op : uint32 {
		kMoveTo = 1,
		kLineTo = 2,
		kBezierTo = 3,
		kClose = 4,
	};

	BShape() = default;
	BShape(const BShape& shape) = default;
	BShape& operator=(const BShape& shape) = default;
	virtual ~BShape() = default;

	void Clear();
	status_t MoveTo(BPoint point);
	status_t LineTo(BPoint point);
	// Control points, then the end point.
	status_t BezierTo(BPoint controlPoints[3]);
	status_t BezierTo(BPoint control1, BPoint control2, BPoint end);
	status_t Close();

	// Bounds of all points, control points included.
	BRect Bounds() const;
	bool operator==(const BShape& shape) const;

	// The ops in order and the points they consume (one for a move or a
	// line, three for a curve, none for a close).
	int32 CountOps() const { return (int32)fOps.size(); }
	const uint32* Ops() const { return fOps.data(); }
	int32 CountPoints() const { return (int32)fPoints.size(); }
	const BPoint* Points() const { return fPoints.data(); }

private:
	std::vector<uint32> fOps;
	std::vector<BPoint> fPoints;
};
