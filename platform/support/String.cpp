/*
 * Implements a byte string on one heap block, with an empty string normally holding no block at
 * all. Assignment from text, insertion, removal and pattern replacement go through _Replace, which
 * checks the range, shifts the tail and has _Resize change the allocation. The editing methods
 * return the string itself for chaining, so a refused or failed edit shows only as unchanged text.
 * Searches work on stored lengths, while comparisons use the C string functions and stop at a zero
 * byte. LockBuffer lends the block out for direct writing until UnlockBuffer fixes the length
 * again.
 */
#include "String.h"

#include <ctype.h>
#include <inttypes.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

static int32
BoundedLength(const char* string, int32 maxLength)
{
	if (string == nullptr || maxLength <= 0)
		return 0;
	// strnlen reads no further than the limit, so the source needs no terminator if it has that
	// many bytes.
	return (int32)strnlen(string, (size_t)maxLength);
}

static int32
SafeLength(const char* string)
{
	return BoundedLength(string, INT32_MAX);
}

BString::BString()
{
}

BString::BString(const char* string)
{
	// The default field values already describe an empty string, so assignment can run on the new
	// object.
	SetTo(string);
}

BString::BString(const char* string, int32 maxLength)
{
	SetTo(string, maxLength);
}

BString::BString(const BString& other)
{
	SetTo(other);
}

BString::BString(BString&& other) noexcept :
	fData(other.fData),
	fLength(other.fLength)
{
	// Without this reset both destructors would free the same block.
	other.fData = nullptr;
	other.fLength = 0;
}

BString::~BString()
{
	free(fData);
}

BString&
BString::operator=(const BString& other)
{
	return SetTo(other);
}

BString&
BString::operator=(BString&& other) noexcept
{
	// Moving onto itself would free the very buffer it is about to keep.
	if (this != &other) {
		free(fData);
		fData = other.fData;
		fLength = other.fLength;
		other.fData = nullptr;
		other.fLength = 0;
	}
	return *this;
}

BString&
BString::operator=(const char* string)
{
	return SetTo(string);
}

BString&
BString::operator=(char c)
{
	return SetTo(c, 1);
}

// Sets the length, keeping the leading bytes; the buffer always ends in a
// terminator. Fails (leaving the string alone) when memory runs out.
bool
BString::_Resize(int32 length)
{
	// Growth leaves the bytes between the old and new length unset; each caller fills them before
	// returning.
	if (length < 0)
		return false;
	if (length == 0) {
		free(fData);
		fData = nullptr;
		fLength = 0;
		return true;
	}
	// One extra byte holds the terminator, which fLength does not count.
	char* data = static_cast<char*>(realloc(fData, (size_t)length + 1));
	if (data == nullptr) {
		// Shrinking can always keep the larger buffer.
		if (fData == nullptr || length > fLength)
			return false;
		data = fData;
	}
	fData = data;
	fData[length] = '\0';
	fLength = length;
	return true;
}

// Replaces `length` bytes at `from` by the given bytes, which may lie in
// this string's own buffer.
bool
BString::_Replace(int32 from, int32 length, const char* string, int32 stringLength)
{
	// The range is tested by subtraction and the new length in 64 bits, so large arguments cannot
	// wrap around and pass.
	if (from < 0 || length < 0 || from > fLength || length > fLength - from || stringLength < 0
		|| (int64)fLength - length + stringLength > INT32_MAX) {
		return false;
	}
	char* copy = nullptr;
	// Resizing may move the block and shifting the tail may overwrite the source, so text from
	// this string, as in appending it to itself, is copied out first.
	if (stringLength > 0 && fData != nullptr && string >= fData && string <= fData + fLength) {
		copy = static_cast<char*>(malloc((size_t)stringLength));
		if (copy == nullptr)
			return false;
		memcpy(copy, string, (size_t)stringLength);
		string = copy;
	}
	int32 oldLength = fLength;
	int32 newLength = oldLength - length + stringLength;
	int32 tail = oldLength - from - length;
	bool ok = true;
	// When shrinking, the tail must move before the block is trimmed; when growing, the room must
	// exist first. Replacing 3 bytes at offset 1 of "abcdef" by "X" leaves a tail of 2, moves "ef"
	// to offset 2 and trims to 4 bytes: "aXef". Equal lengths need no move.
	if (newLength < oldLength) {
		memmove(fData + from + stringLength, fData + from + length, (size_t)tail);
		ok = _Resize(newLength);
	} else if (newLength > oldLength) {
		ok = _Resize(newLength);
		if (ok)
			memmove(fData + from + stringLength, fData + from + length, (size_t)tail);
	}
	if (ok && stringLength > 0)
		memcpy(fData + from, string, (size_t)stringLength);
	free(copy);
	return ok;
}

