/*
 * Checks BString's text, length and search results for ordinary, empty, null and self-referring
 * arguments. Most tests change one string step by step, so each expected text follows from the one
 * before. Many of the cases pass the string its own buffer or a length that runs past the end,
 * where an implementation has to copy or clamp before it writes.
 */
#include <String.h>

#include <gtest/gtest.h>

#include <string.h>
#include <string>

TEST(StringTest, StringIsNeverNull)
{
	BString empty;
	BString fromNull(nullptr);
	BString cleared("text");
	cleared.Truncate(0);
	for (const BString* string : {&empty, &fromNull, &cleared}) {
		ASSERT_NE(string->String(), nullptr);
		EXPECT_STREQ(string->String(), "");
		EXPECT_EQ(string->Length(), 0);
	}
}

TEST(StringTest, ConstructsCopiesAndAssigns)
{
	BString limited("abcdef", 3);
	EXPECT_STREQ(limited.String(), "abc");
	// A length beyond the terminator stops at the terminator.
	BString shortText("ab", 10);
	EXPECT_EQ(shortText.Length(), 2);

	BString copy(limited);
	// Changing the copy must leave the string it was made from alone, whether or not they share
	// storage.
	copy.Append("X");
	EXPECT_STREQ(limited.String(), "abc");
	EXPECT_STREQ(copy.String(), "abcX");

	copy = "new";
	EXPECT_STREQ(copy.String(), "new");
	BString& alias = copy;
	// Self-assignment must not release the text before it has been read.
	copy = alias;
	EXPECT_STREQ(copy.String(), "new");
	copy.SetTo("longer text", 6);
	EXPECT_STREQ(copy.String(), "longer");
	copy.SetTo('z', 3);
	EXPECT_STREQ(copy.String(), "zzz");
}

TEST(StringTest, AppendsStringsCharactersAndNumbers)
{
	BString text("Page ");
	// The casts select the overload for each width and sign; the float comes out with two
	// decimals, so 2.5 gives 2.50.
	text << int32(-12) << ' ' << uint32(4000000000u) << ", " << int64(-9000000000LL) << '/'
		 << uint64(18446744073709551615ULL) << " at " << 2.5f;
	EXPECT_STREQ(text.String(), "Page -12 4000000000, -9000000000/18446744073709551615 at 2.50");

	BString value;
	// These minimums have no positive counterpart in their own type, so a conversion that simply
	// negated them would overflow.
	value << INT32_MIN << '|' << INT64_MIN;
	EXPECT_STREQ(value.String(), "-2147483648|-9223372036854775808");

	BString joined("a");
	joined += "b";
	joined += 'c';
	joined += BString("d");
	joined.Append("efgh", 2);
	joined.Append('!', 3);
	joined.Prepend(">");
	EXPECT_STREQ(joined.String(), ">abcdef!!!");
	EXPECT_EQ(joined.Length(), 10);

	BString self("ab");
	// The argument is the string being changed, so its text must survive the buffer's growth: ab,
	// then abab, then abababab.
	self.Append(self);
	self.Prepend(self);
	EXPECT_STREQ(self.String(), "abababab");
}

TEST(StringTest, SetToFormatNeverCutsOrOverflows)
{
	BString text;
	text.SetToFormat("%s x %d dpi", "Resolution: 1440", 720);
	EXPECT_STREQ(text.String(), "Resolution: 1440 x 720 dpi");

	// Far longer than any fixed buffer a formatter might use.
	std::string longArgument(10000, 'q');
	text.SetToFormat("<%s>", longArgument.c_str());
	// The 10000 letters and the two brackets; the closing one is at index 10001.
	EXPECT_EQ(text.Length(), 10002);
	EXPECT_EQ(strlen(text.String()), 10002u);
	EXPECT_EQ(text.ByteAt(10001), '>');

	// Formatting from the string's own buffer.
	text.SetTo("abc");
	// The arguments point into the buffer that receives the result, so formatting must finish
	// before the old text is replaced.
	text.SetToFormat("%s%s", text.String(), text.String());
	EXPECT_STREQ(text.String(), "abcabc");

	text.SetToFormat("%s", "");
	EXPECT_STREQ(text.String(), "");
	EXPECT_EQ(text.Length(), 0);
}

