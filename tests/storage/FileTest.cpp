// Open modes, reading, writing, seeking and sizes of BFile.

#include <gtest/gtest.h>

#include <string.h>
#include <sys/stat.h>

#include <string>

#include <Directory.h>
#include <Entry.h>
#include <File.h>
#include <TypeConstants.h>

#include "TempFolder.h"

namespace {

// Reads the whole file with ReadAt, so the caller's position does not move; the seek test depends
// on that. The file must be open for reading. A failure comes back as a marker text instead of an
// assertion, so the caller's comparison fails and shows which step went wrong.
std::string
Contents(BFile& file)
{
	off_t size = 0;
	if (file.GetSize(&size) != B_OK)
		return "<no size>";
	std::string text((size_t)size, '\0');
	// An empty file works too: &text[0] is then the terminator's address, 0 bytes are asked for,
	// and got 0 equals size 0, which gives "".
	ssize_t got = file.ReadAt(0, &text[0], text.size());
	return got == size ? text : "<short read>";
}

}

TEST(FileTest, OpenModes)
{
	struct Case {
		const char* label;
		bool exists;
		uint32 mode;
		status_t status;
		bool readable;
		bool writable;
		const char* contentsAfter; // null when the file must not exist
	} cases[] = {
		{"read existing", true, B_READ_ONLY, B_OK, true, false, "old"},
		{"read missing", false, B_READ_ONLY, B_ENTRY_NOT_FOUND, false, false, nullptr},
		{"write existing", true, B_WRITE_ONLY, B_OK, false, true, "old"},
		{"create missing", false, B_READ_WRITE | B_CREATE_FILE, B_OK, true, true, ""},
		{"create keeps", true, B_READ_WRITE | B_CREATE_FILE, B_OK, true, true, "old"},
		{"erase", true, B_READ_WRITE | B_ERASE_FILE, B_OK, true, true, ""},
		{"fail if exists", true, B_READ_WRITE | B_CREATE_FILE | B_FAIL_IF_EXISTS, B_FILE_EXISTS,
			false, false, "old"},
		{"fail if exists, new", false, B_READ_WRITE | B_CREATE_FILE | B_FAIL_IF_EXISTS, B_OK, true,
			true, ""},
		{"bad access mode", true, O_ACCMODE, B_BAD_VALUE, false, false, "old"},
	};
	for (const Case& c : cases) {
		// A new folder for each row, because the rows that need "f" to be missing would otherwise
		// find the file of the row before.
		TempFolder temp;
		// MakeFile writes "old" and returns the path, while temp / "f" only builds the path and
		// leaves nothing on disk.
		std::string path = c.exists ? temp.MakeFile("f", "old") : temp / "f";
		BFile file(path.c_str(), c.mode);
		EXPECT_EQ(c.status, file.InitCheck()) << c.label;
		EXPECT_EQ(c.readable, file.IsReadable()) << c.label;
		EXPECT_EQ(c.writable, file.IsWritable()) << c.label;
		// The contents are read through a second object because the first one may be write-only or
		// may have failed to open.
		BFile check(path.c_str(), B_READ_ONLY);
		// Only "read missing" takes this branch: a failed open for reading must not leave a new
		// file behind.
		if (c.contentsAfter == nullptr)
			EXPECT_EQ(B_ENTRY_NOT_FOUND, check.InitCheck()) << c.label;
		else
			EXPECT_EQ(c.contentsAfter, Contents(check)) << c.label;
	}
}

TEST(FileTest, AccessModeIsEnforced)
{
	TempFolder temp;
	std::string path = temp.MakeFile("f", "abc");
	char buffer[4];

	// This object stays open to the end of the test, where it must also see what the other two
	// wrote.
	BFile readOnly(path.c_str(), B_READ_ONLY);
	EXPECT_LT(readOnly.Write("x", 1), 0);
	EXPECT_LT(readOnly.WriteAt(0, "x", 1), 0);
	// The three refused changes must have no effect either; the "abcde" at the end would not come
	// out if one of them had touched "abc".
	EXPECT_LT(readOnly.SetSize(0), 0);

	BFile writeOnly(path.c_str(), B_WRITE_ONLY);
	EXPECT_LT(writeOnly.Read(buffer, sizeof(buffer)), 0);
	EXPECT_LT(writeOnly.ReadAt(0, buffer, sizeof(buffer)), 0);
	// Attributes do not depend on the access mode.
	EXPECT_EQ(1, writeOnly.WriteAttr("a", B_RAW_TYPE, 0, "z", 1));
	// The attribute holds 1 byte, so the result is 1 although the buffer has room for 4.
	EXPECT_EQ(1, readOnly.ReadAttr("a", B_RAW_TYPE, 0, buffer, sizeof(buffer)));

	// B_OPEN_AT_END puts the first write at offset 3, behind "abc"; from offset 0 the result would
	// be "dec".
	BFile appending(path.c_str(), B_WRITE_ONLY | B_OPEN_AT_END);
	EXPECT_EQ(2, appending.Write("de", 2));
	EXPECT_EQ("abcde", Contents(readOnly));
}