BString&
BString::SetTo(const char* string)
{
	return SetTo(string, INT32_MAX);
}

BString&
BString::SetTo(const char* string, int32 maxLength)
{
	// The whole text is replaced, and the source may be a part of this same string. Null gives an
	// empty string.
	_Replace(0, fLength, string, BoundedLength(string, maxLength));
	return *this;
}

BString&
BString::SetTo(const BString& other)
{
	if (this != &other)
		_Replace(0, fLength, other.fData, other.fLength);
	return *this;
}

BString&
BString::SetTo(const BString& other, int32 maxLength)
{
	if (maxLength < 0)
		maxLength = 0;
	// Assigning a string to itself with a limit only cuts it.
	if (this == &other)
		return Truncate(maxLength);
	_Replace(0, fLength, other.fData, min_c(other.fLength, maxLength));
	return *this;
}

BString&
BString::SetTo(char c, int32 count)
{
	if (count < 0)
		count = 0;
	// A count of zero has already freed the buffer, so there is nothing to fill.
	if (_Resize(count) && count > 0)
		memset(fData, c, (size_t)count);
	return *this;
}

BString&
BString::SetToFormat(const char* format, ...)
{
	if (format == nullptr)
		return SetTo("");
	va_list arguments;
	va_start(arguments, format);
	// The measuring pass uses up the first argument list, so the second pass needs its own copy.
	va_list again;
	va_copy(again, arguments);
	int needed = vsnprintf(nullptr, 0, format, arguments);
	va_end(arguments);
	if (needed >= 0 && needed < INT32_MAX) {
		// The text is formatted into a new block before the old one is freed, so arguments may
		// point into this string. If measuring or allocating fails, the old text stays.
		char* data = static_cast<char*>(malloc((size_t)needed + 1));
		if (data != nullptr) {
			vsnprintf(data, (size_t)needed + 1, format, again);
			free(fData);
			// An empty result keeps no block, the same state _Resize leaves for length zero.
			fData = needed > 0 ? data : nullptr;
			fLength = needed;
			if (needed == 0)
				free(data);
		}
	}
	va_end(again);
	return *this;
}

const char*
BString::String() const
{
	return fData != nullptr ? fData : "";
}

int32
BString::Length() const
{
	return fLength;
}

bool
BString::IsEmpty() const
{
	return fLength == 0;
}

char
BString::ByteAt(int32 index) const
{
	// The index equal to the length is outside too and reads as a zero byte.
	if (index < 0 || index >= fLength)
		return '\0';
	return fData[index];
}

char
BString::operator[](int32 index) const
{
	return ByteAt(index);
}

BString&
BString::Append(const BString& other)
{
	return Append(other, other.fLength);
}

BString&
BString::Append(const BString& other, int32 length)
{
	// The count is clamped between zero and the other string's length, so a negative one appends
	// nothing.
	_Replace(fLength, 0, other.fData, max_c((int32)0, min_c(other.fLength, length)));
	return *this;
}

BString&
BString::Append(const char* string)
{
	return Append(string, INT32_MAX);
}

BString&
BString::Append(const char* string, int32 length)
{
	_Replace(fLength, 0, string, BoundedLength(string, length));
	return *this;
}

