/*
 * Loads small test add-ons through PrinterAddon and checks its status, its getters and the calls
 * it forwards. Two helpers carry the lifecycle tests: one looks in the process's memory map to see
 * whether an image is really loaded, the other expects the defaults of an object with nothing
 * loaded. A new object, a failed load and an explicit unload must all end in that same default
 * state. The expected numbers and strings come from the test model's source, so the two have to
 * change together.
 */
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include <PrinterAddon.h>

#include "FileBytes.h"
#include "TempFolder.h"

namespace {

// True while the shared object at path is mapped into this process.
bool
IsMapped(const char* path)
{
	// The map lists resolved paths, so links and relative parts must be resolved before comparing.
	// A path that cannot be resolved counts as not mapped.
	char real[PATH_MAX];
	if (realpath(path, real) == nullptr)
		return false;
	FILE* maps = fopen("/proc/self/maps", "r");
	if (maps == nullptr)
		return false;
	bool found = false;
	// Room for a path of full length plus the address, permission, offset, device and inode
	// columns before it.
	char line[PATH_MAX + 256];
	while (!found && fgets(line, sizeof(line), maps) != nullptr) {
		// None of the columns before the path contains a slash, so the first one starts the path.
		// Anonymous mappings have none and are skipped.
		const char* name = strchr(line, '/');
		// A matching prefix is not enough: the line must end right after it, or "/tmp/model" would
		// also match "/tmp/model2".
		found = name != nullptr && strncmp(name, real, strlen(real)) == 0
			&& (name[strlen(real)] == '\n' || name[strlen(real)] == '\0');
	}
	fclose(maps);
	return found;
}

// The values PrinterAddon must report with no image loaded: zero counts and limits, null tables,
// and an empty but non-null author.
void
ExpectUnloaded(const PrinterAddon& addon)
{
	EXPECT_EQ(B_ERROR, addon.InitCheck());
	EXPECT_EQ(0, addon.MinPageWidth());
	EXPECT_EQ(0, addon.MaxPageHeight());
	EXPECT_EQ(0, addon.NumberOfInks());
	EXPECT_FALSE(addon.SupportColorPrint());
	EXPECT_STREQ("", addon.Author());
	EXPECT_EQ(nullptr, addon.PaperFeeder());
	EXPECT_EQ(nullptr, addon.SupportPaperMedia());
	EXPECT_EQ(nullptr, addon.SupportQualityColor());
	EXPECT_EQ(nullptr, addon.SupportQualityIndexMono());
	EXPECT_EQ(0, addon.CountQualityColor());
	EXPECT_EQ(0, addon.CountQualityIndexMono());
	EXPECT_FALSE(addon.SupportNozzleCheck());
	EXPECT_FALSE(addon.SupportInkLevel());
	EXPECT_FALSE(addon.SupportPrintDocument());
}

} // namespace

TEST(PrinterAddon, NewObjectIsUnloaded)
{
	PrinterAddon addon;
	ExpectUnloaded(addon);
}

