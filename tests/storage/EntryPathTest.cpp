// Entries and path strings: BEntry and BPath.

#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <Directory.h>
#include <Entry.h>
#include <Path.h>

#include "TempFolder.h"

// Folding works on the text alone: the paths need not exist. The leaf is joined before folding, so
// "/a/" with "../d" climbs out of the folder and gives "/d", while ".." at the root stays at the
// root. An empty leaf adds nothing.
TEST(PathTest, FoldsAndJoins)
{
	struct Case {
		const char* dir;
		const char* leaf;
		const char* expected;
	} cases[] = {
		{"/a/b", nullptr, "/a/b"},
		{"/a/b/", nullptr, "/a/b"},
		{"//a///b", nullptr, "/a/b"},
		{"/a/./b/.", nullptr, "/a/b"},
		{"/a/b/../c", nullptr, "/a/c"},
		{"/..", nullptr, "/"},
		{"/", nullptr, "/"},
		{"/a", "b", "/a/b"},
		{"/a", "b/c", "/a/b/c"},
		{"/a/", "../d", "/d"},
		{"/a", "", "/a"},
	};
	for (const Case& c : cases) {
		BPath path(c.dir, c.leaf);
		ASSERT_EQ(B_OK, path.InitCheck()) << c.dir;
		EXPECT_STREQ(c.expected, path.Path()) << c.dir << " + " << (c.leaf ? c.leaf : "");
	}
}

TEST(PathTest, RelativePathsStartAtTheCurrentFolder)
{
	char cwd[PATH_MAX];
	ASSERT_NE(nullptr, getcwd(cwd, sizeof(cwd)));
	BPath path("x/y");
	EXPECT_EQ(std::string(cwd) + "/x/y", path.Path());
}

TEST(PathTest, LeafParentAndAppend)
{
	BPath path("/settings/printers");
	EXPECT_STREQ("printers", path.Leaf());
	BPath parent;
	ASSERT_EQ(B_OK, path.GetParent(&parent));
	EXPECT_STREQ("/settings", parent.Path());
	// The object is its own output here, so GetParent must finish reading the path before it
	// stores the result.
	ASSERT_EQ(B_OK, parent.GetParent(&parent));
	EXPECT_STREQ("/", parent.Path());
	EXPECT_STREQ("", parent.Leaf());
	// The root has no parent, which ends a loop that climbs upwards.
	EXPECT_EQ(B_ENTRY_NOT_FOUND, parent.GetParent(&parent));

	ASSERT_EQ(B_OK, path.Append("My Printer"));
	EXPECT_STREQ("/settings/printers/My Printer", path.Path());
	ASSERT_EQ(B_OK, path.Append("a/b"));
	EXPECT_STREQ("b", path.Leaf());
	// An absolute leaf is refused and leaves the path as it was.
	EXPECT_EQ(B_BAD_VALUE, path.Append("/etc"));
	// Unlike a refused Append, a refused SetTo leaves the object unset.
	EXPECT_EQ(B_BAD_VALUE, path.SetTo("/x", "/etc"));
	EXPECT_EQ(B_BAD_VALUE, path.InitCheck());
}

TEST(PathTest, UnsetPathsAndComparison)
{
	BPath none;
	EXPECT_EQ(B_NO_INIT, none.InitCheck());
	EXPECT_EQ(nullptr, none.Path());
	EXPECT_EQ(nullptr, none.Leaf());
	EXPECT_EQ(B_NO_INIT, none.Append("x"));
	BPath parent;
	EXPECT_EQ(B_NO_INIT, none.GetParent(&parent));
	// A path set to null or to an empty string reports a bad value, apart from one that was never
	// set.
	EXPECT_EQ(B_BAD_VALUE, BPath((const char*)nullptr).InitCheck());
	EXPECT_EQ(B_BAD_VALUE, BPath("").InitCheck());

	BPath a("/x/y");
	BPath copy(a);
	EXPECT_TRUE(copy == a);
	EXPECT_TRUE(a == "/x/y");
	EXPECT_TRUE(BPath("/x/./y/") == a);
	EXPECT_TRUE(a != BPath("/x"));
	// Two unset paths are equal, and an unset one differs from any set one tested here.
	EXPECT_TRUE(none == BPath());
	EXPECT_TRUE(none != a);
	copy = none;
	EXPECT_EQ(nullptr, copy.Path());

	// With the slash this is one character more than B_PATH_NAME_LENGTH.
	std::string tooLong = "/" + std::string(B_PATH_NAME_LENGTH, 'x');
	EXPECT_EQ(B_NAME_TOO_LONG, BPath(tooLong.c_str()).InitCheck());
}

