/*
 * Checks the picture data itself, without a window or a view. One table holds the expected
 * measurements and background of each picture, and the first two tests run over it. The other two
 * take the pictures in groups, for the frame they must fit and for being distinct.
 */
#include <string.h>

#include <gtest/gtest.h>

#include "SettingPictures.h"

namespace {

struct Expected {
	const SettingPicture* picture;
	int32 width;
	int32 height;
	// One byte a pixel, padded to a multiple of four: 115 pixels take 116 bytes and 105 take 108,
	// while 68 and 32 need no padding.
	int32 bytesPerRow;
	rgb_color background;
};

const rgb_color kWhite = {255, 255, 255, 255};
const rgb_color kPanel = {216, 216, 216, 255};

// Holds only the pictures' addresses, so it does not depend on their being initialised first.
const Expected kAll[] = {
	{&kPortraitStandard, 115, 115, 116, kWhite},
	{&kPortraitCentered, 115, 115, 116, kWhite},
	{&kLandscapeStandard, 115, 115, 116, kWhite},
	{&kLandscapeCentered, 115, 115, 116, kWhite},
	{&kCollateNormal, 105, 55, 108, kPanel},
	{&kCollateReverse, 105, 55, 108, kPanel},
	{&kNoCollateNormal, 105, 55, 108, kPanel},
	{&kNoCollateReverse, 105, 55, 108, kPanel},
	{&kQualityPoor, 68, 68, 68, kPanel},
	{&kQualityNormal, 68, 68, 68, kPanel},
	{&kQualityBest, 68, 68, 68, kPanel},
	{&kModeColor, 32, 32, 32, kPanel},
	{&kModeMono, 32, 32, 32, kPanel},
};

bool
IsBackground(const SettingPicture& picture, int32 x, int32 y, rgb_color background)
{
	// Compares colours, not indices, so two map entries of the same colour both pass.
	return system_colors()->color_list[picture.IndexAt(x, y)] == background;
}

} // namespace

TEST(SettingPictures, HaveTheirSizesAndPaddedRows)
{
	for (const Expected& e : kAll) {
		const SettingPicture& p = *e.picture;
		SCOPED_TRACE(p.name);
		EXPECT_EQ(p.width, e.width);
		EXPECT_EQ(p.height, e.height);
		EXPECT_EQ(p.bytesPerRow, e.bytesPerRow);
		EXPECT_EQ(p.bytesPerRow % 4, 0);
		// The last row is padded too: 115 rows of 116 bytes make 13340. This keeps IndexAt inside
		// the array for every pixel of the picture.
		EXPECT_EQ(p.size, (size_t)e.bytesPerRow * e.height);
	}
}

// Each picture is drawn on the colour its view fills with, so its edge is
// that colour all round; and it is a colour of the map, not the
// transparent entry.
TEST(SettingPictures, BlendIntoTheirViews)
{
	for (const Expected& e : kAll) {
		const SettingPicture& p = *e.picture;
		SCOPED_TRACE(p.name);
		for (int32 x = 0; x < p.width; x++) {
			EXPECT_TRUE(IsBackground(p, x, 0, e.background)) << "top, x " << x;
			EXPECT_TRUE(IsBackground(p, x, p.height - 1, e.background)) << "bottom, x " << x;
		}
		for (int32 y = 0; y < p.height; y++) {
			EXPECT_TRUE(IsBackground(p, 0, y, e.background)) << "left, y " << y;
			EXPECT_TRUE(IsBackground(p, p.width - 1, y, e.background)) << "right, y " << y;
		}
		for (int32 y = 0; y < p.height; y++) {
			// Stops at width, so padding bytes may hold anything. The assertion ends the whole
			// test at the first hit, leaving later pictures unchecked.
			for (int32 x = 0; x < p.width; x++)
				ASSERT_NE(p.IndexAt(x, y), B_TRANSPARENT_MAGIC_CMAP8) << x << ", " << y;
		}
	}
}

// The page setup dialog shows 98 x 51 pixels of the page-order pictures;
// what lies beyond is background.
TEST(SettingPictures, PageOrderPicturesKeepTheirContentInTheSmallestFrame)
{
	for (const SettingPicture* p :
		{&kCollateNormal, &kCollateReverse, &kNoCollateNormal, &kNoCollateReverse}) {
		SCOPED_TRACE(p->name);
		for (int32 y = 0; y < p->height; y++) {
			for (int32 x = 0; x < p->width; x++) {
				// Of 105 x 55 pixels this leaves the last 7 columns and the last 4 rows.
				if (x >= 98 || y >= 51) {
					ASSERT_TRUE(IsBackground(*p, x, y, kPanel)) << x << ", " << y;
				}
			}
		}
	}
}

// Each state has a picture of its own.
TEST(SettingPictures, DifferWithinEachView)
{
	// Pictures in one group must have equal sizes, since the comparison below reads the first
	// one's size from both.
	const std::vector<std::vector<const SettingPicture*>> views = {
		{&kPortraitStandard, &kPortraitCentered, &kLandscapeStandard, &kLandscapeCentered},
		{&kCollateNormal, &kCollateReverse, &kNoCollateNormal, &kNoCollateReverse},
		{&kQualityPoor, &kQualityNormal, &kQualityBest},
		{&kModeColor, &kModeMono},
	};
	for (const auto& pictures : views) {
		for (size_t i = 0; i < pictures.size(); i++) {
			// Starting after i compares each pair once: four pictures make six pairs.
			for (size_t j = i + 1; j < pictures.size(); j++) {
				EXPECT_NE(memcmp(pictures[i]->bits, pictures[j]->bits, pictures[i]->size), 0)
					<< pictures[i]->name << " and " << pictures[j]->name;
			}
		}
	}
}
