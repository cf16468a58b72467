/*
 * Checks that the writer and reader agree on one byte layout and keep to their limits. The writer
 * is run over a growing vector and over a fixed span, and the reader then takes the same bytes in
 * the order they were written.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"

// Both ways of writing give the same bytes, least significant first, and
// read back as written.
TEST(LittleEndianTest, ValuesRoundTripInEitherBuffer)
{
	// In order: 0x01020304, -2 as 0xfffffffe, the 64-bit value, and 1.5f as 0x3fc00000; 4 + 4 + 8
	// + 4 bytes make 20.
	const std::vector<uint8> expected = {0x04, 0x03, 0x02, 0x01, 0xfe, 0xff, 0xff, 0xff, 0x08, 0x07,
		0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0xc0, 0x3f};
	std::vector<uint8> appended;
	LittleEndianWriter grow(appended);
	uint8 span[20] = {};
	LittleEndianWriter fixed(span, sizeof(span));
	for (LittleEndianWriter* out : {&grow, &fixed}) {
		out->WriteUInt32(0x01020304);
		out->WriteInt32(-2);
		out->WriteUInt64(0x0102030405060708ull);
		out->WriteFloat(1.5f);
		EXPECT_FALSE(out->Overflowed());
		EXPECT_EQ(out->Size(), expected.size());
	}
	EXPECT_EQ(appended, expected);
	EXPECT_EQ(std::vector<uint8>(span, span + sizeof(span)), expected);

	LittleEndianReader in(expected.data(), expected.size());
	uint32 u32 = 0;
	int32 i32 = 0;
	uint64 u64 = 0;
	float f = 0;
	EXPECT_TRUE(in.ReadUInt32(u32) && in.ReadInt32(i32) && in.ReadUInt64(u64) && in.ReadFloat(f));
	EXPECT_EQ(u32, 0x01020304u);
	EXPECT_EQ(i32, -2);
	EXPECT_EQ(u64, 0x0102030405060708ull);
	EXPECT_EQ(f, 1.5f);
	EXPECT_EQ(in.Left(), 0u);
	EXPECT_FALSE(in.ReadUInt32(u32));
}

// A value that does not fit is dropped with everything after it; a reader
// never reads or allocates past the bytes it holds.
TEST(LittleEndianTest, LimitsAreKeptBothWays)
{
	std::vector<uint8> buffer;
	LittleEndianWriter grow(buffer, 6);
	grow.WriteUInt32(1);
	grow.WriteUInt32(2);
	// One byte would still fit after the first four, but it is dropped because the overflow before
	// it sticks.
	grow.WriteBytes("x", 1);
	EXPECT_TRUE(grow.Overflowed());
	EXPECT_EQ(buffer.size(), 4u);

	uint8 span[6] = {};
	LittleEndianWriter fixed(span, sizeof(span));
	fixed.WriteUInt32(0xffffffff);
	fixed.WriteUInt32(0xffffffff);
	EXPECT_TRUE(fixed.Overflowed());
	// The second value needs bytes 4 to 7 of 6, and no part of it is written.
	EXPECT_EQ(span[4], 0);

	std::vector<uint8> patched(12, 0);
	LittleEndianWriter patch(patched);
	patch.PatchUInt64(4, 0x0807060504030201ull);
	// Eight bytes from 5 would end at 13 of 12, so the patch is left out; otherwise byte 11 would
	// no longer be 8.
	patch.PatchUInt64(5, 1);
	EXPECT_EQ(patched[4], 1);
	EXPECT_EQ(patched[11], 8);

	const uint8 bytes[6] = {1, 0, 0, 0, 2, 0};
	LittleEndianReader in(bytes, sizeof(bytes));
	uint64 u64;
	EXPECT_FALSE(in.ReadUInt64(u64));
	std::vector<uint32> values;
	// Two values of 4 bytes need 8, but 6 are there. The refusals leave the reader at the start,
	// so the next call still reads the 1.
	EXPECT_FALSE(in.ReadArray(values, 2, 4, [&](uint32& v) { return in.ReadUInt32(v); }));
	EXPECT_TRUE(values.empty());
	EXPECT_TRUE(in.ReadArray(values, 1, 4, [&](uint32& v) { return in.ReadUInt32(v); }));
	EXPECT_EQ(values, std::vector<uint32>{1});
	const uint8* start = nullptr;
	EXPECT_FALSE(in.ReadSpan(3, &start));
	EXPECT_TRUE(in.ReadSpan(2, &start));
	EXPECT_EQ(start, bytes + 4);
}
