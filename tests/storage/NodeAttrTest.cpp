// Typed attributes, attribute listing and locking of BNode.

#include <gtest/gtest.h>

#include <string.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <set>
#include <string>
#include <vector>

#include <Directory.h>
#include <Entry.h>
#include <File.h>
#include <Node.h>
#include <TypeConstants.h>

#include "TempFolder.h"

namespace {

// Collects names from the node's current listing position until the first result other than B_OK,
// and does not rewind. A second listing of the same node therefore needs RewindAttrs first. The
// set makes the comparison independent of the order in which names arrive.
std::set<std::string>
ListAttrs(BNode& node)
{
	std::set<std::string> names;
	char name[B_ATTR_NAME_LENGTH];
	while (node.GetNextAttrName(name) == B_OK)
		names.insert(name);
	return names;
}

}

// Runs each attribute test on a file and on a folder: printer records live
// on folders, spool status on files.
class NodeAttrTest : public ::testing::TestWithParam<bool> {
protected:
	// The parameter picks the kind of node: true makes a folder, false a file. A failed ASSERT
	// here keeps the test body from running with a node that did not open.
	void SetUp() override
	{
		ASSERT_FALSE(fTemp.Path().empty());
		if (GetParam()) {
			fNodePath = fTemp / "node";
			ASSERT_EQ(0, mkdir(fNodePath.c_str(), 0755));
		} else {
			fNodePath = fTemp.MakeFile("node");
		}
		ASSERT_EQ(B_OK, fNode.SetTo(fNodePath.c_str()));
	}

	TempFolder fTemp;
	std::string fNodePath;
	BNode fNode;
};

TEST_P(NodeAttrTest, TypedValuesRoundTripAndReportTheirInfo)
{
	const char* text = "Tanager T7";
	int32 unit = 1;
	// Needs more than 32 bits, so a value cut to an int32 on the way would not compare equal.
	int64 memory = 0x123456789LL;
	struct Case {
		const char* name;
		type_code type;
		const void* data;
		size_t size;
	} cases[] = {
		{"qvor:add-on_path", B_STRING_TYPE, text, strlen(text) + 1},
		{"unit_name", B_INT32_TYPE, &unit, sizeof(unit)},
		{"memory", B_INT64_TYPE, &memory, sizeof(memory)},
		{"empty", B_RAW_TYPE, nullptr, 0},
	};
	// The text is stored with its terminator, 10 + 1 = 11 bytes. The "empty" row passes null data
	// with size 0, which is a valid write that returns 0.
	for (const Case& c : cases)
		ASSERT_EQ((ssize_t)c.size, fNode.WriteAttr(c.name, c.type, 0, c.data, c.size)) << c.name;

	// A second node on the same path sees what the first one wrote.
	BNode reader(fNodePath.c_str());
	// A loop of its own, so that the values are read after the last write and one attribute
	// overwriting another would show.
	for (const Case& c : cases) {
		attr_info info;
		ASSERT_EQ(B_OK, reader.GetAttrInfo(c.name, &info)) << c.name;
		EXPECT_EQ(c.type, info.type) << c.name;
		EXPECT_EQ((off_t)c.size, info.size) << c.name;
		// The buffer is 8 bytes larger than the value, so the result must come from the stored
		// size and not from the size of the buffer.
		std::vector<char> buffer(c.size + 8, 'x');
		ASSERT_EQ((ssize_t)c.size, reader.ReadAttr(c.name, c.type, 0, buffer.data(), buffer.size()))
			<< c.name;
		// The empty row has a null data pointer, which must not be passed to memcmp even for 0
		// bytes.
		if (c.size > 0) {
			EXPECT_EQ(0, memcmp(c.data, buffer.data(), c.size)) << c.name;
		}
	}

	// The stored form is the little-endian type code, then the bytes.
	uint8 raw[8];
	// Asks the system directly, past BNode: the name gains the prefix "user.", and the 8 bytes are
	// 4 for the type and 4 for the value.
	ASSERT_EQ(8, getxattr(fNodePath.c_str(), "user.unit_name", raw, sizeof(raw)));
	// B_INT32_TYPE is 'LONG', whose lowest byte comes first and so reads G, N, O, L; the value 1
	// follows as 1, 0, 0, 0.
	const uint8 expected[] = {'G', 'N', 'O', 'L', 1, 0, 0, 0};
	EXPECT_EQ(0, memcmp(expected, raw, sizeof(raw)));
}

