// Unflatten given truncated, damaged and hostile bytes: it fails with an
// error and an empty message, reads nothing outside the bytes given (the
// asan build checks that) and allocates no more than the bytes justify.

#include <stdio.h>
#include <string.h>

#include <gtest/gtest.h>

#include <DataIO.h>
#include <Message.h>

#include "AllocationProbe.h"
#include "TestMessages.h"

namespace {

// A message with content, so that a failed Unflatten must clear it.
BMessage
Filled()
{
	BMessage message('full');
	message.AddInt32("stale", 1);
	return message;
}


// Unflattens from a heap copy of exactly the given bytes, so that the
// address sanitizer sees any read past them.
status_t
UnflattenExact(const std::vector<char>& bytes, BMessage* message)
{
	std::unique_ptr<char[]> copy(new char[bytes.size() + 1]);
	if (!bytes.empty())
		memcpy(copy.get(), bytes.data(), bytes.size());
	return message->Unflatten(copy.get(), (ssize_t)bytes.size());
}


void
ExpectEmpty(const BMessage& message)
{
	// IsEmpty looks only at the fields, so a leftover what code such as 'full' needs its own
	// check.
	EXPECT_EQ(message.what, 0u);
	EXPECT_TRUE(message.IsEmpty());
}

} // namespace


TEST(MessageHostile, EveryPrefixFailsAndLeavesTheMessageEmpty)
{
	std::vector<char> bytes = FlattenToBytes(RichMessage());
	// The length stops one short of the whole, so each prefix cuts the message somewhere: in the
	// header, a name, a count or a value.
	for (size_t length = 0; length < bytes.size(); length++) {
		std::vector<char> prefix(bytes.begin(), bytes.begin() + length);
		BMessage message = Filled();
		EXPECT_NE(UnflattenExact(prefix, &message), B_OK) << length;
		ExpectEmpty(message);

		BMemoryIO stream((const void*)prefix.data(), prefix.size());
		// The first attempt emptied the message. It is filled again so that the stream path has
		// something to clear as well.
		message = Filled();
		EXPECT_NE(message.Unflatten(&stream), B_OK) << length;
		ExpectEmpty(message);
	}
}


TEST(MessageHostile, EverySingleByteCorruptionFailsCleanlyOrReadsBackValid)
{
	std::vector<char> bytes = FlattenToBytes(RichMessage());
	// The masks flip the lowest bit, the highest bit and all bits of a byte: 0x41 becomes 0x40,
	// 0xc1 and 0xbe. No mask is zero, so the byte always changes.
	for (uint8 mask : {0x01, 0x80, 0xff}) {
		for (size_t i = 0; i < bytes.size(); i++) {
			std::vector<char> damaged = bytes;
			damaged[i] ^= (char)mask;
			BMessage message = Filled();
			// Either outcome is allowed. A changed digit of a number still makes a valid message,
			// while a changed length or flag usually does not.
			if (UnflattenExact(damaged, &message) != B_OK) {
				ExpectEmpty(message);
				continue;
			}
			// What reads back is a message in its own right.
			std::vector<char> again = FlattenToBytes(message);
			// Equal bytes show that the reader took the damage at face value; anything it had
			// ignored or repaired would come out different here.
			EXPECT_EQ(again, damaged) << "byte " << i;
		}
	}
}


