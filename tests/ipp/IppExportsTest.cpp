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
	std::map<std::string, int> expected = ModelAddonDataSymbols();
	expected[ModelAddonSpace::kPrintDocument] = STT_FUNC;
	EXPECT_EQ(ExportDifferences(IPP_IMAGE, expected), std::vector<std::string>{});
}
