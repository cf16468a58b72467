#include <elf.h>

#include <map>
#include <string>

#include <gtest/gtest.h>

#include <AppFileInfo.h>
#include <File.h>
#include <ModelAddon.h>
#include <Resources.h>

#include "DynamicSymbols.h"
#include "FileBytes.h"

TEST(IppExports, ExactlyTheInterfaceSymbolsItDefinesEachOfItsKind)
{
	std::string bytes = ReadFile(IPP_IMAGE);
	ASSERT_FALSE(bytes.empty()) << IPP_IMAGE;
	std::map<std::string, int> symbols;
	ASSERT_TRUE(DefinedDynamicSymbols(bytes, symbols));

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
	for (const auto& [name, type] : expected) {
		auto found = symbols.find(name);
		if (found == symbols.end())
			ADD_FAILURE() << "missing " << name;
		else
			EXPECT_EQ(found->second, type) << name;
	}
	for (const auto& [name, type] : symbols) {
		EXPECT_TRUE(expected.count(name) == 1 || LinkerMadeSymbols().count(name) == 1)
			<< "unexpected export " << name;
	}
}

TEST(IppExports, ImageCarriesOnlyItsFileType)
{
	BFile file(IPP_IMAGE, B_READ_ONLY);
	BResources resources(&file);
	ASSERT_EQ(resources.InitCheck(), B_OK);
	EXPECT_EQ(resources.CountResources(), 1);
	BAppFileInfo info(&resources);
	char text[B_MIME_TYPE_LENGTH];
	ASSERT_EQ(info.GetType(text), B_OK);
	EXPECT_STREQ(text, "application/x-vnd.Be-elfexecutable");
	EXPECT_EQ(info.GetSignature(text), B_ENTRY_NOT_FOUND);
}