TEST_P(NodeAttrTest, ListingShowsOnlyOurAttributesAndFollowsRemoval)
{
	// An attribute outside our namespace must not show up.
	if (setxattr(fNodePath.c_str(), "trusted.other", "x", 1, 0) != 0)
		errno = 0;
	int32 value = 7;
	for (const char* name : {"a", "Printer Name", "_spool/Status"})
		ASSERT_EQ(4, fNode.WriteAttr(name, B_INT32_TYPE, 0, &value, sizeof(value)));

	// The extra parentheses keep the macro from taking the commas in the braces as separators
	// between its arguments.
	EXPECT_EQ((std::set<std::string>{"a", "Printer Name", "_spool/Status"}), ListAttrs(fNode));
	char name[B_ATTR_NAME_LENGTH];
	// The listing stays at its end after ListAttrs has used it up; it does not start again by
	// itself.
	EXPECT_EQ(B_ENTRY_NOT_FOUND, fNode.GetNextAttrName(name));

	ASSERT_EQ(B_OK, fNode.RemoveAttr("_spool/Status"));
	EXPECT_EQ(B_ENTRY_NOT_FOUND, fNode.RemoveAttr("_spool/Status"));
	attr_info info;
	EXPECT_EQ(B_ENTRY_NOT_FOUND, fNode.GetAttrInfo("_spool/Status", &info));
	// Without this the next listing would go on from the end and come back empty.
	ASSERT_EQ(B_OK, fNode.RewindAttrs());
	EXPECT_EQ((std::set<std::string>{"a", "Printer Name"}), ListAttrs(fNode));
}

TEST_P(NodeAttrTest, ReadsAreBoundedByBufferAndOffset)
{
	// 300 bytes are more than one 256-byte read can return, so reading them takes a second call
	// with an offset.
	std::vector<uint8> data(300);
	for (size_t i = 0; i < data.size(); i++)
		data[i] = (uint8)i;
	ASSERT_EQ(300, fNode.WriteAttr("big", B_RAW_TYPE, 0, data.data(), data.size()));

	// The 16 spare bytes hold 0xee, so a read that goes past the 256 bytes it was given changes
	// buffer[256].
	std::vector<uint8> buffer(256 + 16, 0xee);
	ASSERT_EQ(256, fNode.ReadAttr("big", B_RAW_TYPE, 0, buffer.data(), 256));
	EXPECT_EQ(0, memcmp(data.data(), buffer.data(), 256));
	EXPECT_EQ(0xee, buffer[256]) << "wrote past the given size";

	// From offset 256 there are 300 - 256 = 44 bytes left, fewer than were asked for.
	ASSERT_EQ(44, fNode.ReadAttr("big", B_RAW_TYPE, 256, buffer.data(), 256));
	EXPECT_EQ(0, memcmp(data.data() + 256, buffer.data(), 44));
	// An offset at the end or far past it is simply the end of the data and gives 0; a negative
	// offset is an error.
	EXPECT_EQ(0, fNode.ReadAttr("big", B_RAW_TYPE, 300, buffer.data(), 16));
	EXPECT_EQ(0, fNode.ReadAttr("big", B_RAW_TYPE, 1 << 30, buffer.data(), 16));
	EXPECT_EQ(B_BAD_VALUE, fNode.ReadAttr("big", B_RAW_TYPE, -1, buffer.data(), 16));

	// The type asked for does not filter the read.
	EXPECT_EQ(16, fNode.ReadAttr("big", B_STRING_TYPE, 0, buffer.data(), 16));
}