TEST(MessageHostile, MalformedFieldsAreRejected)
{
	const uint8 two = 2;
	const char noNul[] = {'a', 'b'};
	// Value copies as many bytes as it is told, so passing 3 or 2 makes a value that is too short
	// from this int.
	int32 one = 1;
	// A header is five 32-bit words: magic, version, total size, what and field count, 20 bytes in
	// all. "size beyond the bytes" claims 24 with 20 present; "trailing bytes" has all 24, but no
	// field uses the last four. In FieldStart the number after the type holds the flags: 1 marks
	// fixed size, 3 adds an unknown bit. The number after that counts the values.
	struct Case {
		const char* what;
		std::vector<char> bytes;
		status_t expected;
	} cases[] = {
		{"bad magic", WireWriter().U32('XMsg').U32(1).U32(20).U32(0).U32(0).fBytes,
			B_NOT_A_MESSAGE},
		{"future version", WireWriter().U32('ZMsg').U32(2).U32(20).U32(0).U32(0).fBytes,
			B_BAD_DATA},
		{"size beyond the bytes", WireWriter().U32('ZMsg').U32(1).U32(24).U32(0).U32(0).fBytes,
			B_BAD_DATA},
		{"trailing bytes", WireWriter().U32('ZMsg').U32(1).U32(24).U32(0).U32(0).U32(0).fBytes,
			B_BAD_DATA},
		{"bool of 2",
			WireWriter().Header(0, 1).FieldStart("b", B_BOOL_TYPE, 1, 1).Value(&two, 1).Total(),
			B_BAD_DATA},
		{"string without NUL",
			WireWriter().Header(0, 1).FieldStart("s", B_STRING_TYPE, 0, 1).Value(noNul, 2).Total(),
			B_BAD_DATA},
		{"int32 of 3 bytes",
			WireWriter().Header(0, 1).FieldStart("i", B_INT32_TYPE, 1, 1).Value(&one, 3).Total(),
			B_BAD_DATA},
		{"int32 not fixed",
			WireWriter().Header(0, 1).FieldStart("i", B_INT32_TYPE, 0, 1).Value(&one, 4).Total(),
			B_BAD_DATA},
		{"unknown flag",
			WireWriter().Header(0, 1).FieldStart("i", B_INT32_TYPE, 3, 1).Value(&one, 4).Total(),
			B_BAD_DATA},
		{"no values", WireWriter().Header(0, 1).FieldStart("i", B_INT32_TYPE, 1, 0).Total(),
			B_BAD_DATA},
		{"fixed sizes differ",
			WireWriter()
				.Header(0, 1)
				.FieldStart("r", 'MINE', 1, 2)
				.Value(&one, 4)
				.Value(&one, 2)
				.Total(),
			B_BAD_DATA},
		{"name without NUL",
			WireWriter()
				.Header(0, 1)
				.U32(1)
				.Bytes("n", 1)
				.U32(B_RAW_TYPE)
				.U32(0)
				.U32(1)
				.Value(&one, 4)
				.Total(),
			B_BAD_DATA},
		{"NUL inside the name",
			WireWriter()
				.Header(0, 1)
				.U32(3)
				.Bytes("a\0b", 3)
				.U32(B_RAW_TYPE)
				.U32(0)
				.U32(1)
				.Value(&one, 4)
				.Total(),
			B_BAD_DATA},
		{"empty name",
			WireWriter()
				.Header(0, 1)
				.U32(1)
				.Bytes("", 1)
				.U32(B_RAW_TYPE)
				.U32(0)
				.U32(1)
				.Value(&one, 4)
				.Total(),
			B_BAD_DATA},
		{"duplicate name",
			WireWriter()
				.Header(0, 2)
				.FieldStart("i", B_INT32_TYPE, 1, 1)
				.Value(&one, 4)
				.FieldStart("i", B_INT32_TYPE, 1, 1)
				.Value(&one, 4)
				.Total(),
			B_BAD_DATA},
		{"nested junk",
			WireWriter().Header(0, 1).FieldStart("m", B_MESSAGE_TYPE, 0, 1).Value(&one, 4).Total(),
			B_BAD_DATA},
	};
	for (const Case& c : cases) {
		BMessage message = Filled();
		EXPECT_EQ(UnflattenExact(c.bytes, &message), c.expected) << c.what;
		ExpectEmpty(message);
	}

	// The same writer makes a valid message, so the cases fail for their fault.
	std::vector<char> valid =
		WireWriter().Header('good', 1).FieldStart("i", B_INT32_TYPE, 1, 1).Value(&one, 4).Total();
	BMessage message;
	ASSERT_EQ(UnflattenExact(valid, &message), B_OK);
	EXPECT_EQ(message.GetInt32("i", 0), 1);
}


TEST(MessageHostile, HugeCountsAndSizesCostNoLargeAllocation)
{
	int32 one = 1;
	// Two billion fields are announced and one follows, so reserving room by the count would be
	// fatal.
	std::vector<char> hugeFieldCount = WireWriter()
										   .Header(0, 0x7fffffff)
										   .FieldStart("i", B_INT32_TYPE, 1, 1)
										   .Value(&one, 4)
										   .Total();
	// 0x80000000 times 4 is 2^33, which wraps to 0 in 32 bits, so a size check done in 32 bits
	// would let this count through.
	std::vector<char> hugeValueCount = WireWriter()
										   .Header(0, 1)
										   .FieldStart("i", B_INT32_TYPE, 1, 0x80000000u)
										   .Value(&one, 4)
										   .Value(&one, 4)
										   .Total();
	// The size is written by hand because Value would write the true one. It claims almost 4 GiB
	// with four bytes behind it.
	std::vector<char> hugeValueSize = WireWriter()
										  .Header(0, 1)
										  .FieldStart("r", B_RAW_TYPE, 0, 1)
										  .U32(0xfffffff0u)
										  .Bytes(&one, 4)
										  .Total();
	std::vector<char> hugeNameSize =
		WireWriter().Header(0, 1).U32(0x7ffffff0).Bytes("name", 5).Total();
	for (const std::vector<char>* bytes :
		{&hugeFieldCount, &hugeValueCount, &hugeValueSize, &hugeNameSize}) {
		// With so little input, a request of 4096 bytes or more could only come from believing a
		// claimed number.
		ASSERT_LT(bytes->size(), 100u);
		BMessage message = Filled();
		// The probe starts after the message is filled, so only the Unflatten call and its small
		// input copy are measured.
		AllocationProbe probe;
		EXPECT_EQ(UnflattenExact(*bytes, &message), B_BAD_DATA);
		EXPECT_LT(probe.Largest(), 4096u);
		ExpectEmpty(message);
	}
}


