/*
 * Builds one message with many field types, checks it value by value, and writes flattened
 * messages by hand. RichMessage and ExpectRichValues are a pair: a value changed in one has to
 * change in the other. FlattenToBytes uses the message's own Flatten, while WireWriter appends the
 * layout piece by piece, so that sizes and counts can disagree with the content. Its calls chain
 * in the order of the layout: Header, then FieldStart and its values for each field, and Total
 * last.
 */
#include "TestMessages.h"

#include <string.h>

#include <gtest/gtest.h>

#include <Point.h>
#include <Rect.h>

BMessage
RichMessage()
{
	BMessage inner('innr');
	inner.AddString("leaf", "deep");
	BMessage middle('midl');
	middle.AddInt32("level", 2);
	middle.AddMessage("inner", &inner);

	BMessage message('rich');
	message.AddBool("bool", true);
	message.AddBool("bool", false);
	message.AddInt8("int8", -8);
	message.AddInt16("int16", -1600);
	message.AddInt32("int32", -320000);
	message.AddInt32("int32", 7);
	// Its low 32 bits are all zero, so a value cut to 32 bits would read back as 0.
	message.AddInt64("int64", -((int64)1 << 40));
	message.AddUInt8("uint8", 200);
	message.AddUInt16("uint16", 60000);
	message.AddUInt32("uint32", 4000000000u);
	message.AddUInt64("uint64", (uint64)1 << 63);
	message.AddFloat("float", 1.5f);
	message.AddDouble("double", -2.25);
	message.AddString("string", "first");
	message.AddString("string", "");
	message.AddRect("rect", BRect(1, 2, 30, 40));
	message.AddPoint("point", BPoint(-3.5f, 4));
	// Stored as a bare address. ExpectRichValues asks only whether the field exists and never
	// follows it.
	message.AddPointer("pointer", &message);
	message.AddMessage("message", &middle);
	message.AddMessage("message", &inner);
	const uint8 raw[] = {0, 1, 2, 0xff};
	// The last argument says the values are not of fixed size, which lets 4 bytes and 1 byte share
	// a name.
	message.AddData("raw", B_RAW_TYPE, raw, sizeof(raw), false);
	message.AddData("raw", B_RAW_TYPE, raw, 1, false);
	return message;
}


std::vector<char>
FlattenToBytes(const BMessage& message)
{
	std::vector<char> bytes(message.FlattenedSize());
	// A failed Flatten gives an empty vector instead of half-written bytes.
	if (message.Flatten(bytes.data(), (ssize_t)bytes.size()) != B_OK)
		bytes.clear();
	return bytes;
}


// Writes the lowest byte first on any machine: 0x01020304 becomes 04 03 02 01.
WireWriter&
WireWriter::U32(uint32 value)
{
	for (int i = 0; i < 4; i++)
		fBytes.push_back((char)(value >> (8 * i)));
	return *this;
}


WireWriter&
WireWriter::Bytes(const void* data, size_t size)
{
	const char* bytes = (const char*)data;
	fBytes.insert(fBytes.end(), bytes, bytes + size);
	return *this;
}


WireWriter&
WireWriter::Header(uint32 what, uint32 fieldCount)
{
	// Five words make 20 bytes. The third, at offset 8, stays 0 until Total fills it in.
	return U32('ZMsg').U32(1).U32(0).U32(what).U32(fieldCount);
}


WireWriter&
WireWriter::FieldStart(const char* name, uint32 type, uint32 flags, uint32 count)
{
	// The length counts the NUL, so "raw" is written as 4 followed by 4 bytes.
	U32((uint32)strlen(name) + 1).Bytes(name, strlen(name) + 1);
	return U32(type).U32(flags).U32(count);
}


WireWriter&
WireWriter::Value(const void* data, uint32 size)
{
	return U32(size).Bytes(data, size);
}


// Overwrites bytes 8 to 11, so Header must have been the first call. The size includes the header
// itself. The result is a copy, so writing can go on and Total be called again.
std::vector<char>
WireWriter::Total()
{
	uint32 size = (uint32)fBytes.size();
	for (int i = 0; i < 4; i++)
		fBytes[8 + i] = (char)(size >> (8 * i));
	return fBytes;
}


// Checks every value RichMessage() holds, so that the same check serves
// a fresh message, a copy and a message read back from its flattened form.
void
ExpectRichValues(const BMessage& message)
{
	EXPECT_EQ(message.what, (uint32)'rich');
	bool b = false;
	EXPECT_EQ(message.FindBool("bool", 0, &b), B_OK);
	EXPECT_TRUE(b);
	EXPECT_EQ(message.FindBool("bool", 1, &b), B_OK);
	EXPECT_FALSE(b);
	EXPECT_EQ(message.GetInt8("int8", 0), -8);
	EXPECT_EQ(message.GetInt16("int16", 0), -1600);
	EXPECT_EQ(message.GetInt32("int32", 0, 0), -320000);
	EXPECT_EQ(message.GetInt32("int32", 1, 0), 7);
	EXPECT_EQ(message.GetInt64("int64", 0), -((int64)1 << 40));
	EXPECT_EQ(message.GetUInt8("uint8", 0), 200);
	EXPECT_EQ(message.GetUInt16("uint16", 0), 60000);
	EXPECT_EQ(message.GetUInt32("uint32", 0), 4000000000u);
	EXPECT_EQ(message.GetUInt64("uint64", 0), (uint64)1 << 63);
	EXPECT_EQ(message.GetFloat("float", 0), 1.5f);
	EXPECT_EQ(message.GetDouble("double", 0), -2.25);
	EXPECT_STREQ(message.GetString("string", 0, nullptr), "first");
	EXPECT_STREQ(message.GetString("string", 1, nullptr), "");
	EXPECT_EQ(message.GetRect("rect", BRect()), BRect(1, 2, 30, 40));
	EXPECT_EQ(message.GetPoint("point", BPoint()), BPoint(-3.5f, 4));
	EXPECT_TRUE(message.HasPointer("pointer"));

	BMessage middle, inner;
	// ASSERT leaves only this function, because the checks below need the result; the calling test
	// carries on.
	ASSERT_EQ(message.FindMessage("message", 0, &middle), B_OK);
	EXPECT_EQ(middle.what, (uint32)'midl');
	EXPECT_EQ(middle.GetInt32("level", 0), 2);
	ASSERT_EQ(middle.FindMessage("inner", &inner), B_OK);
	EXPECT_STREQ(inner.GetString("leaf"), "deep");
	ASSERT_EQ(message.FindMessage("message", 1, &inner), B_OK);
	EXPECT_EQ(inner.what, (uint32)'innr');

	const void* data;
	ssize_t size;
	ASSERT_EQ(message.FindData("raw", B_RAW_TYPE, 0, &data, &size), B_OK);
	ASSERT_EQ(size, 4);
	EXPECT_EQ(memcmp(data, "\0\1\2\xff", 4), 0);
	ASSERT_EQ(message.FindData("raw", B_RAW_TYPE, 1, &data, &size), B_OK);
	EXPECT_EQ(size, 1);
}