// One object is used throughout, so each expected number builds on the position left by the step
// before; inserting or moving a call changes those that follow.
TEST(FileTest, SeekInAllModesAndNeverBeforeStart)
{
	TempFolder temp;
	BFile file(temp.MakeFile("f", "0123456789").c_str(), B_READ_WRITE);
	ASSERT_EQ(B_OK, file.InitCheck());

	EXPECT_EQ(4, file.Seek(4, SEEK_SET));
	char c;
	ASSERT_EQ(1, file.Read(&c, 1));
	EXPECT_EQ('4', c);
	EXPECT_EQ(5, file.Position());
	// The read moved the position from 4 to 5, so 5 + 2 = 7, and the next step gives 7 - 4 = 3.
	EXPECT_EQ(7, file.Seek(2, SEEK_CUR));
	EXPECT_EQ(3, file.Seek(-4, SEEK_CUR));
	EXPECT_EQ(8, file.Seek(-2, SEEK_END));
	// The file has 10 bytes, so 10 + 4 = 14 lies past the end. That is allowed, and the seek alone
	// does not make the file longer.
	EXPECT_EQ(14, file.Seek(4, SEEK_END));

	// A failed seek is negative and leaves the position where it was.
	EXPECT_LT(file.Seek(-1, SEEK_SET), 0);
	// Both this and the next seek miss the start by one: 14 - 15 = -1 from the position and 10 -
	// 11 = -1 from the end.
	EXPECT_LT(file.Seek(-15, SEEK_CUR), 0);
	EXPECT_LT(file.Seek(-11, SEEK_END), 0);
	EXPECT_EQ(B_BAD_VALUE, file.Seek(0, 42));
	EXPECT_EQ(14, file.Position());

	// Reading at the end gives 0; writing past it leaves a hole of zeros.
	EXPECT_EQ(0, file.Read(&c, 1));
	// The write lands at offset 14, so bytes 10 to 13 become the hole and both size and position
	// end up at 15.
	EXPECT_EQ(1, file.Write("!", 1));
	// The length is given because the text holds NULs; without it the string would stop after "9".
	EXPECT_EQ(std::string("0123456789\0\0\0\0!", 15), Contents(file));
	// ReadAt and WriteAt leave the position alone.
	EXPECT_EQ(2, file.WriteAt(0, "ab", 2));
	EXPECT_EQ(15, file.Position());
}

TEST(FileTest, SetSizeGrowsAndShrinks)
{
	TempFolder temp;
	BFile file(temp.MakeFile("f", "hello").c_str(), B_READ_WRITE);
	// Starts at -1 so that a GetSize that returned B_OK without storing a size would be noticed.
	off_t size = -1;
	ASSERT_EQ(B_OK, file.GetSize(&size));
	EXPECT_EQ(5, size);
	ASSERT_EQ(B_OK, file.SetSize(2));
	EXPECT_EQ("he", Contents(file));
	// Growing again must bring zeros, not the "ll" that stood there before the file was cut to 2
	// bytes.
	ASSERT_EQ(B_OK, file.SetSize(4));
	EXPECT_EQ(std::string("he\0\0", 4), Contents(file));
	EXPECT_EQ(B_BAD_VALUE, file.SetSize(-1));
	EXPECT_EQ(B_BAD_VALUE, file.GetSize(nullptr));
}

TEST(FileTest, OtherWaysToNameTheFile)
{
	TempFolder temp;
	temp.MakeFile("f", "x");
	BDirectory dir(temp.Path().c_str());
	BFile inDir(&dir, "f", B_READ_ONLY);
	EXPECT_EQ(B_OK, inDir.InitCheck());
	BEntry entry((temp / "f").c_str());
	BFile fromEntry(&entry, B_READ_ONLY);
	EXPECT_EQ("x", Contents(fromEntry));

	// Opening a folder by its path is an error even for reading only.
	BFile folder(temp.Path().c_str(), B_READ_ONLY);
	EXPECT_EQ(B_IS_A_DIRECTORY, folder.InitCheck());
	// The cast picks the BEntry constructor, since a bare nullptr would fit the path constructor
	// as well.
	BFile noEntry((const BEntry*)nullptr, B_READ_ONLY);
	EXPECT_EQ(B_BAD_VALUE, noEntry.InitCheck());
}

TEST(FileTest, UnopenedFileFailsEveryCall)
{
	BFile file;
	char buffer[4];
	off_t size;
	// InitCheck tells why there is no file, while the calls below answer with the one general
	// B_FILE_ERROR.
	EXPECT_EQ(B_NO_INIT, file.InitCheck());
	EXPECT_EQ(B_FILE_ERROR, file.Read(buffer, 4));
	EXPECT_EQ(B_FILE_ERROR, file.Write(buffer, 4));
	EXPECT_EQ(B_FILE_ERROR, file.ReadAt(0, buffer, 4));
	EXPECT_EQ(B_FILE_ERROR, file.WriteAt(0, buffer, 4));
	EXPECT_EQ(B_FILE_ERROR, file.Seek(0, SEEK_SET));
	EXPECT_EQ(B_FILE_ERROR, file.Position());
	EXPECT_EQ(B_FILE_ERROR, file.GetSize(&size));
	EXPECT_EQ(B_FILE_ERROR, file.SetSize(0));
	EXPECT_FALSE(file.IsReadable());
	EXPECT_FALSE(file.IsWritable());
}