TEST(MessageHostile, StreamClaimingAHugeSizeReadsOnlyWhatArrives)
{
	struct {
		uint32 claimed;
		status_t expected;
	} cases[] = {
		{60u << 20, B_BAD_DATA}, // within the bound, but the stream ends
		{65u << 20, B_BAD_DATA}, // beyond the bound
		{0xffffffffu, B_BAD_DATA}, {8, B_BAD_DATA}, // smaller than a header
	};
	for (const auto& c : cases) {
		std::vector<char> bytes =
			WireWriter().U32('ZMsg').U32(1).U32(c.claimed).U32(0).U32(0).fBytes;
		// Whatever the header claims, the stream holds 100 bytes: the 20 of the header and 80
		// zeros. A claim of 60 MiB therefore runs dry after 80 bytes.
		bytes.resize(100, 0);
		BMemoryIO stream((const void*)bytes.data(), bytes.size());
		BMessage message = Filled();
		AllocationProbe probe;
		EXPECT_EQ(message.Unflatten(&stream), c.expected) << c.claimed;
		// The limit leaves room for reading in moderate pieces, but not for a buffer of the
		// claimed 60 MiB.
		EXPECT_LT(probe.Largest(), 256u * 1024) << c.claimed;
		ExpectEmpty(message);
	}
}


TEST(MessageHostile, NestingIsBounded)
{
	// Wraps a flattened message as the only field of another, by hand, so
	// that nesting beyond what AddMessage allows can be written.
	auto wrap = [](const std::vector<char>& inner) {
		return WireWriter()
			.Header('nest', 1)
			.FieldStart("m", B_MESSAGE_TYPE, 0, 1)
			.Value(inner.data(), (uint32)inner.size())
			.Total();
	};
	std::vector<char> bytes = FlattenToBytes(BMessage('leaf'));
	// This puts 64 messages around the leaf, the deepest nesting that is still read. One more
	// wrap, below, makes 65 and is refused.
	for (int depth = 1; depth <= 64; depth++)
		bytes = wrap(bytes);
	BMessage message;
	EXPECT_EQ(UnflattenExact(bytes, &message), B_OK);
	BMessage deepest = message;
	// AddMessage keeps the same bound: the copy already has 64 levels below it, and becoming a
	// field would add one.
	EXPECT_EQ(message.AddMessage("one more", &deepest), B_BAD_VALUE);

	bytes = wrap(bytes);
	message = Filled();
	EXPECT_EQ(UnflattenExact(bytes, &message), B_BAD_DATA);
	ExpectEmpty(message);
}


// Many fields read back in order; a name that repeats one far earlier is
// still found, wherever the repeat stands.
TEST(MessageHostile, DuplicateNamesAmongManyFieldsAreRejected)
{
	const int kFields = 5000;
	BMessage many('many');
	char name[16];
	for (int i = 0; i < kFields; i++) {
		// Every name has five characters and a NUL, so one can later be overwritten by another
		// without changing any length.
		snprintf(name, sizeof(name), "f%04d", i);
		many.AddInt32(name, i);
	}
	std::vector<char> bytes = FlattenToBytes(many);
	BMessage message;
	ASSERT_EQ(UnflattenExact(bytes, &message), B_OK);
	ASSERT_EQ(message.CountNames(B_ANY_TYPE), kFields);
	EXPECT_EQ(message.GetInt32("f4999", -1), 4999);

	// The repeat of "f0000" stands in turn at the very end, in the middle and right after the
	// original, so comparing neighbours alone would not pass.
	for (const char* renamed : {"f4999", "f2500", "f0001"}) {
		SCOPED_TRACE(renamed);
		std::vector<char> damaged = bytes;
		// Six bytes include the NUL, so the match is a complete name.
		char* at = (char*)memmem(damaged.data(), damaged.size(), renamed, 6);
		ASSERT_NE(at, nullptr);
		// The new name is as long as the old one, so all sizes stay correct and the duplicate is
		// the only thing wrong.
		memcpy(at, "f0000", 6);
		message = Filled();
		EXPECT_EQ(UnflattenExact(damaged, &message), B_BAD_DATA);
		ExpectEmpty(message);
	}
}
