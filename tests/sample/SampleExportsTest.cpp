#include <elf.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ModelAddon.h>

#include "DynamicSymbols.h"

TEST(SampleExports, ExactlyTheInterfaceSymbolsItDefinesEachOfItsKind)
{
	// The loader asks for tables and limits as data and for the operations
	// as text; a symbol of the other kind would not be found.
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
		{ModelAddonSpace::kInkInfo, STT_FUNC},
		{ModelAddonSpace::kInkLevel, STT_FUNC},
		{ModelAddonSpace::kPrintDocument, STT_FUNC},
		{ModelAddonSpace::kChangeCartridge, STT_FUNC},
		{ModelAddonSpace::kHeadClean, STT_FUNC},
		{ModelAddonSpace::kNozzleCheck, STT_FUNC},
	};
	EXPECT_EQ(ExportDifferences(TANAGER_IMAGE, expected), std::vector<std::string>{});
}
