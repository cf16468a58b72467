// The flattened form: round trips through buffers and streams.

#include <stdio.h>
#include <string.h>

#include <gtest/gtest.h>

#include <DataIO.h>
#include <Message.h>

#include "TestMessages.h"

TEST(MessageFlatten, BufferRoundTripKeepsEveryValue)
{
	BMessage source = RichMessage();
	std::vector<char> bytes = FlattenToBytes(source);
	ASSERT_FALSE(bytes.empty());
	// FlattenedSize must be exact, because callers size their buffers by it.
	EXPECT_EQ((ssize_t)bytes.size(), source.FlattenedSize());

	BMessage read;
	ASSERT_EQ(read.Unflatten(bytes.data(), (ssize_t)bytes.size()), B_OK);
	ExpectRichValues(read);
	// Reading back and writing again gives the same bytes.
	EXPECT_EQ(FlattenToBytes(read), bytes);

	// The unsized form takes its size from the header.
	BMessage unsized;
	ASSERT_EQ(unsized.Unflatten(bytes.data()), B_OK);
	EXPECT_EQ(FlattenToBytes(unsized), bytes);
}


TEST(MessageFlatten, EmptyMessageAndTooSmallBuffer)
{
	BMessage empty('empt');
	// A message without fields still flattens to a header, which carries its what code.
	std::vector<char> bytes = FlattenToBytes(empty);
	BMessage read;
	ASSERT_EQ(read.Unflatten(bytes.data(), (ssize_t)bytes.size()), B_OK);
	EXPECT_EQ(read.what, (uint32)'empt');
	EXPECT_TRUE(read.IsEmpty());

	BMessage rich = RichMessage();
	// One byte too few must be refused outright, not filled as far as it goes.
	std::vector<char> small(rich.FlattenedSize() - 1);
	EXPECT_EQ(rich.Flatten(small.data(), (ssize_t)small.size()), B_BAD_VALUE);
	EXPECT_EQ(rich.Flatten((char*)nullptr, 100), B_BAD_VALUE);
}


TEST(MessageFlatten, StreamHoldsMessagesBackToBack)
{
	BMessage first = RichMessage();
	BMessage second('2nd!');
	second.AddString("name", "second");
	BMallocIO stream;
	ssize_t firstSize = 0;
	ASSERT_EQ(first.Flatten(&stream, &firstSize), B_OK);
	EXPECT_EQ(firstSize, first.FlattenedSize());
	ASSERT_EQ(second.Flatten(&stream), B_OK);
	// With its NUL this is six bytes, fewer than the 20 of a message header.
	const char trailer[] = "after";
	stream.Write(trailer, sizeof(trailer));

	stream.Seek(0, SEEK_SET);
	BMessage read;
	ASSERT_EQ(read.Unflatten(&stream), B_OK);
	ExpectRichValues(read);
	// Reading must stop exactly at the end of the first message; one byte more and the second
	// would lose its start.
	EXPECT_EQ(stream.Position(), firstSize);
	ASSERT_EQ(read.Unflatten(&stream), B_OK);
	EXPECT_EQ(read.what, (uint32)'2nd!');
	EXPECT_STREQ(read.GetString("name"), "second");
	// The object still held the 17 names of the first message, so a count of one shows that
	// Unflatten replaces the old fields instead of adding to them.
	EXPECT_EQ(read.CountNames(), 1);
	EXPECT_EQ(stream.Position(), firstSize + second.FlattenedSize());

	// The next bytes are no message; the stream ends before another.
	EXPECT_EQ(read.Unflatten(&stream), B_BAD_DATA);
	// A failed read clears the message too, so nothing of 'second' survives.
	EXPECT_TRUE(read.IsEmpty());
	EXPECT_EQ(read.what, 0u);
}


TEST(MessageFlatten, ReadOnlyMemoryStream)
{
	std::vector<char> bytes = FlattenToBytes(RichMessage());
	BMemoryIO stream((const void*)bytes.data(), bytes.size());
	BMessage read;
	ASSERT_EQ(read.Unflatten(&stream), B_OK);
	ExpectRichValues(read);
	// The stream is used up; having no bytes left is an error, not an empty message.
	EXPECT_EQ(read.Unflatten(&stream), B_BAD_DATA);
}
