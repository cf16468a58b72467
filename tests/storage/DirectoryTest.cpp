// Walking, searching and filling folders with BDirectory.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include <Directory.h>
#include <Entry.h>
#include <File.h>
#include <Path.h>

#include "TempFolder.h"

namespace {

// Walks from the directory's current position to its end, so a caller that wants all entries must
// rewind first. Being a set, the result does not depend on the order of the walk, and entries of
// the same name count once.
std::set<std::string>
EntryNames(BDirectory& dir, bool traverse = false)
{
	std::set<std::string> names;
	BEntry entry;
	while (dir.GetNextEntry(&entry, traverse) == B_OK) {
		char name[B_FILE_NAME_LENGTH];
		if (entry.GetName(name) == B_OK)
			names.insert(name);
	}
	return names;
}

}

// A folder with a file, a sub-folder and a link to the sub-folder.
class DirectoryTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_FALSE(fTemp.Path().empty());
		fTemp.MakeFile("file", "data");
		ASSERT_EQ(0, mkdir((fTemp / "sub").c_str(), 0755));
		ASSERT_EQ(0, symlink("sub", (fTemp / "link").c_str()));
		ASSERT_EQ(B_OK, fDir.SetTo(fTemp.Path().c_str()));
	}

	// Declared before fDir and so destroyed after it: the directory object is gone before its
	// folder is.
	TempFolder fTemp;
	BDirectory fDir;
};

TEST_F(DirectoryTest, IteratesCountsAndRewinds)
{
	const std::set<std::string> all{"file", "sub", "link"};
	EXPECT_EQ(3, fDir.CountEntries());
	EXPECT_EQ(all, EntryNames(fDir));
	BEntry entry;
	// A finished walk stays finished until Rewind, and the entry passed in is left unset instead
	// of keeping an old value.
	EXPECT_EQ(B_ENTRY_NOT_FOUND, fDir.GetNextEntry(&entry));
	EXPECT_NE(B_OK, entry.InitCheck());

	// Counting in the middle of a walk does not disturb it.
	ASSERT_EQ(B_OK, fDir.Rewind());
	ASSERT_EQ(B_OK, fDir.GetNextEntry(&entry));
	EXPECT_EQ(3, fDir.CountEntries());
	// One of the three entries was taken before the count, so two remain.
	EXPECT_EQ(2u, EntryNames(fDir).size());

	ASSERT_EQ(B_OK, fDir.Rewind());
	EXPECT_EQ(all, EntryNames(fDir));

	// This opens the test folder itself, with its three entries; the folder without entries is
	// sub, opened relative to it.
	BDirectory empty(fDir.Path());
	BDirectory sub(&empty, "sub");
	EXPECT_EQ(0, sub.CountEntries());
	EXPECT_EQ(B_ENTRY_NOT_FOUND, sub.GetNextEntry(&entry));
}

TEST_F(DirectoryTest, TraversalResolvesLinks)
{
	BEntry entry;
	// The position of the link in the walk is not fixed, so the whole walk is searched for it.
	bool sawLink = false;
	while (fDir.GetNextEntry(&entry) == B_OK)
		sawLink |= entry.IsSymLink();
	EXPECT_TRUE(sawLink);

	ASSERT_EQ(B_OK, fDir.Rewind());
	std::set<std::string> names = EntryNames(fDir, true);
	// The link now names its target: the folder "sub" appears twice.
	EXPECT_EQ((std::set<std::string>{"file", "sub"}), names);

	ASSERT_EQ(B_OK, fDir.FindEntry("link", &entry, true));
	EXPECT_TRUE(entry.IsDirectory());
	// With traversal the entry carries the target's path, not the link's.
	EXPECT_EQ(fTemp / "sub", std::string(entry.Path()));
	ASSERT_EQ(B_OK, fDir.FindEntry("link", &entry));
	EXPECT_TRUE(entry.IsSymLink());
	// The entry still names the link from the call before; the failed search must unset it.
	EXPECT_EQ(B_ENTRY_NOT_FOUND, fDir.FindEntry("nothing", &entry));
	EXPECT_NE(B_OK, entry.InitCheck());
}