TEST(PrinterAddon, LoadOutcomes)
{
	TempFolder folder;
	// Must outlive the case table, which keeps a pointer into this string.
	std::string notAnImage = folder / "not-an-image";
	ASSERT_TRUE(WriteFile(notAnImage, "plain text"));
	// Symbols too small for their type are refused like missing ones,
	// without being read past their objects (the asan build would report
	// such a read).
	struct Case {
		const char* what;
		const char* path;
		status_t result;
		// The symbol the loader must name as the reason for refusal. Null stands for success and
		// for failures that come before any symbol is looked at.
		const char* refused;
	} cases[] = {
		{"complete", TEST_MODEL_COMPLETE, B_OK, nullptr},
		{"no text symbols", TEST_MODEL_NO_TEXT, B_OK, nullptr},
		{"lacks Author", TEST_MODEL_NO_AUTHOR, B_ERROR, "Author"},
		{"lacks SupportColorPrint", TEST_MODEL_NO_COLOR, B_ERROR, "SupportColorPrint"},
		{"misspelled page limit", TEST_MODEL_MISSPELLED, B_ERROR, "MinimunPageWidth"},
		{"page limit as a function", TEST_MODEL_LIMIT_FUNCTION, B_ERROR, "MinimunPageWidth"},
		{"one-byte page limit", TEST_MODEL_SMALL_LIMIT, B_ERROR, "MinimunPageHeight"},
		{"Author without NUL", TEST_MODEL_UNTERMINATED_AUTHOR, B_ERROR, "Author"},
		{"feeder list without end", TEST_MODEL_OPEN_FEEDER, B_ERROR, "support_paper_feeder"},
		{"null path", nullptr, B_ERROR, nullptr},
		{"empty path", "", B_ERROR, nullptr},
		{"missing file", "/nonexistent/model", B_ERROR, nullptr},
		{"not an image", notAnImage.c_str(), B_ERROR, nullptr},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		PrinterAddon addon;
		EXPECT_EQ(c.result, addon.LoadAddon(c.path));
		EXPECT_EQ(c.result, addon.InitCheck());
		// EXPECT_STREQ takes two nulls as equal and a null against a string as different, so the
		// null entries are checked too.
		EXPECT_STREQ(c.refused, addon.RefusedSymbol());
		if (c.result != B_OK) {
			ExpectUnloaded(addon);
			// A failed verification unloads the image again.
			if (c.path != nullptr && c.path[0] != '\0') {
				// This has force for files that exist; for the missing file IsMapped returns false
				// anyway.
				EXPECT_FALSE(IsMapped(c.path));
			}
		}
	}
}

TEST(PrinterAddon, CompleteAddonCapabilitiesAndCalls)
{
	PrinterAddon addon;
	ASSERT_EQ(B_OK, addon.LoadAddon(TEST_MODEL_COMPLETE));
	EXPECT_EQ(360, addon.MinPageWidth());
	EXPECT_EQ(720, addon.MinPageHeight());
	EXPECT_EQ(3060, addon.MaxPageWidth());
	EXPECT_EQ(8424, addon.MaxPageHeight());
	EXPECT_EQ(4, addon.NumberOfInks());
	EXPECT_TRUE(addon.SupportColorPrint());
	EXPECT_STREQ("Test Works", addon.Author());

	const ModelListRow* feeder = addon.PaperFeeder();
	ASSERT_NE(nullptr, feeder);
	EXPECT_STREQ("Rear tray", feeder[0].name);
	EXPECT_STREQ("Manual slot", feeder[1].name);
	// A negative identifier ends the list, here in the third row after two feeders.
	EXPECT_LT(feeder[2].id, 0);
	ASSERT_NE(nullptr, addon.SupportPaperMedia());
	EXPECT_STREQ("Glossy", addon.SupportPaperMedia()[1].name);

	ASSERT_NE(nullptr, addon.SupportQualityColor());
	EXPECT_EQ(1440, addon.SupportQualityColor()[2].xres);
	EXPECT_EQ(720, addon.SupportQualityColor()[2].yres);
	ASSERT_NE(nullptr, addon.SupportQualityIndexColor());
	EXPECT_EQ(1, addon.SupportQualityIndexColor()[0].defaultOffset);
	ASSERT_NE(nullptr, addon.SupportQualityMono());
	EXPECT_EQ(360, addon.SupportQualityMono()[0].yres);
	ASSERT_NE(nullptr, addon.SupportQualityIndexMono());
	EXPECT_NE(addon.SupportQualityIndexColor(), addon.SupportQualityIndexMono());
	// The second mono index row starts at 0 and the second colour row at 1, so mixing up the two
	// tables would show here.
	EXPECT_EQ(0, addon.SupportQualityIndexMono()[1].first);
	// The rows each table's symbol holds, as the symbol table sizes them.
	EXPECT_EQ(3, addon.CountQualityColor());
	EXPECT_EQ(2, addon.CountQualityIndexColor());
	EXPECT_EQ(1, addon.CountQualityMono());
	EXPECT_EQ(2, addon.CountQualityIndexMono());

	EXPECT_TRUE(addon.SupportNozzleCheck());
	EXPECT_TRUE(addon.SupportHeadClean());
	EXPECT_TRUE(addon.SupportChangeCartridge());
	EXPECT_TRUE(addon.SupportInkLevel());
	// Each function of the test model returns its own number, so a pointer bound to the wrong
	// symbol gives a wrong result. The model ignores its arguments, which is why null will do.
	EXPECT_EQ(11, addon.NozzleCheck(nullptr));
	EXPECT_EQ(12, addon.HeadClean(nullptr));
	EXPECT_EQ(13, addon.ChangeCartridge(nullptr));
	// False can only come from the model, since the fallback for a missing function is true.
	EXPECT_FALSE(addon.InkInfo(nullptr, nullptr));
	EXPECT_EQ(2, addon.InkLevel(nullptr, nullptr));
	EXPECT_TRUE(addon.SupportPrintDocument());
	EXPECT_EQ(42, addon.PrintDocument(nullptr, nullptr));
}

