#pragma once

// A set of pixels kept as disjoint rectangles, sorted in horizontal bands.
// A rectangle (l, t, r, b) stands for the area [l, r + 1) x [t, b + 1), so
// with integer coordinates it holds exactly the pixels l ... r and t ... b,
// as a filled BRect does; fractional coordinates are kept as given.

#include <vector>

#include <Rect.h>

class _EXPORT BRegion {
public:
	BRegion() = default;
	BRegion(const BRegion& region) = default;
	BRegion(BRect rect);
	BRegion& operator=(const BRegion& region) = default;

	void Set(BRect rect);
	void MakeEmpty() { fRects.clear(); }
	void Include(BRect rect);
	void Include(const BRegion* region);
	void Exclude(BRect rect);
	void Exclude(const BRegion* region);
	void IntersectWith(const BRegion* region);
	void OffsetBy(float dx, float dy);
	void OffsetBy(BPoint delta) { OffsetBy(delta.x, delta.y); }

	bool Contains(BPoint point) const;
	bool Intersects(BRect rect) const;
	// The smallest rectangle holding the region; invalid when it is empty.
	BRect Frame() const;
	int32 CountRects() const { return (int32)fRects.size(); }
	// An invalid rectangle for an index out of range.
	BRect RectAt(int32 index) const;
	bool operator==(const BRegion& region) const { return fRects == region.fRects; }

	// Platform-private: the rectangles in their half-open form
	// (right and bottom exclusive).
	struct Span {
		float left, top, right, bottom;
		bool operator==(const Span& o) const
		{
			return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
		}
	};
	const std::vector<Span>& _Spans() const { return fRects; }
	void _SetSpans(std::vector<Span> spans);

private:
	enum class Op {
		kUnion,
		kIntersect,
		kSubtract
	};
	void _Combine(const std::vector<Span>& other, Op op);

	std::vector<Span> fRects;
};