TEST(PathTest, NormalizingResolvesLinksOfParents)
{
	TempFolder temp;
	ASSERT_EQ(0, mkdir((temp / "real").c_str(), 0755));
	ASSERT_EQ(0, symlink("real", (temp / "link").c_str()));
	// The third argument asks for normalizing: the link in the folder part is resolved, though
	// "leaf" itself does not exist. Without it the text is kept, as plain shows. The folder must
	// exist for this, so "none/leaf" fails.
	BPath path((temp / "link").c_str(), "leaf", true);
	ASSERT_EQ(B_OK, path.InitCheck());
	EXPECT_EQ(temp / "real/leaf", path.Path());
	BPath plain((temp / "link").c_str(), "leaf");
	EXPECT_EQ(temp / "link/leaf", plain.Path());
	EXPECT_EQ(B_ENTRY_NOT_FOUND, BPath((temp / "none/leaf").c_str(), nullptr, true).InitCheck());
}

TEST(EntryTest, NamesThingsThatNeedNotExist)
{
	TempFolder temp;
	std::string filePath = temp.MakeFile("file");
	BEntry file(filePath.c_str());
	ASSERT_EQ(B_OK, file.InitCheck());
	EXPECT_TRUE(file.Exists());
	EXPECT_TRUE(file.IsFile());
	EXPECT_FALSE(file.IsDirectory());

	// An entry is a name in an existing folder, so it is valid before anything of that name is
	// there; only GetStat needs the thing itself.
	BEntry later((temp / "later").c_str());
	EXPECT_EQ(B_OK, later.InitCheck());
	EXPECT_FALSE(later.Exists());
	EXPECT_FALSE(later.IsFile());
	struct stat st;
	EXPECT_EQ(B_ENTRY_NOT_FOUND, later.GetStat(&st));

	// The folder around the name must exist.
	EXPECT_EQ(B_ENTRY_NOT_FOUND, BEntry((temp / "no/later").c_str()).InitCheck());
	EXPECT_EQ(B_NOT_A_DIRECTORY, BEntry((filePath + "/x").c_str()).InitCheck());
	EXPECT_EQ(B_BAD_VALUE, BEntry((const char*)nullptr).InitCheck());
}

TEST(EntryTest, NameStatPathAndParent)
{
	TempFolder temp;
	temp.MakeFile("file", "12345");
	BDirectory dir(temp.Path().c_str());
	BEntry entry(&dir, "file");
	char name[B_FILE_NAME_LENGTH];
	ASSERT_EQ(B_OK, entry.GetName(name));
	EXPECT_STREQ("file", name);
	struct stat st;
	ASSERT_EQ(B_OK, entry.GetStat(&st));
	EXPECT_EQ(5, st.st_size);
	BPath path;
	ASSERT_EQ(B_OK, entry.GetPath(&path));
	EXPECT_EQ(temp / "file", path.Path());
	BPath fromEntry(&entry);
	EXPECT_TRUE(fromEntry == path);

	BEntry parent;
	ASSERT_EQ(B_OK, entry.GetParent(&parent));
	EXPECT_TRUE(parent.IsDirectory());
	EXPECT_EQ(temp.Path(), parent.Path());
	BDirectory parentDir;
	ASSERT_EQ(B_OK, entry.GetParent(&parentDir));
	EXPECT_EQ(temp.Path(), parentDir.Path());
	BEntry root("/");
	// The refused call must leave parent as it was, since it is compared with up further down.
	EXPECT_EQ(B_ENTRY_NOT_FOUND, root.GetParent(&parent));

	// "." and ".." name the folders themselves.
	BEntry dot((temp / "sub/..").c_str());
	EXPECT_EQ(B_ENTRY_NOT_FOUND, dot.InitCheck());
	BEntry up((temp.Path() + "/.").c_str());
	EXPECT_EQ(temp.Path(), up.Path());
	EXPECT_TRUE(up == parent);
	EXPECT_TRUE(up != entry);

	BEntry unset;
	EXPECT_EQ(B_NO_INIT, unset.GetName(name));
	EXPECT_EQ(B_NO_INIT, unset.GetPath(&path));
	// The path held a value from before; the failed GetPath clears it.
	EXPECT_EQ(nullptr, path.Path());
	EXPECT_FALSE(unset.Exists());
}