BString&
BString::Append(char c, int32 count)
{
	// Subtracting from the maximum keeps the sum below from overflowing.
	if (count <= 0 || count > INT32_MAX - fLength)
		return *this;
	int32 from = fLength;
	if (_Resize(fLength + count))
		memset(fData + from, c, (size_t)count);
	return *this;
}

BString&
BString::Prepend(const char* string)
{
	_Replace(0, 0, string, SafeLength(string));
	return *this;
}

BString&
BString::Prepend(const BString& other)
{
	_Replace(0, 0, other.fData, other.fLength);
	return *this;
}

BString&
BString::Insert(const char* string, int32 position)
{
	// Positions from 0 to the length are accepted, the latter appending; _Replace refuses others
	// and the text stays unchanged.
	_Replace(position, 0, string, SafeLength(string));
	return *this;
}

BString&
BString::operator+=(const BString& other)
{
	return Append(other);
}

BString&
BString::operator+=(const char* string)
{
	return Append(string);
}

BString&
BString::operator+=(char c)
{
	return Append(c, 1);
}

BString&
BString::operator<<(const char* string)
{
	return Append(string);
}

BString&
BString::operator<<(const BString& other)
{
	return Append(other);
}

BString&
BString::operator<<(char c)
{
	return Append(c, 1);
}

BString&
BString::operator<<(int32 value)
{
	// The longest value, -2147483648, takes 11 characters and a terminator.
	char number[16];
	snprintf(number, sizeof(number), "%" PRId32, value);
	return Append(number);
}

BString&
BString::operator<<(uint32 value)
{
	char number[16];
	snprintf(number, sizeof(number), "%" PRIu32, value);
	return Append(number);
}

BString&
BString::operator<<(int64 value)
{
	// The lowest 64-bit value takes 20 characters and a terminator.
	char number[24];
	snprintf(number, sizeof(number), "%" PRId64, value);
	return Append(number);
}

BString&
BString::operator<<(uint64 value)
{
	char number[24];
	snprintf(number, sizeof(number), "%" PRIu64, value);
	return Append(number);
}

BString&
BString::operator<<(float value)
{
	return *this << (double)value;
}

BString&
BString::operator<<(double value)
{
	// Large values need more than a fixed buffer.
	BString number;
	// Two decimals are always written: 2.5 becomes "2.50".
	number.SetToFormat("%.2f", value);
	return Append(number);
}

BString&
BString::Truncate(int32 newLength, bool /*lazy*/)
{
	if (newLength < 0)
		newLength = 0;
	// Only shortens; a larger length leaves the string alone.
	if (newLength < fLength)
		_Resize(newLength);
	return *this;
}

BString&
BString::Remove(int32 from, int32 length)
{
	// The part before the start is dropped from the count: from -2 with length 5 removes the first
	// 3 bytes.
	if (from < 0) {
		length += from;
		from = 0;
	}
	if (length > 0 && from < fLength)
		_Replace(from, min_c(length, fLength - from), nullptr, 0);
	return *this;
}

BString&
BString::RemoveFirst(const char* string)
{
	return ReplaceFirst(string, "");
}

BString&
BString::RemoveAll(const char* string)
{
	return ReplaceAll(string, "");
}

BString&
BString::ReplaceFirst(const char* pattern, const char* replacement)
{
	int32 patternLength = SafeLength(pattern);
	int32 found = _Find(pattern, patternLength, 0);
	// A null replacement has length zero, so the match is simply removed.
	if (found >= 0)
		_Replace(found, patternLength, replacement, SafeLength(replacement));
	return *this;
}

BString&
BString::ReplaceAll(const char* pattern, const char* replacement)
{
	int32 patternLength = SafeLength(pattern);
	int32 replacementLength = SafeLength(replacement);
	int32 from = 0;
	while (true) {
		int32 found = _Find(pattern, patternLength, from);
		// Stops when no match is left or memory runs out; replacements made so far remain. Turning
		// "a" into "aa" in "aba" resumes at offset 2, finds the next match at 3 and ends with
		// "aabaa".
		if (found < 0 || !_Replace(found, patternLength, replacement, replacementLength))
			break;
		// Continue after the replacement, so that it is never searched again.
		from = found + replacementLength;
	}
	return *this;
}