TEST(PrinterAddon, MissingFunctionsAreNotCalled)
{
	PrinterAddon addon;
	ASSERT_EQ(B_OK, addon.LoadAddon(TEST_MODEL_NO_TEXT));
	EXPECT_FALSE(addon.SupportNozzleCheck());
	EXPECT_FALSE(addon.SupportHeadClean());
	EXPECT_FALSE(addon.SupportChangeCartridge());
	EXPECT_FALSE(addon.SupportInkLevel());
	EXPECT_FALSE(addon.SupportPrintDocument());
	// These fallbacks differ from what the complete model returns (4 against 42, true against
	// false, 1 against 2), so they show that no model function ran.
	EXPECT_EQ(4, addon.PrintDocument(nullptr, nullptr));
	EXPECT_TRUE(addon.InkInfo(nullptr, nullptr));
	EXPECT_EQ(1, addon.InkLevel(nullptr, nullptr));
	EXPECT_EQ(B_ERROR, addon.NozzleCheck(nullptr));
	EXPECT_EQ(B_ERROR, addon.HeadClean(nullptr));
	EXPECT_EQ(B_ERROR, addon.ChangeCartridge(nullptr));
}

TEST(PrinterAddon, LoadingAgainUnloadsTheFirstImage)
{
	{
		// The inner scope destroys the object before the last check on the mapping.
		PrinterAddon addon;
		ASSERT_EQ(B_OK, addon.LoadAddon(TEST_MODEL_COMPLETE));
		EXPECT_TRUE(IsMapped(TEST_MODEL_COMPLETE));
		ASSERT_EQ(B_OK, addon.LoadAddon(TEST_MODEL_NO_TEXT));
		EXPECT_FALSE(IsMapped(TEST_MODEL_COMPLETE));
		EXPECT_TRUE(IsMapped(TEST_MODEL_NO_TEXT));
		EXPECT_FALSE(addon.SupportNozzleCheck());

		// A failed second load leaves nothing loaded.
		EXPECT_EQ(B_ERROR, addon.LoadAddon(TEST_MODEL_NO_AUTHOR));
		ExpectUnloaded(addon);
		EXPECT_FALSE(IsMapped(TEST_MODEL_NO_TEXT));
		EXPECT_FALSE(IsMapped(TEST_MODEL_NO_AUTHOR));

		// A failed load must not spoil the object: it can load again afterwards.
		ASSERT_EQ(B_OK, addon.LoadAddon(TEST_MODEL_COMPLETE));
	}
	// The destructor unloads.
	EXPECT_FALSE(IsMapped(TEST_MODEL_COMPLETE));
}

TEST(PrinterAddon, UnloadResetsEveryField)
{
	PrinterAddon addon;
	ASSERT_EQ(B_OK, addon.LoadAddon(TEST_MODEL_COMPLETE));
	addon.UnloadAddon();
	ExpectUnloaded(addon);
	EXPECT_EQ(4, addon.PrintDocument(nullptr, nullptr));
	// Unloading with nothing loaded must be harmless and leave the same defaults.
	addon.UnloadAddon();
	ExpectUnloaded(addon);
}
