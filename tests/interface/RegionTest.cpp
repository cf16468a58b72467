/*
 * Checks region arithmetic by sampling which pixels a region contains and comparing the count with
 * a figure worked out by hand. A table drives include, exclude and intersect through one test
 * body, which also pins the frame, the number of rectangles and their disjointness. Separate tests
 * cover single pixels, fractional edges and a region built from many small pieces.
 */
#include <gtest/gtest.h>

#include <Region.h>

namespace {

// Counts the integer points of a 0..19 square inside the region.
int
CountPixels(const BRegion& region)
{
	int count = 0;
	// Samples pixel centres from -2 to 21, so a spill just outside the square is counted too. A
	// right edge of 4 still holds 4.5, which makes BRect(0, 0, 4, 4) count 25.
	for (int y = -2; y < 22; y++)
		for (int x = -2; x < 22; x++)
			count += region.Contains(BPoint(x + 0.5f, y + 0.5f));
	return count;
}

// The rectangles must never overlap, whatever the operations were.
void
ExpectDisjoint(const BRegion& region)
{
	for (int32 i = 0; i < region.CountRects(); i++) {
		for (int32 j = i + 1; j < region.CountRects(); j++) {
			BRect a = region.RectAt(i);
			BRect b = region.RectAt(j);
			// Edges are inclusive: 0..4 and 5..9 are apart, while 0..4 and 4..9 share column 4.
			bool overlap =
				a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
			EXPECT_FALSE(overlap) << "rects " << i << " and " << j;
		}
	}
}

enum class Op {
	kInclude,
	kExclude,
	kIntersect
};

struct RegionCase {
	const char* name;
	BRect base;
	Op op;
	BRect other;
	int pixels;
	BRect frame;
	// Exact, so a change in how the region splits or merges fails even when the pixels agree.
	int32 rects;
};

class RegionOps : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionOps, GiveTheExpectedPixels)
{
	const RegionCase& c = GetParam();
	BRegion region(c.base);
	// Only the intersection needs a region; the other two operations take the rectangle itself.
	BRegion other(c.other);
	switch (c.op) {
		case Op::kInclude:
			region.Include(c.other);
			break;
		case Op::kExclude:
			region.Exclude(c.other);
			break;
		case Op::kIntersect:
			region.IntersectWith(&other);
			break;
	}
	EXPECT_EQ(CountPixels(region), c.pixels);
	EXPECT_EQ(region.Frame(), c.frame);
	EXPECT_EQ(region.CountRects(), c.rects);
	ExpectDisjoint(region);
}

// For example, overlapping_union is 100 + 100 - 25 = 175 pixels and hole is 100 - 16 = 84.
INSTANTIATE_TEST_SUITE_P(Table, RegionOps,
	::testing::Values(RegionCase{"disjoint_union", BRect(0, 0, 4, 4), Op::kInclude,
						  BRect(10, 10, 14, 14), 50, BRect(0, 0, 14, 14), 2},
		RegionCase{"overlapping_union", BRect(0, 0, 9, 9), Op::kInclude, BRect(5, 5, 14, 14), 175,
			BRect(0, 0, 14, 14), 3},
		RegionCase{"adjacent_union_merges", BRect(0, 0, 4, 9), Op::kInclude, BRect(5, 0, 9, 9), 100,
			BRect(0, 0, 9, 9), 1},
		RegionCase{
			"hole", BRect(0, 0, 9, 9), Op::kExclude, BRect(3, 3, 6, 6), 84, BRect(0, 0, 9, 9), 4},
		RegionCase{"exclude_left_half", BRect(0, 0, 9, 9), Op::kExclude, BRect(0, 0, 4, 9), 50,
			BRect(5, 0, 9, 9), 1},
		RegionCase{
			"exclude_all", BRect(0, 0, 9, 9), Op::kExclude, BRect(-5, -5, 15, 15), 0, BRect(), 0},
		RegionCase{"intersect_corner", BRect(0, 0, 9, 9), Op::kIntersect, BRect(5, 5, 14, 14), 25,
			BRect(5, 5, 9, 9), 1},
		RegionCase{
			"intersect_apart", BRect(0, 0, 4, 4), Op::kIntersect, BRect(6, 6, 9, 9), 0, BRect(), 0},
		RegionCase{"include_inverted_is_noop", BRect(0, 0, 4, 4), Op::kInclude, BRect(9, 9, 2, 2),
			25, BRect(0, 0, 4, 4), 1},
		RegionCase{"include_nan_is_noop", BRect(0, 0, 4, 4), Op::kInclude, BRect(NAN, 0, 3, 3), 25,
			BRect(0, 0, 4, 4), 1}),
	[](const ::testing::TestParamInfo<RegionCase>& info) { return info.param.name; });

TEST(Region, SinglePixelRectHoldsItsPixel)
{
	BRegion region(BRect(3, 3, 3, 3));
	EXPECT_TRUE(region.Contains(BPoint(3, 3)));
	EXPECT_TRUE(region.Intersects(BRect(3, 3, 3, 3)));
	EXPECT_FALSE(region.Contains(BPoint(4, 3)));
	EXPECT_FALSE(region.Intersects(BRect(4, 0, 9, 9)));
	EXPECT_EQ(region.Frame(), BRect(3, 3, 3, 3));
}

TEST(Region, FractionalRectsAndOffset)
{
	BRegion region(BRect(0.5f, 0.5f, 2.25f, 2.25f));
	// Starts one unit past the first rectangle's bottom, 2.25 + 1 = 3.25, which counts as
	// touching.
	region.Include(BRect(0.5f, 3.25f, 2.25f, 4));
	region.OffsetBy(10, 20);
	EXPECT_EQ(region.Frame(), BRect(10.5f, 20.5f, 12.25f, 24));
	EXPECT_EQ(region.CountRects(), 1); // the two touch and have the same x extent
	region.MakeEmpty();
	EXPECT_EQ(region.CountRects(), 0);
	EXPECT_FALSE(region.Frame().IsValid());
	EXPECT_FALSE(region.RectAt(0).IsValid());
}

TEST(Region, ManyOperationsStayDisjointAndCountRight)
{
	// A checkerboard built by includes, then holes punched by excludes.
	BRegion region;
	// Rows start at x = 0 and x = 2 in turn, with five 2 x 2 squares in each, meeting only at
	// corners.
	for (int y = 0; y < 20; y += 2)
		for (int x = (y / 2) % 2 * 2; x < 20; x += 4)
			region.Include(BRect(x, y, x + 1, y + 1));
	int before = CountPixels(region);
	region.Exclude(BRect(0, 0, 19, 0));
	BRegion copy(region);
	copy.Include(&region);
	EXPECT_EQ(copy, region);
	ExpectDisjoint(region);
	// The excluded row 0 crossed five squares, two pixels each.
	EXPECT_EQ(CountPixels(region), before - 10);
}

} // namespace
