// The IPP add-on's tables as the driver's loader reads them from the built
// image.

#include <string.h>

#include <gtest/gtest.h>

#include <PrinterAddon.h>

#include "IppSpace.h"

namespace {

// Each test gets its own fixture and so loads the image afresh. The assertion in SetUp is fatal,
// so when loading fails the test body is skipped and never queries an add-on without tables.
class IppAddonTest : public ::testing::Test {
protected:
	void SetUp() override { ASSERT_EQ(fAddon.LoadAddon(IPP_IMAGE), B_OK) << IPP_IMAGE; }

	PrinterAddon fAddon;
};

} // namespace

TEST_F(IppAddonTest, LimitsFromA6ToLegalAndNoInkOrUtilities)
{
	// Dots of 1/360 inch: 4.1 x 5.8 inches up to 8.5 x 14 inches.
	EXPECT_EQ(fAddon.MinPageWidth(), 1476);
	// The limits are inches times 360: 5.8 x 360 = 2088 here, 8.5 x 360 = 3060 and 14 x 360 = 5040
	// below.
	EXPECT_EQ(fAddon.MinPageHeight(), 2088);
	EXPECT_EQ(fAddon.MaxPageWidth(), 3060);
	EXPECT_EQ(fAddon.MaxPageHeight(), 5040);
	EXPECT_TRUE(fAddon.SupportColorPrint());
	EXPECT_GT(strlen(fAddon.Author()), 0u);
	EXPECT_FALSE(fAddon.SupportInkLevel());
	EXPECT_FALSE(fAddon.SupportNozzleCheck());
	EXPECT_FALSE(fAddon.SupportHeadClean());
	EXPECT_FALSE(fAddon.SupportChangeCartridge());
}

TEST_F(IppAddonTest, OneFeederTwoMediaEachWithAMediaType)
{
	const ModelListRow* feeder = fAddon.PaperFeeder();
	ASSERT_NE(feeder, nullptr);
	EXPECT_STREQ(feeder[0].name, "Automatic");
	// A negative id ends the list, so finding it in row 1 proves that there is exactly one feeder.
	EXPECT_LT(feeder[1].id, 0);

	const ModelListRow* media = fAddon.SupportPaperMedia();
	ASSERT_NE(media, nullptr);
	EXPECT_STREQ(media[0].name, "Plain paper");
	EXPECT_STREQ(media[1].name, "Photo paper");
	EXPECT_LT(media[2].id, 0);
	// The media type is found by the position of the medium in the list above, so reordering one
	// table means reordering the other.
	EXPECT_STREQ(IppSpace::kMediaTypes[0], "stationery");
	EXPECT_STREQ(IppSpace::kMediaTypes[1], "photographic");
}

TEST_F(IppAddonTest, BothMediaOfferThreeHundredAndSixHundredDpiInBothModes)
{
	struct {
		const ModelQualityRow* rows;
		const ModelQualityIndexRow* index;
	} modes[] = {
		{fAddon.SupportQualityColor(), fAddon.SupportQualityIndexColor()},
		{fAddon.SupportQualityMono(), fAddon.SupportQualityIndexMono()},
	};
	for (const auto& mode : modes) {
		ASSERT_NE(mode.rows, nullptr);
		ASSERT_NE(mode.index, nullptr);
		EXPECT_EQ(mode.rows[0].xres, 300);
		EXPECT_EQ(mode.rows[0].yres, 300);
		EXPECT_EQ(mode.rows[1].xres, 600);
		EXPECT_EQ(mode.rows[1].yres, 600);
		// Plain paper at 300 dpi by default, photo paper at 600.
		const int16 defaults[] = {0, 1};
		for (int medium = 0; medium < 2; medium++) {
			SCOPED_TRACE(medium);
			// Both media share rows 0 and 1 of the quality table. The default counts from first,
			// so photo paper's 0 + 1 picks row 1, 600 dpi.
			EXPECT_EQ(mode.index[medium].first, 0);
			EXPECT_EQ(mode.index[medium].count, 2);
			EXPECT_EQ(mode.index[medium].defaultOffset, defaults[medium]);
		}
	}
	// Two tables, as the dialogs look them up separately.
	EXPECT_NE(fAddon.SupportQualityIndexColor(), fAddon.SupportQualityIndexMono());
}
