// Named fields: adding, finding, replacing and removing values of every type.

#include <functional>
#include <string.h>

#include <gtest/gtest.h>

#include <Flattenable.h>
#include <Message.h>
#include <Point.h>
#include <Rect.h>
#include <String.h>

#include "TestMessages.h"



TEST(MessageFields, EveryTypeHoldsSeveralValuesAndCopiesDeeply)
{
	BMessage message = RichMessage();
	ExpectRichValues(message);
	EXPECT_EQ(message.CountNames(), 17);
	// Names are counted, not values: "message" holds two messages but counts once.
	EXPECT_EQ(message.CountNames(B_MESSAGE_TYPE), 1);

	void* pointer = nullptr;
	EXPECT_EQ(message.FindPointer("pointer", &pointer), B_OK);
	BMessage copy(message);
	ExpectRichValues(copy);

	// A copy, and a message added as a field, are independent of the source.
	BMessage nested('nest');
	nested.AddInt32("v", 1);
	copy.AddMessage("later", &nested);
	// The field was filled when v was 1. Changing the source afterwards must not reach it, so the
	// lookup below still finds 1.
	nested.ReplaceInt32("v", 2);
	// This guards the other direction: a change to the copy must not show in the message it was
	// copied from.
	copy.ReplaceString("string", "changed");
	EXPECT_STREQ(message.GetString("string"), "first");
	BMessage found;
	ASSERT_EQ(copy.FindMessage("later", &found), B_OK);
	EXPECT_EQ(found.GetInt32("v", 0), 1);
}


TEST(MessageFields, FindReportsMissingNameWrongTypeAndBadIndex)
{
	BMessage message = RichMessage();
	// The lambdas below write their results into these shared variables; only the returned status
	// is compared.
	int32 i32;
	bool b;
	const char* s;
	BRect r;
	BMessage m;
	const void* data;
	ssize_t size;
	// Each call is wrapped in a function and runs in the loop. The cases separate the errors: an
	// unknown name, a known name with another type, and the right type with an index outside its
	// values.
	struct Case {
		const char* what;
		std::function<status_t()> call;
		status_t expected;
	} cases[] = {
		{"missing int32", [&] { return message.FindInt32("none", &i32); }, B_NAME_NOT_FOUND},
		{"missing string", [&] { return message.FindString("none", &s); }, B_NAME_NOT_FOUND},
		{"missing message", [&] { return message.FindMessage("none", &m); }, B_NAME_NOT_FOUND},
		{"int32 of a string", [&] { return message.FindInt32("string", &i32); }, B_BAD_TYPE},
		{"bool of an int8", [&] { return message.FindBool("int8", &b); }, B_BAD_TYPE},
		{"rect of a point", [&] { return message.FindRect("point", &r); }, B_BAD_TYPE},
		{"data of another type",
			[&] { return message.FindData("raw", B_INT32_TYPE, &data, &size); }, B_BAD_TYPE},
		{"index past the end", [&] { return message.FindInt32("int32", 2, &i32); }, B_BAD_INDEX},
		{"negative index", [&] { return message.FindString("string", -1, &s); }, B_BAD_INDEX},
		{"message index past the end", [&] { return message.FindMessage("message", 2, &m); },
			B_BAD_INDEX},
		{"any type, bad index",
			[&] { return message.FindData("raw", B_ANY_TYPE, 2, &data, &size); }, B_BAD_INDEX},
		{"null name", [&] { return message.FindInt32(nullptr, &i32); }, B_BAD_VALUE},
	};
	for (const Case& c : cases)
		EXPECT_EQ(c.call(), c.expected) << c.what;

	// "int32" holds two values, at indexes 0 and 1, so 2 is the first index that is missing.
	EXPECT_FALSE(message.HasInt32("int32", 2));
	EXPECT_FALSE(message.HasInt32("string"));
	// The Get methods report no error. A value of the wrong type gives the fallback just as a
	// missing name does.
	EXPECT_EQ(message.GetInt32("string", 99), 99);
	EXPECT_STREQ(message.GetString("none", "fallback"), "fallback");
}


