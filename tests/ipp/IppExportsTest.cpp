#include <elf.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ModelAddon.h>

#include "DynamicSymbols.h"

TEST(IppExports, ExactlyTheInterfaceSymbolsItDefinesEachOfItsKind)
{
	// Tables and limits are looked up as data, printdoc as text; the add-on
	// has no ink or utility functions.
	const std::map<std::string, int> expected = {
		{ModelAddonSpace::kMinimumPageWidth, STT_OBJECT},
		{ModelAddonSpace::kMinimumPageHeight, STT_OBJECT},
		{ModelAddonSpace::kMaximumPageWidth, STT_OBJECT},
		{ModelAddonSpace::kMaximumPageHeight, STT_OBJECT},
		{ModelAddonSpace::kNumberOfInks, STT_OBJECT},
		{ModelAddonSpace::kPaperFeeder, STT_OBJECT},
		{ModelAddonSpace::kAuthor, STT_OBJECT},
		{ModelAddonSpace::kSupportColorPrint, STT_OBJECT},
		{ModelAddonSpace::kPaperMedia, STT_OBJECT},
		{ModelAddonSpace::kQualityColor, STT_OBJECT},
		{ModelAddonSpace::kQualityIndexColor, STT_OBJECT},
		{ModelAddonSpace::kQualityMono, STT_OBJECT},
		{ModelAddonSpace::kQualityIndexMono, STT_OBJECT},
		{ModelAddonSpace::kPrintDocument, STT_FUNC},
	};
	EXPECT_EQ(ExportDifferences(IPP_IMAGE, expected), std::vector<std::string>{});
}
