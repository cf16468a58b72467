/*
 * Does set arithmetic on pixel areas. Rectangles come in with inclusive right and bottom edges;
 * to_span makes them half-open by adding 1, and Frame and RectAt take the 1 off again. Including,
 * excluding and intersecting go through _Combine, which rebuilds the whole list band by band from
 * the x-intervals that intervals_in_band and combine work out. The queries simply scan the
 * resulting list.
 */
#include "Region.h"

#include <math.h>

#include <algorithm>

namespace {

typedef BRegion::Span Span;

// Rectangles with NaN or inverted edges hold nothing.
bool
to_span(BRect rect, Span* span)
{
	// The comparisons are negated because any comparison with NaN is false; testing for left >
	// right would let NaN through.
	if (!(rect.left <= rect.right) || !(rect.top <= rect.bottom))
		return false;
	*span = {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
	// At large magnitudes adding 1 can be lost to float rounding, as at 16777216, and the span
	// would be empty.
	return span->left < span->right && span->top < span->bottom;
}

struct Interval {
	float left, right;
};

// The x-intervals of spans crossing the band [top, bottom), sorted and merged.
std::vector<Interval>
intervals_in_band(const std::vector<Span>& spans, float top, float bottom)
{
	std::vector<Interval> result;
	for (const Span& s : spans) {
		// The bands are cut at the edges of these same spans, so a span either covers a band
		// completely or misses it; partial overlap need not be handled.
		if (s.top <= top && s.bottom >= bottom)
			result.push_back({s.left, s.right});
	}
	std::sort(result.begin(), result.end(),
		[](const Interval& a, const Interval& b) { return a.left < b.left; });
	std::vector<Interval> merged;
	for (const Interval& i : result) {
		// Sorted by left edge, an interval can only join the last merged one. Touching counts: [0,
		// 5) and [5, 9) become [0, 9).
		if (!merged.empty() && i.left <= merged.back().right)
			merged.back().right = std::max(merged.back().right, i.right);
		else
			merged.push_back(i);
	}
	return merged;
}

bool
inside(const std::vector<Interval>& list, float x0, float x1)
{
	// One interval must cover the whole slice, which works because the lists are merged and the
	// slices are cut at every interval edge.
	for (const Interval& i : list) {
		if (i.left <= x0 && i.right >= x1)
			return true;
	}
	return false;
}

// The x-intervals of one band where op holds for a and b.
template <typename Op>
std::vector<Interval>
combine(const std::vector<Interval>& a, const std::vector<Interval>& b, Op op)
{
	// Between two neighbouring edges neither side changes, so one test decides each slice.
	// Subtracting [4, 6) from [0, 10) gives the edges 0, 4, 6, 10 and keeps [0, 4) and [6, 10).
	std::vector<float> xs;
	for (const Interval& i : a) {
		xs.push_back(i.left);
		xs.push_back(i.right);
	}
	for (const Interval& i : b) {
		xs.push_back(i.left);
		xs.push_back(i.right);
	}
	std::sort(xs.begin(), xs.end());
	xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

	std::vector<Interval> band;
	for (size_t x = 0; x + 1 < xs.size(); x++) {
		if (!op(inside(a, xs[x], xs[x + 1]), inside(b, xs[x], xs[x + 1])))
			continue;
		// Joins slices that were split only by an edge of the other side, so equal areas give
		// equal intervals for _Combine to compare.
		if (!band.empty() && band.back().right == xs[x])
			band.back().right = xs[x + 1];
		else
			band.push_back({xs[x], xs[x + 1]});
	}
	return band;
}

} // namespace

BRegion::BRegion(BRect rect)
{
	Set(rect);
}

void
BRegion::Set(BRect rect)
{
	// Cleared first, so an invalid rectangle leaves the region empty.
	fRects.clear();
	Span span;
	if (to_span(rect, &span))
		fRects.push_back(span);
}

void
BRegion::Include(BRect rect)
{
	Span span;
	if (to_span(rect, &span))
		_Combine({span}, Op::kUnion);
}

void
BRegion::Include(const BRegion* region)
{
	if (region != nullptr)
		_Combine(region->fRects, Op::kUnion);
}

void
BRegion::Exclude(BRect rect)
{
	Span span;
	if (to_span(rect, &span))
		_Combine({span}, Op::kSubtract);
}

void
BRegion::Exclude(const BRegion* region)
{
	if (region != nullptr)
		_Combine(region->fRects, Op::kSubtract);
}

void
BRegion::IntersectWith(const BRegion* region)
{
	// Null acts as an empty region here, whereas Include and Exclude ignore it.
	if (region == nullptr) {
		fRects.clear();
		return;
	}
	_Combine(region->fRects, Op::kIntersect);
}

void
BRegion::OffsetBy(float dx, float dy)
{
	// A common shift keeps the spans' arrangement, so they are moved in place without recombining.
	for (Span& s : fRects) {
		s.left += dx;
		s.right += dx;
		s.top += dy;
		s.bottom += dy;
	}
}

bool
BRegion::Contains(BPoint point) const
{
	for (const Span& s : fRects) {
		// The right and bottom edges are outside: a region set to (0, 0, 9, 9) holds x = 9.5 but
		// not x = 10.
		if (point.x >= s.left && point.x < s.right && point.y >= s.top && point.y < s.bottom)
			return true;
	}
	return false;
}

bool
BRegion::Intersects(BRect rect) const
{
	Span r;
	if (!to_span(rect, &r))
		return false;
	for (const Span& s : fRects) {
		// Strict comparisons keep neighbours apart: pixels 0 to 4 and 5 to 9 are the spans [0, 5)
		// and [5, 10), which share no pixel.
		if (s.left < r.right && r.left < s.right && s.top < r.bottom && r.top < s.bottom)
			return true;
	}
	return false;
}

BRect
BRegion::Frame() const
{
	if (fRects.empty())
		return BRect();
	Span f = fRects.front();
	for (const Span& s : fRects) {
		f.left = std::min(f.left, s.left);
		f.top = std::min(f.top, s.top);
		f.right = std::max(f.right, s.right);
		f.bottom = std::max(f.bottom, s.bottom);
	}
	return BRect(f.left, f.top, f.right - 1, f.bottom - 1);
}

BRect
BRegion::RectAt(int32 index) const
{
	if (index < 0 || index >= (int32)fRects.size())
		return BRect();
	const Span& s = fRects[index];
	return BRect(s.left, s.top, s.right - 1, s.bottom - 1);
}

void
BRegion::_SetSpans(std::vector<Span> spans)
{
	// The old content must go before the union below, which would otherwise keep it. As spans is a
	// copy, clearing does not affect it.
	fRects.clear();
	std::vector<Span> valid;
	for (const Span& s : spans) {
		if (s.left < s.right && s.top < s.bottom)
			valid.push_back(s);
	}
	// Normalise through a union so that the spans end up disjoint and banded.
	_Combine(valid, Op::kUnion);
}

// Cuts the plane into horizontal bands at every top and bottom edge, combines
// the x-intervals of both sides within each band and joins a band to the one
// above when their intervals are the same.
void
BRegion::_Combine(const std::vector<Span>& other, Op op)
{
	std::vector<float> edges;
	const std::vector<Span>* lists[] = {&fRects, &other};
	for (const std::vector<Span>* list : lists) {
		for (const Span& s : *list) {
			edges.push_back(s.top);
			edges.push_back(s.bottom);
		}
	}
	std::sort(edges.begin(), edges.end());
	edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

	auto keep = [op](bool inA, bool inB) {
		return op == Op::kUnion    ? (inA || inB)
			: op == Op::kIntersect ? (inA && inB)
								   : (inA && !inB);
	};
	// Built separately, since fRects is read for every band and other may be the same list; the
	// swap at the end replaces it in one step.
	std::vector<Span> result;
	// These two indices delimit the rectangles in result that belong to the last band written.
	size_t previousBandStart = 0;
	size_t previousBandEnd = 0;
	for (size_t e = 0; e + 1 < edges.size(); e++) {
		float top = edges[e];
		float bottom = edges[e + 1];
		std::vector<Interval> a = intervals_in_band(fRects, top, bottom);
		std::vector<Interval> b = intervals_in_band(other, top, bottom);
		std::vector<Interval> band = combine(a, b, keep);

		// Extend the previous band downwards when it touches and matches.
		size_t count = previousBandEnd - previousBandStart;
		// Comparing bottom with top prevents joining across a gap. For the spans [0, 10) x [0, 5)
		// and [0, 10) x [5, 10), the second band matches the first and only extends its bottom to
		// 10.
		bool same = count == band.size() && count > 0 && result[previousBandStart].bottom == top;
		for (size_t i = 0; same && i < count; i++) {
			same = result[previousBandStart + i].left == band[i].left
				&& result[previousBandStart + i].right == band[i].right;
		}
		if (same) {
			for (size_t i = 0; i < count; i++)
				result[previousBandStart + i].bottom = bottom;
			continue;
		}
		// The indices may stay on the older band, because the gap left here fails the bottom test
		// for the next one.
		if (band.empty())
			continue;
		previousBandStart = result.size();
		for (const Interval& i : band)
			result.push_back({i.left, top, i.right, bottom});
		previousBandEnd = result.size();
	}
	fRects.swap(result);
}