TEST_P(NodeAttrTest, WriteAtZeroReplacesAndFurtherOnKeepsTheRest)
{
	ASSERT_EQ(8, fNode.WriteAttr("s", B_STRING_TYPE, 0, "abcdefgh", 8));
	// A write at offset 0 drops the old value, so 3 bytes remain and not "xyzdefgh".
	ASSERT_EQ(3, fNode.WriteAttr("s", B_STRING_TYPE, 0, "xyz", 3));
	attr_info info;
	ASSERT_EQ(B_OK, fNode.GetAttrInfo("s", &info));
	EXPECT_EQ(3, info.size);

	// Offset 1 keeps the "x" and turns "xyz" into "xQR". The next write starts at 5, two bytes
	// past the end, so bytes 3 and 4 are filled with zeros and the size becomes 5 + 2 = 7.
	ASSERT_EQ(2, fNode.WriteAttr("s", B_RAW_TYPE, 1, "QR", 2));
	ASSERT_EQ(2, fNode.WriteAttr("s", B_RAW_TYPE, 5, "ST", 2));
	char buffer[16];
	ASSERT_EQ(7, fNode.ReadAttr("s", B_RAW_TYPE, 0, buffer, sizeof(buffer)));
	EXPECT_EQ(0, memcmp("xQR\0\0ST", buffer, 7));
	ASSERT_EQ(B_OK, fNode.GetAttrInfo("s", &info));
	// The type follows the latest write, although the first byte still dates from the write as
	// B_STRING_TYPE.
	EXPECT_EQ(B_RAW_TYPE, info.type);

	// Out of reach of any attribute: refused before anything is allocated.
	EXPECT_EQ(B_BAD_VALUE, fNode.WriteAttr("s", B_RAW_TYPE, (off_t)1 << 40, "x", 1));
	EXPECT_EQ(B_BAD_VALUE, fNode.WriteAttr("s", B_RAW_TYPE, -1, "x", 1));
	// The refused writes must leave the 7 bytes as they were.
	ASSERT_EQ(7, fNode.ReadAttr("s", B_RAW_TYPE, 0, buffer, sizeof(buffer)));
}

TEST_P(NodeAttrTest, BadNamesAndDamagedValuesAreErrors)
{
	char buffer[8];
	// As long as a whole name buffer, which leaves no room for the terminator.
	std::string longName(B_ATTR_NAME_LENGTH, 'n');
	struct Case {
		const char* name;
		status_t expected;
	} cases[] = {
		{nullptr, B_BAD_VALUE},
		{"", B_BAD_VALUE},
		{longName.c_str(), B_NAME_TOO_LONG},
	};
	// Writing, reading and removing must agree on the error for the same bad name.
	for (const Case& c : cases) {
		EXPECT_EQ(c.expected, fNode.WriteAttr(c.name, B_RAW_TYPE, 0, "x", 1));
		EXPECT_EQ(c.expected, fNode.ReadAttr(c.name, B_RAW_TYPE, 0, buffer, sizeof(buffer)));
		EXPECT_EQ(c.expected, fNode.RemoveAttr(c.name));
	}
	EXPECT_EQ(B_ENTRY_NOT_FOUND, fNode.ReadAttr("missing", B_RAW_TYPE, 0, buffer, 8));

	// A value too short to hold a type code was not written by us.
	ASSERT_EQ(0, setxattr(fNodePath.c_str(), "user.short", "ab", 2, 0));
	attr_info info;
	EXPECT_EQ(B_BAD_DATA, fNode.GetAttrInfo("short", &info));
	EXPECT_EQ(B_BAD_DATA, fNode.ReadAttr("short", B_RAW_TYPE, 0, buffer, sizeof(buffer)));
	// A write at offset 2 has to keep the bytes before it, so it runs into the damaged value as
	// well.
	EXPECT_EQ(B_BAD_DATA, fNode.WriteAttr("short", B_RAW_TYPE, 2, "x", 1));
}

