#pragma once

// An ordered list of points that views stroke or fill as a polygon.

#include <vector>

#include <Rect.h>

class _EXPORT BPolygon {
public:
	BPolygon() = default;
	BPolygon(const BPoint* points, int32 count);
	BPolygon(const BPolygon& polygon) = default;
	BPolygon(const BPolygon* polygon);
	BPolygon& operator=(const BPolygon& polygon) = default;

	// A null list or a negative count adds nothing.
	void AddPoints(const BPoint* points, int32 count);
	int32 CountPoints() const { return (int32)fPoints.size(); }
	// The bounding rectangle; invalid for an empty polygon.
	BRect Frame() const;
	const BPoint* Points() const { return fPoints.data(); }
	void MapTo(BRect srcRect, BRect dstRect);

private:
	std::vector<BPoint> fPoints;
	BRect fFrame;
};