BString&
BString::ReplaceAll(char pattern, char replacement)
{
	for (int32 i = 0; i < fLength; i++) {
		if (fData[i] == pattern)
			fData[i] = replacement;
	}
	return *this;
}

BString&
BString::ToLower()
{
	// The cast matters because tolower is undefined for negative values other than EOF, which
	// bytes above 127 can be where char is signed. Case is changed one byte at a time.
	for (int32 i = 0; i < fLength; i++)
		fData[i] = (char)tolower((unsigned char)fData[i]);
	return *this;
}

BString&
BString::ToUpper()
{
	for (int32 i = 0; i < fLength; i++)
		fData[i] = (char)toupper((unsigned char)fData[i]);
	return *this;
}

BString&
BString::CopyInto(BString& into, int32 from, int32 length) const
{
	// A bad range leaves the target as it was; starting exactly at the end yields an empty one.
	if (from < 0 || from > fLength || length < 0)
		return into;
	length = min_c(length, fLength - from);
	// Copying onto itself builds the part separately, then takes over its buffer.
	if (&into == this) {
		BString part(String() + from, length);
		into = static_cast<BString&&>(part);
	} else {
		into.SetTo(String() + from, length);
	}
	return into;
}

// An empty pattern is not found: nothing useful would be replaced by it.
int32
BString::_Find(const char* string, int32 length, int32 fromOffset) const
{
	// The last test also rejects a pattern longer than the string, so an empty string's null
	// buffer never reaches memcmp.
	if (string == nullptr || length <= 0 || fromOffset < 0 || fromOffset > fLength - length)
		return B_ERROR;
	for (int32 i = fromOffset; i <= fLength - length; i++) {
		if (memcmp(fData + i, string, (size_t)length) == 0)
			return i;
	}
	return B_ERROR;
}

int32
BString::FindFirst(const char* string, int32 fromOffset) const
{
	return _Find(string, SafeLength(string), fromOffset);
}

int32
BString::FindFirst(const BString& string, int32 fromOffset) const
{
	return _Find(string.fData, string.fLength, fromOffset);
}

int32
BString::FindFirst(char c, int32 fromOffset) const
{
	// The terminator lies outside the searched length, so a zero byte is found only if it is
	// stored in the text.
	return _Find(&c, 1, fromOffset);
}

int32
BString::FindLast(const char* string) const
{
	int32 length = SafeLength(string);
	if (string == nullptr || length == 0)
		return B_ERROR;
	// Starts at the last offset where the pattern fits and walks back; a pattern that is too long
	// makes the start negative and skips the loop.
	for (int32 i = fLength - length; i >= 0; i--) {
		if (memcmp(fData + i, string, (size_t)length) == 0)
			return i;
	}
	return B_ERROR;
}

int32
BString::FindLast(const BString& string) const
{
	return FindLast(string.String());
}

int32
BString::FindLast(char c) const
{
	char pattern[2] = {c, '\0'};
	// A zero byte would form an empty pattern, which counts as not found.
	return c == '\0' ? B_ERROR : FindLast(pattern);
}

bool
BString::StartsWith(const char* prefix) const
{
	int32 length = SafeLength(prefix);
	// An empty prefix matches any string and skips memcmp, whose first argument may be null here.
	return length <= fLength && (length == 0 || memcmp(fData, prefix, (size_t)length) == 0);
}

bool
BString::EndsWith(const char* suffix) const
{
	int32 length = SafeLength(suffix);
	return length <= fLength
		&& (length == 0 || memcmp(fData + fLength - length, suffix, (size_t)length) == 0);
}

int
BString::Compare(const BString& other) const
{
	return strcmp(String(), other.String());
}

// A null C string compares as the empty string.
int
BString::Compare(const char* string) const
{
	return strcmp(String(), string != nullptr ? string : "");
}