TEST_P(NodeAttrTest, LockIsExclusiveAcrossNodes)
{
	// A second node with its own opening of the same path, so the lock has to work between nodes
	// and not just inside one object.
	BNode other(fNodePath.c_str());
	EXPECT_EQ(B_BAD_VALUE, fNode.Unlock());
	ASSERT_EQ(B_OK, fNode.Lock());
	// Locks do not nest: the holder is refused in the same way as another node, and one Unlock is
	// enough to release.
	EXPECT_EQ(B_BUSY, fNode.Lock());
	EXPECT_EQ(B_BUSY, other.Lock());
	EXPECT_EQ(B_OK, fNode.Sync());
	ASSERT_EQ(B_OK, fNode.Unlock());
	EXPECT_EQ(B_BAD_VALUE, fNode.Unlock());
	EXPECT_EQ(B_OK, other.Lock());
	// Closing a node drops its lock.
	other.Unset();
	EXPECT_EQ(B_OK, fNode.Lock());
}

INSTANTIATE_TEST_SUITE_P(
	FileAndFolder, NodeAttrTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
		// The returned text becomes the end of the test's name, so a failure tells whether it came
		// from the file or the folder.
		return std::string(info.param ? "Folder" : "File");
	});

TEST(NodeTest, NodeNeverOpenedFailsEveryCall)
{
	TempFolder temp;
	BNode unopened;
	BNode missing((temp / "nothing").c_str());
	// The cast selects the constructor that takes a path.
	BNode nullPath((const char*)nullptr);
	EXPECT_EQ(B_NO_INIT, unopened.InitCheck());
	EXPECT_EQ(B_ENTRY_NOT_FOUND, missing.InitCheck());
	EXPECT_EQ(B_BAD_VALUE, nullPath.InitCheck());
	// Three ways to end up without a node. InitCheck keeps the different reasons, but the calls
	// below fail alike.
	for (BNode* node : {&unopened, &missing, &nullPath}) {
		char buffer[B_ATTR_NAME_LENGTH];
		attr_info info;
		EXPECT_EQ(B_FILE_ERROR, node->ReadAttr("a", B_RAW_TYPE, 0, buffer, 8));
		EXPECT_EQ(B_FILE_ERROR, node->WriteAttr("a", B_RAW_TYPE, 0, buffer, 8));
		EXPECT_EQ(B_FILE_ERROR, node->RemoveAttr("a"));
		EXPECT_EQ(B_FILE_ERROR, node->GetAttrInfo("a", &info));
		EXPECT_EQ(B_FILE_ERROR, node->GetNextAttrName(buffer));
		EXPECT_EQ(B_FILE_ERROR, node->RewindAttrs());
		EXPECT_EQ(B_FILE_ERROR, node->Lock());
		// B_FILE_ERROR here, while an open node that holds no lock answers B_BAD_VALUE.
		EXPECT_EQ(B_FILE_ERROR, node->Unlock());
		EXPECT_EQ(B_FILE_ERROR, node->Sync());
	}
}

TEST(NodeTest, EntryThatDoesNotExistGivesNoNode)
{
	TempFolder temp;
	BEntry entry((temp / "later").c_str());
	// An entry may name something that is not there yet and still be valid; a node needs the thing
	// itself.
	ASSERT_EQ(B_OK, entry.InitCheck());
	BNode node(&entry);
	EXPECT_EQ(B_ENTRY_NOT_FOUND, node.InitCheck());
	BNode none((const BEntry*)nullptr);
	EXPECT_EQ(B_BAD_VALUE, none.InitCheck());
}

TEST(NodeTest, FileSystemWithoutAttributesSaysSo)
{
	// procfs keeps no user attributes; a node there must report that rather
	// than pretend the write worked.
	BNode node("/proc/self/status");
	if (node.InitCheck() != B_OK)
		GTEST_SKIP() << "no /proc here";
	// Tries the system call first and goes on only when it fails with ENOTSUP. errno is looked at
	// only after a failed call, because a successful one does not set it.
	if (setxattr("/proc/self/status", "user.x", "1", 1, 0) == 0 || errno != ENOTSUP)
		GTEST_SKIP() << "this /proc takes attributes";
	int32 value = 1;
	EXPECT_EQ(B_UNSUPPORTED_ATTRIBUTES, node.WriteAttr("a", B_INT32_TYPE, 0, &value, 4));
	char buffer[8];
	EXPECT_EQ(B_UNSUPPORTED_ATTRIBUTES, node.ReadAttr("a", B_INT32_TYPE, 0, buffer, 8));
}
