/*
 * Checks how a group of inks answers for fresh items, for indexes it does not have, for levels
 * outside 0 to 1 and for searches for a low ink. ItemColor and ItemLevel are each both setter and
 * getter, so the tests write with one form and read with the other. A missing item shows in the
 * return value: false for a colour, -1 for a level or a search.
 */
#include <math.h>

#include <gtest/gtest.h>

#include <InkLevelGroup.h>

namespace {

const rgb_color kRed = {255, 0, 0, 255};

} // namespace

TEST(InkLevelGroup, FreshGroupIsTransparentAndEmpty)
{
	InkLevelGroup group(4);
	ASSERT_EQ(group.CountInks(), 4);
	for (int32 i = 0; i < 4; i++) {
		SCOPED_TRACE(i);
		rgb_color color = kRed;
		EXPECT_TRUE(group.ItemColor(i, &color));
		EXPECT_EQ(color, B_TRANSPARENT_32_BIT);
		EXPECT_EQ(group.ItemLevel(i), 0.0f);
	}
}

TEST(InkLevelGroup, IndexWithoutItemReadsAsMissingAndWritesNothing)
{
	InkLevelGroup empty(0);
	EXPECT_EQ(empty.CountInks(), 0);
	EXPECT_EQ(empty.ItemLevel(0), -1.0f);
	EXPECT_EQ(empty.NextLowInk(1.0f, 0), -1);

	InkLevelGroup group(2);
	for (int32 index : {-1, 2, 100}) {
		SCOPED_TRACE(index);
		rgb_color out = kRed;
		EXPECT_FALSE(group.ItemColor(index, &out));
		EXPECT_EQ(out, kRed);
		EXPECT_EQ(group.ItemLevel(index), -1.0f);
		// The setters report nothing, so the loop further down checks that neither real item has
		// changed.
		group.ItemColor(index, kRed);
		group.ItemLevel(index, 0.7f);
	}
	EXPECT_FALSE(group.ItemColor(0, nullptr));
	for (int32 i = 0; i < 2; i++) {
		rgb_color color;
		group.ItemColor(i, &color);
		EXPECT_EQ(color, B_TRANSPARENT_32_BIT);
		EXPECT_EQ(group.ItemLevel(i), 0.0f);
	}
}

TEST(InkLevelGroup, LevelsAreClampedToEmptyAndFull)
{
	const struct {
		float given;
		float stored;
	} cases[] = {
		{0.25f, 0.25f},
		{0.0f, 0.0f},
		{1.0f, 1.0f},
		{1.5f, 1.0f},
		{-0.2f, 0.0f},
		{INFINITY, 1.0f},
		{-INFINITY, 0.0f},
		{NAN, 0.0f},
	};
	// NaN fails every ordered comparison, so it needs a rule of its own: it is stored as 0, in the
	// group and in a single item alike.
	InkLevelGroup group(1);
	for (const auto& c : cases) {
		SCOPED_TRACE(c.given);
		group.ItemLevel(0, c.given);
		EXPECT_EQ(group.ItemLevel(0), c.stored);
		EXPECT_EQ(InkLevelItem(kRed, c.given).Level(), c.stored);
	}
	InkLevelItem item(kRed, 2);
	EXPECT_EQ(item.Level(), 1.0f);
	EXPECT_EQ(item.Color(), kRed);
}

TEST(InkLevelGroup, NextLowInkFindsTheFirstLevelAtOrBelowTheThreshold)
{
	InkLevelGroup group(3);
	const float levels[] = {0.9f, 0.5f, 0.1f};
	for (int32 i = 0; i < 3; i++)
		group.ItemLevel(i, levels[i]);

	const struct {
		float threshold;
		int32 start;
		int32 found;
	} cases[] = {
		{0.5f, 0, 1}, // equal counts as low
		{0.5f, 2, 2}, {0.05f, 0, -1}, {1.0f, 0, 0}, {1.0f, 3, -1}, {1.0f, -5, 0},
		{NAN, 0, -1}, // a threshold that does not compare never matches
	};
	// With the levels 0.9, 0.5 and 0.1, a threshold of 0.5 from index 0 passes 0.9 and stops at
	// index 1. A start of -5 searches from 0, and a start of 3 is past the end.
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << c.threshold << " from " << c.start);
		EXPECT_EQ(group.NextLowInk(c.threshold, c.start), c.found);
	}
}