TEST(EntryTest, FollowsLinkChainsOnlyWhenAsked)
{
	TempFolder temp;
	temp.MakeFile("target");
	ASSERT_EQ(0, symlink("target", (temp / "one").c_str()));
	// A chain of two: "two" points by absolute path to "one", which points by relative name to
	// "target". Following must go through both, resolving the relative step from the link's own
	// folder.
	ASSERT_EQ(0, symlink((temp / "one").c_str(), (temp / "two").c_str()));
	ASSERT_EQ(0, symlink("missing", (temp / "dangling").c_str()));
	// A link to itself never ends, which is reported as B_LINK_LIMIT below.
	ASSERT_EQ(0, symlink("loop", (temp / "loop").c_str()));
	ASSERT_EQ(0, mkdir((temp / "sub").c_str(), 0755));
	ASSERT_EQ(0, symlink("sub/..", (temp / "up").c_str()));

	BEntry link((temp / "two").c_str());
	EXPECT_TRUE(link.IsSymLink());
	BEntry followed((temp / "two").c_str(), true);
	EXPECT_TRUE(followed.IsFile());
	EXPECT_EQ(temp / "target", followed.Path());

	BEntry dangling((temp / "dangling").c_str(), true);
	// Following a link to nothing still gives a valid entry, one that names the missing target.
	ASSERT_EQ(B_OK, dangling.InitCheck());
	EXPECT_FALSE(dangling.Exists());
	EXPECT_EQ(temp / "missing", dangling.Path());
	EXPECT_EQ(B_LINK_LIMIT, BEntry((temp / "loop").c_str(), true).InitCheck());
	// The link's target ends in "..", so the result is the test folder itself and not an entry
	// called "..".
	EXPECT_EQ(temp.Path(), BEntry((temp / "up").c_str(), true).Path());
}

TEST(EntryTest, RemoveAndRename)
{
	TempFolder temp;
	temp.MakeFile("a");
	temp.MakeFile("b");
	ASSERT_EQ(0, mkdir((temp / "dir").c_str(), 0755));

	BEntry a((temp / "a").c_str());
	// Without the second argument an existing name is refused, and the entry keeps its old one.
	EXPECT_EQ(B_FILE_EXISTS, a.Rename("b"));
	EXPECT_EQ(temp / "a", a.Path());
	ASSERT_EQ(B_OK, a.Rename("c"));
	EXPECT_EQ(temp / "c", a.Path());
	EXPECT_TRUE(a.Exists());
	// Here "b" is replaced. The entry moves with the file, so the Remove below deletes it under
	// the name "b".
	ASSERT_EQ(B_OK, a.Rename("b", true));
	EXPECT_FALSE(BEntry((temp / "c").c_str()).Exists());

	ASSERT_EQ(B_OK, a.Remove());
	// Removing the file leaves the entry valid as a name, so a second Remove reports
	// B_ENTRY_NOT_FOUND and not an unset object.
	EXPECT_EQ(B_OK, a.InitCheck());
	EXPECT_FALSE(a.Exists());
	EXPECT_EQ(B_ENTRY_NOT_FOUND, a.Remove());
	BEntry dir((temp / "dir").c_str());
	ASSERT_EQ(B_OK, dir.Remove());
	EXPECT_FALSE(dir.Exists());
}
