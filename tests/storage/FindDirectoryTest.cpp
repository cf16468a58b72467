// Well-known folders under the platform root.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <thread>

#include <Entry.h>
#include <FindDirectory.h>
#include <Path.h>

#include "TempFolder.h"

namespace {

// Restores the root and the environment the test found.
class FindDirectoryTest : public ::testing::Test {
protected:
	// The environment belongs to the whole process, so both variables are saved before anything is
	// changed. PLATFORM_ROOT is then removed because it would take precedence over XDG_DATA_HOME;
	// a test that depends on the latter sets it itself.
	void SetUp() override
	{
		ASSERT_FALSE(fTemp.Path().empty());
		Save("PLATFORM_ROOT", fOldRoot, fHadRoot);
		Save("XDG_DATA_HOME", fOldData, fHadData);
		unsetenv("PLATFORM_ROOT");
	}

	void TearDown() override
	{
		// The root set by a test also outlives it. Left in place, it would win over the
		// environment variables that another test sets up.
		set_platform_root(nullptr);
		Restore("PLATFORM_ROOT", fOldRoot, fHadRoot);
		Restore("XDG_DATA_HOME", fOldData, fHadData);
	}

	// Copies the value, because the pointer from getenv may become invalid once setenv or unsetenv
	// runs. The flag keeps a variable that was unset apart from one that was set to an empty text.
	static void Save(const char* name, std::string& value, bool& had)
	{
		const char* old = getenv(name);
		had = old != nullptr;
		value = had ? old : "";
	}

	static void Restore(const char* name, const std::string& value, bool had)
	{
		if (had)
			setenv(name, value.c_str(), 1);
		else
			unsetenv(name);
	}

	// Folds the status into the text, so a failed lookup can be compared like a path and shows its
	// error number in the test output. No expected path starts with "error".
	static std::string Find(directory_which which, bool create = false)
	{
		BPath path;
		status_t status = find_directory(which, &path, create);
		return status == B_OK ? std::string(path.Path()) : "error " + std::to_string(status);
	}

	TempFolder fTemp;
	std::string fOldRoot;
	std::string fOldData;
	bool fHadRoot = false;
	bool fHadData = false;
};

}

TEST_F(FindDirectoryTest, FoldersUnderTheRootTheHostSet)
{
	// Only a path at this point; the folder must still be missing after the lookups that do not
	// ask for creation.
	std::string root = fTemp / "root";
	set_platform_root(root.c_str());
	struct Case {
		directory_which which;
		std::string expected;
	} cases[] = {
		{B_COMMON_DIRECTORY, root},
		{B_COMMON_ADDONS_DIRECTORY, root + "/add-ons"},
		{B_COMMON_SETTINGS_DIRECTORY, root + "/settings"},
		{B_USER_SETTINGS_DIRECTORY, root + "/settings"},
		{B_SYSTEM_TEMP_DIRECTORY, "/tmp"},
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.expected, Find(c.which)) << c.which;
	EXPECT_FALSE(BEntry(root.c_str()).Exists()) << "created without being asked";

	// Neither the root nor its settings folder exists yet, so creating has to make the missing
	// parent as well.
	EXPECT_EQ(root + "/settings", Find(B_COMMON_SETTINGS_DIRECTORY, true));
	EXPECT_TRUE(BEntry((root + "/settings").c_str()).IsDirectory());
	// An unknown constant is refused with and without a path to fill in.
	EXPECT_EQ(B_BAD_VALUE, find_directory((directory_which)12345, nullptr));
	BPath path;
	EXPECT_EQ(B_BAD_VALUE, find_directory((directory_which)12345, &path));
}