int
BString::Compare(const BString& other, int32 length) const
{
	// A negative length would turn into a huge size_t, so it is treated like zero: nothing to
	// compare, hence equal.
	return length <= 0 ? 0 : strncmp(String(), other.String(), (size_t)length);
}

int
BString::Compare(const char* string, int32 length) const
{
	return length <= 0 ? 0 : strncmp(String(), string != nullptr ? string : "", (size_t)length);
}

int
BString::ICompare(const BString& other) const
{
	return strcasecmp(String(), other.String());
}

int
BString::ICompare(const char* string) const
{
	return strcasecmp(String(), string != nullptr ? string : "");
}

bool
BString::operator==(const BString& other) const
{
	// The stored lengths are checked first, so strings of different length differ without their
	// bytes being read.
	return fLength == other.fLength && Compare(other) == 0;
}

bool
BString::operator!=(const BString& other) const
{
	return !(*this == other);
}
bool
BString::operator<(const BString& other) const
{
	return Compare(other) < 0;
}
bool
BString::operator<=(const BString& other) const
{
	return Compare(other) <= 0;
}
bool
BString::operator>(const BString& other) const
{
	return Compare(other) > 0;
}
bool
BString::operator>=(const BString& other) const
{
	return Compare(other) >= 0;
}
bool
BString::operator==(const char* string) const
{
	return Compare(string) == 0;
}
bool
BString::operator!=(const char* string) const
{
	return Compare(string) != 0;
}
bool
BString::operator<(const char* string) const
{
	return Compare(string) < 0;
}
bool
BString::operator<=(const char* string) const
{
	return Compare(string) <= 0;
}
bool
BString::operator>(const char* string) const
{
	return Compare(string) > 0;
}
bool
BString::operator>=(const char* string) const
{
	return Compare(string) >= 0;
}

char*
BString::LockBuffer(int32 maxLength)
{
	// One lock at a time: a second call gets null until UnlockBuffer runs.
	if (fBufferLocked)
		return nullptr;
	int32 length = fLength;
	// Never less than the current length, so the existing text survives a small request.
	int32 capacity = max_c(maxLength, fLength);
	if (capacity == 0 && fData == nullptr) {
		// The caller still gets room for a terminator.
		fData = static_cast<char*>(malloc(1));
		if (fData == nullptr)
			return nullptr;
		fData[0] = '\0';
	} else if (capacity > length) {
		if (!_Resize(capacity))
			return nullptr;
		// The caller sees the old text followed by zeroes.
		memset(fData + length, 0, (size_t)(capacity - length));
		// Length() goes on reporting the old text while the buffer is out. A 5-byte string locked
		// for 20 gets 21 bytes allocated, has bytes 5 to 19 cleared and still reports 5.
		fLength = length;
	}
	fLockedCapacity = capacity;
	fBufferLocked = true;
	return fData;
}

BString&
BString::UnlockBuffer(int32 length)
{
	if (!fBufferLocked)
		return *this;
	fBufferLocked = false;
	// The search is bounded in case the caller filled the buffer without leaving a zero byte.
	if (length < 0)
		length = (int32)strnlen(fData, (size_t)fLockedCapacity);
	// Caps the length at what was lent, trims the block and restores the terminator; zero frees
	// the block.
	_Resize(min_c(length, fLockedCapacity));
	return *this;
}

bool
operator==(const char* string, const BString& other)
{
	return other == string;
}
bool
operator!=(const char* string, const BString& other)
{
	return other != string;
}
bool
operator<(const char* string, const BString& other)
{
	// The operands are swapped, so the relation is mirrored: "a" < s is asked as s > "a".
	return other > string;
}
bool
operator<=(const char* string, const BString& other)
{
	return other >= string;
}
bool
operator>(const char* string, const BString& other)
{
	return other < string;
}
bool
operator>=(const char* string, const BString& other)
{
	return other <= string;
}

int
Compare(const BString& a, const BString& b)
{
	return a.Compare(b);
}

int
ICompare(const BString& a, const BString& b)
{
	return a.ICompare(b);
}
