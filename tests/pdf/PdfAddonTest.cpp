// The PDF add-on's image as the driver sees it: exactly the interface
// symbols it defines, and its tables as the driver's loader reads them.

#include <elf.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ModelAddon.h>
#include <PrinterAddon.h>

#include "DynamicSymbols.h"

TEST(PdfExports, ExactlyTheInterfaceSymbolsItDefinesEachOfItsKind)
{
	// Tables and limits as data, printdoc as text; no ink or utility
	// functions.
	std::map<std::string, int> expected = ModelAddonDataSymbols();
	expected[ModelAddonSpace::kPrintDocument] = STT_FUNC;
	EXPECT_EQ(ExportDifferences(PDF_IMAGE, expected), std::vector<std::string>{});
}

TEST(PdfTables, OneFeederMediumAndQualityAtSeventyTwoDpiInBothModes)
{
	PrinterAddon addon;
	ASSERT_EQ(addon.LoadAddon(PDF_IMAGE), B_OK);
	EXPECT_TRUE(addon.SupportColorPrint());
	EXPECT_TRUE(addon.SupportPrintDocument());
	EXPECT_FALSE(addon.SupportInkLevel());
	EXPECT_FALSE(addon.SupportNozzleCheck());
	for (const ModelListRow* list : {addon.PaperFeeder(), addon.SupportPaperMedia()}) {
		ASSERT_NE(list, nullptr);
		EXPECT_GE(list[0].id, 0);
		EXPECT_LT(list[1].id, 0);
	}
	struct {
		const ModelQualityRow* rows;
		const ModelQualityIndexRow* index;
	} modes[] = {
		{addon.SupportQualityColor(), addon.SupportQualityIndexColor()},
		{addon.SupportQualityMono(), addon.SupportQualityIndexMono()},
	};
	for (const auto& mode : modes) {
		ASSERT_NE(mode.rows, nullptr);
		ASSERT_NE(mode.index, nullptr);
		EXPECT_EQ(mode.rows[0].xres, 72);
		EXPECT_EQ(mode.rows[0].yres, 72);
		EXPECT_EQ(mode.index[0].first, 0);
		EXPECT_EQ(mode.index[0].count, 1);
		EXPECT_EQ(mode.index[0].defaultOffset, 0);
	}
	EXPECT_NE(addon.SupportQualityIndexColor(), addon.SupportQualityIndexMono());
}