// Sets the sources from weakest to strongest, so each new one has to override those already in
// place, then takes them away again to see the weaker ones return.
TEST_F(FindDirectoryTest, HostRootBeatsEnvironmentWhichBeatsDefault)
{
	setenv("XDG_DATA_HOME", (fTemp / "data").c_str(), 1);
	EXPECT_EQ(fTemp / "data/zentrova-root/add-ons", Find(B_COMMON_ADDONS_DIRECTORY));

	setenv("PLATFORM_ROOT", (fTemp / "env").c_str(), 1);
	// PLATFORM_ROOT is used as the root itself, whereas XDG_DATA_HOME gets a further folder below
	// it.
	EXPECT_EQ(fTemp / "env/add-ons", Find(B_COMMON_ADDONS_DIRECTORY, true));
	EXPECT_TRUE(BEntry((fTemp / "env/add-ons").c_str()).IsDirectory());

	set_platform_root((fTemp / "host").c_str());
	EXPECT_EQ(fTemp / "host/add-ons", Find(B_COMMON_ADDONS_DIRECTORY));
	// An empty root counts as none, so the lookup falls back to PLATFORM_ROOT, which is still set.
	set_platform_root("");
	EXPECT_EQ(fTemp / "env/add-ons", Find(B_COMMON_ADDONS_DIRECTORY));

	// A relative XDG_DATA_HOME is ignored in favour of ~/.local/share.
	unsetenv("PLATFORM_ROOT");
	setenv("XDG_DATA_HOME", "relative", 1);
	std::string found = Find(B_COMMON_DIRECTORY);
	// Position 0 for the first slash means the path is absolute. The home folder differs between
	// machines, so the next check looks just for the part that follows it.
	EXPECT_EQ(0u, found.find('/')) << found;
	EXPECT_NE(std::string::npos, found.find("/.local/share/zentrova-root")) << found;
}

TEST_F(FindDirectoryTest, CharBufferVariant)
{
	set_platform_root((fTemp / "root").c_str());
	char buffer[B_PATH_NAME_LENGTH];
	ASSERT_EQ(B_OK, find_directory(B_COMMON_ADDONS_DIRECTORY, -1, true, buffer, sizeof(buffer)));
	EXPECT_EQ(fTemp / "root/add-ons", buffer);
	EXPECT_TRUE(BEntry(buffer).IsDirectory());

	// The path ends in "/root/add-ons", 13 characters by themselves, so it cannot fit into 8 bytes
	// wherever the temporary folder lies.
	char small[8];
	EXPECT_EQ(B_NAME_TOO_LONG,
		find_directory(B_COMMON_ADDONS_DIRECTORY, -1, false, small, sizeof(small)));
	EXPECT_EQ(B_BAD_VALUE, find_directory(B_COMMON_ADDONS_DIRECTORY, -1, false, nullptr, 8));
}

TEST_F(FindDirectoryTest, CreateFailsWhenAFileIsInTheWay)
{
	// The root is a plain file here, so no settings folder can be made below it.
	std::string root = fTemp.MakeFile("root");
	set_platform_root(root.c_str());
	BPath path;
	EXPECT_EQ(B_NOT_A_DIRECTORY, find_directory(B_COMMON_SETTINGS_DIRECTORY, &path, true));
	// After the failure the caller's path is left unset and does not hold the folder that could
	// not be made.
	EXPECT_EQ(B_NO_INIT, path.InitCheck());
}

TEST_F(FindDirectoryTest, RootChangesWhileOthersLookUp)
{
	const std::string first = fTemp / "first";
	const std::string second = fTemp / "second";
	// Set before the thread starts, so that even the first lookup finds one of the two expected
	// roots.
	set_platform_root(first.c_str());
	std::thread setter([&] {
		// Even rounds set second and odd ones first, so the root changes on each round while the
		// main thread keeps reading it.
		for (int i = 0; i < 2000; i++)
			set_platform_root((i % 2 ? first : second).c_str());
	});
	// Counted and checked once at the end, instead of reporting up to 4000 separate failures.
	int bad = 0;
	for (int i = 0; i < 2000; i++) {
		std::string found = Find(B_COMMON_SETTINGS_DIRECTORY);
		std::string base = Find(B_COMMON_DIRECTORY);
		// The root may change between the two lookups, so found and base may belong to different
		// roots. Each is checked by itself: it must be one whole path, never a mixture.
		if (found != first + "/settings" && found != second + "/settings")
			bad++;
		if (base != first && base != second)
			bad++;
	}
	// The thread uses first and second by reference, so it must end before they go away and before
	// TearDown clears the root.
	setter.join();
	EXPECT_EQ(0, bad);
}