TEST(MessageFields, AddingAnotherTypeUnderANameFails)
{
	BMessage message;
	ASSERT_EQ(message.AddInt32("n", 1), B_OK);
	// The first value settles the type of a name. Even an int64 is refused under an int32 name,
	// and the field keeps its single value.
	EXPECT_EQ(message.AddString("n", "x"), B_BAD_TYPE);
	EXPECT_EQ(message.AddInt64("n", 1), B_BAD_TYPE);
	int32 count = 0;
	type_code type = 0;
	ASSERT_EQ(message.GetInfo("n", &type, &count), B_OK);
	EXPECT_EQ(type, (type_code)B_INT32_TYPE);
	EXPECT_EQ(count, 1);

	// Fixed-size data keeps the size of its first value.
	const char bytes[8] = {};
	ASSERT_EQ(message.AddData("fixed", 'MINE', bytes, 4, true), B_OK);
	EXPECT_EQ(message.AddData("fixed", 'MINE', bytes, 8, true), B_BAD_VALUE);
	// The size holds for replacing as well: eight bytes are refused although the four-byte value
	// they would replace is the only one.
	EXPECT_EQ(message.ReplaceData("fixed", 'MINE', 0, bytes, 8), B_BAD_VALUE);

	// The calls run while the array is being built, so the loop below only compares statuses that
	// are already there.
	struct {
		const char* what;
		status_t status;
	} rejected[] = {
		{"empty name", message.AddInt32("", 1)},
		{"null name", message.AddInt32(nullptr, 1)},
		{"null string", message.AddString("s", (const char*)nullptr)},
		{"any type", message.AddData("a", B_ANY_TYPE, bytes, 1)},
		{"string without NUL", message.AddData("s", B_STRING_TYPE, "ab", 2)},
		{"int32 of 3 bytes", message.AddData("i", B_INT32_TYPE, bytes, 3)},
		{"bool of 2", message.AddData("b", B_BOOL_TYPE, "\2", 1)},
		{"message of junk", message.AddData("m", B_MESSAGE_TYPE, bytes, 8, false)},
	};
	for (const auto& r : rejected)
		EXPECT_EQ(r.status, B_BAD_VALUE) << r.what;
	// Only "n" and "fixed" exist, so none of the eight rejected calls left a name behind.
	EXPECT_EQ(message.CountNames(), 2);
}


TEST(MessageFields, ReplaceChangesOneValueInPlace)
{
	BMessage message = RichMessage();
	EXPECT_EQ(message.ReplaceInt32("int32", 1, 70), B_OK);
	// The new string has 18 characters where "first" had 5, so the field must make room without
	// disturbing the empty string at index 1, which is checked below.
	EXPECT_EQ(message.ReplaceString("string", BString("longer than before")), B_OK);
	EXPECT_EQ(message.ReplaceRect("rect", BRect(0, 0, 5, 5)), B_OK);
	EXPECT_EQ(message.ReplaceBool("bool", 1, true), B_OK);
	BMessage other('othr');
	EXPECT_EQ(message.ReplaceMessage("message", 1, &other), B_OK);

	// Replacing index 1 must leave index 0 as it was.
	EXPECT_EQ(message.GetInt32("int32", 0, 0), -320000);
	EXPECT_EQ(message.GetInt32("int32", 1, 0), 70);
	BString string;
	EXPECT_EQ(message.FindString("string", &string), B_OK);
	EXPECT_STREQ(string.String(), "longer than before");
	EXPECT_STREQ(message.GetString("string", 1, nullptr), "");
	EXPECT_EQ(message.GetRect("rect", BRect()), BRect(0, 0, 5, 5));
	EXPECT_TRUE(message.GetBool("bool", 1, false));
	BMessage found;
	ASSERT_EQ(message.FindMessage("message", 1, &found), B_OK);
	EXPECT_EQ(found.what, (uint32)'othr');

	// Replace never appends: index 2 is one past the last value and fails instead of adding a
	// third.
	EXPECT_EQ(message.ReplaceInt32("int32", 2, 0), B_BAD_INDEX);
	EXPECT_EQ(message.ReplaceInt32("none", 0), B_NAME_NOT_FOUND);
	EXPECT_EQ(message.ReplaceInt32("string", 0), B_BAD_TYPE);
}


TEST(MessageFields, RemoveAndInspect)
{
	BMessage message = RichMessage();
	// Later values move down when one is removed: 7 goes from index 1 to index 0.
	ASSERT_EQ(message.RemoveData("int32", 0), B_OK);
	EXPECT_EQ(message.GetInt32("int32", 0), 7);
	// Without an index the first value goes. It was the last one left, so the name goes with it,
	// and a further removal reports an unknown name, not a bad index.
	ASSERT_EQ(message.RemoveData("int32"), B_OK);
	EXPECT_FALSE(message.HasInt32("int32"));
	EXPECT_EQ(message.RemoveData("int32"), B_NAME_NOT_FOUND);
	EXPECT_EQ(message.RemoveData("string", 5), B_BAD_INDEX);
	EXPECT_EQ(message.RemoveName("string"), B_OK);
	EXPECT_EQ(message.RemoveName("string"), B_NAME_NOT_FOUND);

	char* name = nullptr;
	type_code type = 0;
	int32 count = 0;
	ASSERT_EQ(message.GetInfo(B_BOOL_TYPE, 0, &name, &type, &count), B_OK);
	EXPECT_STREQ(name, "bool");
	EXPECT_EQ(count, 2);
	// The index counts names of the given type, not values. "bool" is the only such name, so index
	// 1 fails although the field holds two values.
	EXPECT_EQ(message.GetInfo(B_BOOL_TYPE, 1, &name, &type), B_BAD_INDEX);
	// Once "string" is removed no field of this type is left, which is reported as B_BAD_TYPE
	// instead of B_BAD_INDEX.
	EXPECT_EQ(message.GetInfo(B_STRING_TYPE, 0, &name, &type), B_BAD_TYPE);
	bool fixed = false;
	ASSERT_EQ(message.GetInfo("rect", &type, &count, &fixed), B_OK);
	EXPECT_TRUE(fixed);
	EXPECT_EQ(message.GetInfo("none", &type), B_NAME_NOT_FOUND);

	EXPECT_FALSE(message.HasSpecifiers());
	EXPECT_FALSE(message.IsEmpty());
	// Only the fields are dropped; what keeps its value, as the last check shows.
	message.MakeEmpty();
	EXPECT_TRUE(message.IsEmpty());
	EXPECT_EQ(message.CountNames(), 0);
	EXPECT_EQ(message.what, (uint32)'rich');
}


