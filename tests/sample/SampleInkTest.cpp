#include <InkLevelGroup.h>

#include "SampleAddon.h"

namespace {

const rgb_color kInkColors[] = {
	{255, 0, 0, 255}, {255, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 255}};

bool
SameRgb(rgb_color a, rgb_color b)
{
	return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

} // namespace

// The groups are the test's, built by the driver's objects, and filled in
// by the image's own build of the class, as in the job setup dialog.
TEST_F(SampleAddonTest, InkLevelFillsEveryItemOfTheGroup)
{
	for (int32 count : {4, 2}) {
		SCOPED_TRACE(count);
		InkLevelGroup group(count);
		EXPECT_EQ(fAddon.InkLevel(nullptr, &group), 0);
		ASSERT_EQ(group.CountInks(), count);
		for (int32 i = 0; i < count; i++)
			EXPECT_EQ(group.ItemLevel(i), 1.0f) << i;
	}
}

TEST_F(SampleAddonTest, InkInfoSetsTheFourColours)
{
	for (int32 count : {4, 2}) {
		SCOPED_TRACE(count);
		InkLevelGroup group(count);
		EXPECT_TRUE(fAddon.InkInfo(nullptr, &group));
		ASSERT_EQ(group.CountInks(), count);
		for (int32 i = 0; i < count; i++) {
			rgb_color color;
			ASSERT_TRUE(group.ItemColor(i, &color));
			// Alpha is the sample's choice.
			EXPECT_TRUE(SameRgb(color, kInkColors[i])) << i;
			// Colours leave the levels alone.
			EXPECT_EQ(group.ItemLevel(i), 0.0f) << i;
		}
	}
}
