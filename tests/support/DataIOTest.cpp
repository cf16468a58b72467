/*
 * Checks the offsets, counts and error codes of two in-memory streams: BMallocIO, which grows as
 * it is written, and BMemoryIO, which works in a buffer the caller supplies. Each test keeps one
 * stream throughout, so an expectation depends on the position and size that earlier calls left.
 * Reaching the end gives a short or zero count, while a refused call gives an error code.
 */
#include <DataIO.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

TEST(MallocIOTest, WritesGrowAndReadsStopAtEnd)
{
	BMallocIO io;
	io.SetBlockSize(4);
	EXPECT_EQ(io.Write("hello", 5), 5);
	EXPECT_EQ(io.Position(), 5);
	// Writing past the end fills the gap with zeroes.
	EXPECT_EQ(io.WriteAt(8, "!", 1), 1);
	ASSERT_EQ(io.BufferLength(), 9u);
	EXPECT_EQ(memcmp(io.Buffer(), "hello\0\0\0!", 9), 0);

	char buffer[16] = {};
	// Nine bytes less offset 3 leave 6, although 16 were asked for.
	EXPECT_EQ(io.ReadAt(3, buffer, sizeof(buffer)), 6);
	EXPECT_EQ(memcmp(buffer, "lo\0\0\0!", 6), 0);
	EXPECT_EQ(io.ReadAt(9, buffer, 1), 0);
	EXPECT_EQ(io.ReadAt(1000, buffer, 1), 0);
	EXPECT_EQ(io.ReadAt(-1, buffer, 1), B_BAD_VALUE);
	EXPECT_EQ(io.WriteAt(-1, "x", 1), B_BAD_VALUE);

	EXPECT_EQ(io.Seek(0, SEEK_SET), 0);
	EXPECT_EQ(io.Read(buffer, 2), 2);
	EXPECT_EQ(io.Position(), 2);
	off_t size = 0;
	EXPECT_EQ(io.GetSize(&size), B_OK);
	EXPECT_EQ(size, 9);
	EXPECT_EQ(io.Position(), 2);

	EXPECT_EQ(io.SetSize(3), B_OK);
	EXPECT_EQ(io.BufferLength(), 3u);
	EXPECT_EQ(io.SetSize(-1), B_BAD_VALUE);
}

TEST(MallocIOTest, SeekBounds)
{
	BMallocIO io;
	io.Write("abcdef", 6);
	struct Case {
		off_t offset;
		uint32 mode;
		off_t expected;
	};
	const Case cases[] = {
		{2, SEEK_SET, 2},
		{1, SEEK_CUR, 3},
		{-1, SEEK_END, 5},
		{10, SEEK_END, 16},
		{-1, SEEK_SET, B_BAD_VALUE},
		{-7, SEEK_END, B_BAD_VALUE},
		{0, 99, B_BAD_VALUE},
		{INT64_MAX, SEEK_END, B_BAD_VALUE},
	};
	for (const Case& c : cases) {
		// Each case starts again at position 2 of 6 bytes: {1, SEEK_CUR} gives 3 and {10,
		// SEEK_END} gives 16, since a seek may pass the end.
		io.Seek(0, SEEK_SET);
		io.Seek(2, SEEK_SET);
		EXPECT_EQ(io.Seek(c.offset, c.mode), c.expected) << c.offset << " mode " << c.mode;
	}
	// A refused seek leaves the position where it was.
	io.Seek(-1, SEEK_SET);
	EXPECT_EQ(io.Position(), 2);
}

TEST(MemoryIOTest, WritesStayInsideTheFixedBuffer)
{
	char storage[8];
	memset(storage, '.', sizeof(storage));
	BMemoryIO io(storage, sizeof(storage));
	EXPECT_EQ(io.WriteAt(6, "xyz", 3), 2);
	EXPECT_EQ(io.WriteAt(8, "x", 1), 0);
	EXPECT_EQ(io.WriteAt(100, "x", 1), 0);
	EXPECT_EQ(memcmp(storage, "......xy", 8), 0);

	EXPECT_EQ(io.Seek(6, SEEK_SET), 6);
	EXPECT_EQ(io.Write("abc", 3), 2);
	EXPECT_EQ(io.Position(), 8);
	char buffer[4] = {};
	EXPECT_EQ(io.Read(buffer, sizeof(buffer)), 0);

	EXPECT_EQ(io.SetSize(4), B_OK);
	EXPECT_EQ(io.ReadAt(2, buffer, sizeof(buffer)), 2);
	// Nine is more than the 8 bytes of storage; the refusal keeps the size at 4.
	EXPECT_EQ(io.SetSize(9), B_BAD_VALUE);
	off_t size = 0;
	EXPECT_EQ(io.GetSize(&size), B_OK);
	EXPECT_EQ(size, 4);
}

TEST(MemoryIOTest, ReadOnlyRefusesWrites)
{
	const char text[] = "const";
	BMemoryIO io(text, 5);
	char buffer[8] = {};
	EXPECT_EQ(io.Read(buffer, 3), 3);
	EXPECT_STREQ(buffer, "con");
	EXPECT_EQ(io.Read(buffer, 8), 2);
	EXPECT_EQ(io.Write("x", 1), B_NOT_ALLOWED);
	EXPECT_EQ(io.WriteAt(0, "x", 1), B_NOT_ALLOWED);
	EXPECT_EQ(io.SetSize(1), B_NOT_ALLOWED);
	EXPECT_STREQ(text, "const");
}