TEST(MessageFields, FindMessageIntoItself)
{
	// The nested bytes belong to the message being overwritten.
	BMessage message = RichMessage();
	// The nested message has to be read completely before the old fields are released.
	ASSERT_EQ(message.FindMessage("message", 1, &message), B_OK);
	EXPECT_EQ(message.what, (uint32)'innr');
	EXPECT_STREQ(message.GetString("leaf"), "deep");
}


TEST(MessageFields, PrintToStreamShowsNamesAndValues)
{
	// Output is held back from here until GetCapturedStdout, which also ends the capture, so
	// nothing else should print in between.
	testing::internal::CaptureStdout();
	RichMessage().PrintToStream();
	std::string out = testing::internal::GetCapturedStdout();
	// "deep" sits inside a nested message, so finding it shows that printing descends; "int32[1]"
	// shows that later values are listed with their index.
	for (const char* text :
		{"'rich'", "int32[1]", "\"first\"", "BRect(1, 2, 30, 40)", "'midl'", "\"deep\""})
		EXPECT_NE(out.find(text), std::string::npos) << text << " in\n" << out;
}


namespace {

// A small flattenable value: four bytes under its own type code.
class Ticket : public BFlattenable {
public:
	explicit Ticket(int32 number = 0) :
		fNumber(number)
	{
	}

	// Every Ticket flattens to the same four bytes, so its values can share a fixed-size field.
	bool IsFixedSize() const override { return true; }
	type_code TypeCode() const override { return 'TCKT'; }
	ssize_t FlattenedSize() const override { return sizeof(fNumber); }
	status_t Flatten(void* buffer, ssize_t size) const override
	{
		// The cast keeps the comparison signed. A size of -1 is less than 4 and is refused;
		// compared with the unsigned sizeof, it would turn into a huge number and pass.
		if (size < (ssize_t)sizeof(fNumber))
			return B_BAD_VALUE;
		memcpy(buffer, &fNumber, sizeof(fNumber));
		return B_OK;
	}
	status_t Unflatten(type_code code, const void* buffer, ssize_t size) override
	{
		// Flatten accepts a larger buffer, but reading wants exactly four bytes under the right
		// code. On failure fNumber keeps its old value.
		if (code != 'TCKT' || size != (ssize_t)sizeof(fNumber))
			return B_BAD_VALUE;
		memcpy(&fNumber, buffer, sizeof(fNumber));
		return B_OK;
	}

	int32 fNumber;
};

} // namespace


TEST(MessageFields, FlattenableObjectsUnderTheirTypeCode)
{
	BMessage message;
	Ticket first(11), second(22);
	ASSERT_EQ(message.AddFlat("ticket", &first), B_OK);
	ASSERT_EQ(message.AddFlat("ticket", &second), B_OK);
	ASSERT_EQ(message.AddInt32("number", 5), B_OK);

	Ticket found;
	ASSERT_EQ(message.FindFlat("ticket", 1, &found), B_OK);
	EXPECT_EQ(found.fNumber, 22);
	// Index 0 held 11, so the 22 read back next comes from the replacement.
	ASSERT_EQ(message.ReplaceFlat("ticket", 0, &second), B_OK);
	ASSERT_EQ(message.FindFlat("ticket", &found), B_OK);
	EXPECT_EQ(found.fNumber, 22);
	// "number" was added as an int32, and its type code differs from the Ticket's.
	EXPECT_EQ(message.FindFlat("number", &found), B_BAD_TYPE);
	EXPECT_EQ(message.FindFlat("ticket", 2, &found), B_BAD_INDEX);
	EXPECT_EQ(message.FindFlat("none", &found), B_NAME_NOT_FOUND);
}