TEST_F(DirectoryTest, ContainsByKind)
{
	// Relative paths start at the folder, and an absolute one counts when it lies inside. "sub/.."
	// leads back to the folder itself, which does not contain itself. A link is matched as a link,
	// not as the folder it points to.
	struct Case {
		std::string path;
		int32 flags;
		bool expected;
	} cases[] = {
		{"file", B_ANY_NODE, true},
		{"file", B_FILE_NODE, true},
		{"file", B_DIRECTORY_NODE, false},
		{"sub", B_DIRECTORY_NODE, true},
		{"link", B_SYMLINK_NODE, true},
		{"link", B_DIRECTORY_NODE, false},
		{"nothing", B_ANY_NODE, false},
		{fTemp / "sub", B_ANY_NODE, true},
		{"/etc", B_ANY_NODE, false},
		{"sub/..", B_ANY_NODE, false},
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.expected, fDir.Contains(c.path.c_str(), c.flags)) << c.path;
}

TEST_F(DirectoryTest, CreatesFilesAndFolders)
{
	BFile file;
	ASSERT_EQ(B_OK, fDir.CreateFile("new", &file));
	EXPECT_EQ(3, file.Write("abc", 3));
	// The third argument turns an existing file into an error; the three bytes written before
	// would otherwise be lost.
	EXPECT_EQ(B_FILE_EXISTS, fDir.CreateFile("new", &file, true));
	// Without failIfExists an existing file is emptied.
	ASSERT_EQ(B_OK, fDir.CreateFile("new", &file));
	// Starts at -1 so that the 0 expected below can only come from GetSize.
	off_t size = -1;
	ASSERT_EQ(B_OK, file.GetSize(&size));
	EXPECT_EQ(0, size);

	BDirectory created;
	ASSERT_EQ(B_OK, fDir.CreateDirectory("made", &created));
	EXPECT_EQ(fTemp / "made", std::string(created.Path()));
	// The second argument may be null when the caller does not need the new folder opened.
	EXPECT_EQ(B_FILE_EXISTS, fDir.CreateDirectory("made", nullptr));
	EXPECT_EQ(B_OK, created.CreateFile("inner", nullptr));
	EXPECT_TRUE(fDir.Contains("made/inner", B_FILE_NODE));
}

TEST_F(DirectoryTest, OpensOnlyFolders)
{
	BDirectory onFile((fTemp / "file").c_str());
	EXPECT_EQ(B_NOT_A_DIRECTORY, onFile.InitCheck());
	BDirectory missing((fTemp / "nothing").c_str());
	EXPECT_EQ(B_ENTRY_NOT_FOUND, missing.InitCheck());
	// Opening a folder follows a link without being asked, and Path then gives the target.
	BDirectory throughLink((fTemp / "link").c_str());
	ASSERT_EQ(B_OK, throughLink.InitCheck());
	EXPECT_EQ(fTemp / "sub", std::string(throughLink.Path()));

	BDirectory unopened;
	BEntry entry;
	// InitCheck tells that nothing was opened, while the operations themselves answer
	// B_FILE_ERROR.
	EXPECT_EQ(B_NO_INIT, unopened.InitCheck());
	EXPECT_EQ(B_FILE_ERROR, unopened.GetNextEntry(&entry));
	EXPECT_EQ(B_FILE_ERROR, unopened.Rewind());
	EXPECT_EQ(B_FILE_ERROR, unopened.CountEntries());
	EXPECT_EQ(B_FILE_ERROR, unopened.GetEntry(&entry));
	EXPECT_EQ(B_FILE_ERROR, unopened.CreateFile("x", nullptr));
	EXPECT_FALSE(unopened.Contains("x"));
	EXPECT_EQ(nullptr, unopened.Path());
}

TEST_F(DirectoryTest, CreateDirectoryMakesEveryLevel)
{
	// The ".." takes back "b", so the folder is expected at a/c/d.
	std::string deep = fTemp / "a/b/../c/d";
	ASSERT_EQ(B_OK, create_directory(deep.c_str(), 0755));
	EXPECT_TRUE(BEntry((fTemp / "a/c/d").c_str()).IsDirectory());
	// Making a folder that is already there succeeds, so callers need not check first.
	EXPECT_EQ(B_OK, create_directory(deep.c_str(), 0755));
	EXPECT_EQ(B_NOT_A_DIRECTORY, create_directory((fTemp / "file/x").c_str(), 0755));
	EXPECT_EQ(B_BAD_VALUE, create_directory(nullptr, 0755));
}