TEST(StringTest, ComparesWithStringsAndCStrings)
{
	struct Case {
		const char* left;
		const char* right;
		int sign;
	};
	const Case cases[] = {
		{"abc", "abc", 0},
		{"abc", "abd", -1},
		{"b", "abc", 1},
		{"", "a", -1},
		{"ab", "abc", -1},
		{"", "", 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
		BString left(c.left), right(c.right);
		EXPECT_EQ(left == right, c.sign == 0);
		EXPECT_EQ(left != right, c.sign != 0);
		EXPECT_EQ(left < right, c.sign < 0);
		EXPECT_EQ(left > right, c.sign > 0);
		EXPECT_EQ(left == c.right, c.sign == 0);
		EXPECT_EQ(left < c.right, c.sign < 0);
		EXPECT_EQ(left > c.right, c.sign > 0);
		EXPECT_EQ(c.left == right, c.sign == 0);
		EXPECT_EQ(c.left < right, c.sign < 0);
		// Just the sign of Compare() matters here, so it is reduced to -1, 0 or 1.
		int compare = left.Compare(right);
		EXPECT_EQ((compare > 0) - (compare < 0), c.sign);
	}
	EXPECT_TRUE(BString() == (const char*)nullptr);
	EXPECT_EQ(BString("abcX").Compare("abcY", 3), 0);
	EXPECT_EQ(BString("HeLLo").ICompare("hello"), 0);
}

TEST(StringTest, TruncateRemoveAndFind)
{
	BString text("one two one two");
	EXPECT_EQ(text.FindFirst("two"), 4);
	// The start offset moves the search, but the result still counts from the beginning of the
	// string: 12, not 7.
	EXPECT_EQ(text.FindFirst("two", 5), 12);
	EXPECT_EQ(text.FindLast("one"), 8);
	EXPECT_EQ(text.FindFirst('w'), 5);
	EXPECT_EQ(text.FindLast('o'), 14);
	EXPECT_EQ(text.FindFirst("three"), B_ERROR);
	EXPECT_EQ(text.FindFirst("one", 100), B_ERROR);
	// An empty pattern counts as not found, not as a match at 0.
	EXPECT_EQ(text.FindFirst(""), B_ERROR);

	text.Truncate(7);
	EXPECT_STREQ(text.String(), "one two");
	text.Truncate(100);
	EXPECT_STREQ(text.String(), "one two");
	text.Remove(1, 2);
	EXPECT_STREQ(text.String(), "o two");
	// A count past the end removes up to the end, while the negative start below changes nothing.
	text.Remove(3, 50);
	EXPECT_STREQ(text.String(), "o t");
	text.Remove(-5, 2);
	EXPECT_STREQ(text.String(), "o t");
}

TEST(StringTest, ReplaceAllAndCase)
{
	BString text("a-b-c");
	// The search must go on after the inserted text; scanning it again would find new dashes
	// without end.
	text.ReplaceAll("-", "--");
	EXPECT_STREQ(text.String(), "a--b--c");
	text.ReplaceAll("--", "");
	EXPECT_STREQ(text.String(), "abc");
	text.ReplaceAll('b', 'B');
	text.ToUpper();
	EXPECT_STREQ(text.String(), "ABC");
	text.ToLower();
	EXPECT_STREQ(text.String(), "abc");
	EXPECT_TRUE(text.StartsWith("ab"));
	EXPECT_TRUE(text.EndsWith("bc"));
	EXPECT_FALSE(text.EndsWith("abcd"));
}

TEST(StringTest, LockBufferLetsCallerFillText)
{
	BString text("ab");
	char* buffer = text.LockBuffer(10);
	ASSERT_NE(buffer, nullptr);
	EXPECT_STREQ(buffer, "ab");
	// Eight characters from offset 2 fill the 10 asked for, with the terminator after them.
	strcpy(buffer + 2, "cdefghij");
	text.UnlockBuffer();
	EXPECT_STREQ(text.String(), "abcdefghij");
	EXPECT_EQ(text.Length(), 10);

	buffer = text.LockBuffer(4);
	buffer[3] = 'Z';
	// An explicit length cuts the text there, so the old characters after the Z are gone; without
	// one, the length comes from the terminator.
	text.UnlockBuffer(4);
	EXPECT_STREQ(text.String(), "abcZ");
}
