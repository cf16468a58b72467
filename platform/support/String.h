/*
 * Declares a byte string with value semantics: copies duplicate the text, moves take over the
 * buffer. Editing methods return the string itself, so calls can be chained. The private resize
 * and replace helpers maintain the buffer and length together, and the lock fields track a buffer
 * that is temporarily lent to the caller. Free operators at the end allow a C string on the left
 * of a comparison.
 */
#pragma once

// A byte string that owns its buffer. String() is never null: an empty
// string reads as "". Lengths are in bytes. Allocation failures leave the
// string as it was rather than throwing.

#include "SupportDefs.h"

class _EXPORT BString {
public:
	BString();
	BString(const char* string);
	// Copies up to the first zero byte or maxLength bytes, whichever comes first.
	BString(const char* string, int32 maxLength);
	BString(const BString& other);
	// The source is left empty and can be assigned again.
	BString(BString&& other) noexcept;
	~BString();

	BString& operator=(const BString& other);
	BString& operator=(BString&& other) noexcept;
	BString& operator=(const char* string);
	BString& operator=(char c);

	BString& SetTo(const char* string);
	BString& SetTo(const char* string, int32 maxLength);
	BString& SetTo(const BString& other);
	BString& SetTo(const BString& other, int32 maxLength);
	BString& SetTo(char c, int32 count);
	// printf-style; the result is formatted in full, never cut short.
	BString& SetToFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

	// The pointer belongs to the string and may become invalid at the next change to it.
	const char* String() const;
	int32 Length() const;
	bool IsEmpty() const;
	// Yields a zero byte outside the string.
	char ByteAt(int32 index) const;
	char operator[](int32 index) const;

	BString& Append(const BString& other);
	BString& Append(const BString& other, int32 length);
	BString& Append(const char* string);
	BString& Append(const char* string, int32 length);
	BString& Append(char c, int32 count);
	BString& Prepend(const char* string);
	BString& Prepend(const BString& other);
	// A position below 0 or beyond the length changes nothing.
	BString& Insert(const char* string, int32 position);

	BString& operator+=(const BString& other);
	BString& operator+=(const char* string);
	BString& operator+=(char c);

	BString& operator<<(const char* string);
	BString& operator<<(const BString& other);
	BString& operator<<(char c);
	BString& operator<<(int32 value);
	BString& operator<<(uint32 value);
	BString& operator<<(int64 value);
	BString& operator<<(uint64 value);
	// Two decimals, as the platform prints them.
	BString& operator<<(float value);
	BString& operator<<(double value);

	// Never lengthens; the lazy argument has no effect.
	BString& Truncate(int32 newLength, bool lazy = true);
	BString& Remove(int32 from, int32 length);
	BString& RemoveFirst(const char* string);
	BString& RemoveAll(const char* string);
	BString& ReplaceFirst(const char* pattern, const char* replacement);
	BString& ReplaceAll(const char* pattern, const char* replacement);
	BString& ReplaceAll(char pattern, char replacement);
	BString& ToLower();
	BString& ToUpper();

	// Returns the target, not this string; the target may be this string itself.
	BString& CopyInto(BString& into, int32 from, int32 length) const;

	// Byte offsets, or B_ERROR when absent.
	int32 FindFirst(const char* string, int32 fromOffset = 0) const;
	int32 FindFirst(const BString& string, int32 fromOffset = 0) const;
	int32 FindFirst(char c, int32 fromOffset = 0) const;
	int32 FindLast(const char* string) const;
	int32 FindLast(const BString& string) const;
	int32 FindLast(char c) const;
	bool StartsWith(const char* prefix) const;
	bool EndsWith(const char* suffix) const;

	int Compare(const BString& other) const;
	int Compare(const char* string) const;
	int Compare(const BString& other, int32 length) const;
	int Compare(const char* string, int32 length) const;
	int ICompare(const BString& other) const;
	int ICompare(const char* string) const;

	bool operator==(const BString& other) const;
	bool operator!=(const BString& other) const;
	bool operator<(const BString& other) const;
	bool operator<=(const BString& other) const;
	bool operator>(const BString& other) const;
	bool operator>=(const BString& other) const;
	bool operator==(const char* string) const;
	bool operator!=(const char* string) const;
	bool operator<(const char* string) const;
	bool operator<=(const char* string) const;
	bool operator>(const char* string) const;
	bool operator>=(const char* string) const;

	// Direct access to a buffer of at least maxLength bytes plus the
	// terminator; UnlockBuffer(-1) takes the length from the terminator.
	char* LockBuffer(int32 maxLength);
	// Does nothing unless the buffer is locked. Call it before relying on Length() for text
	// written directly.
	BString& UnlockBuffer(int32 length = -1);

private:
	bool _Resize(int32 length);
	// Returns false with the string unchanged when the range is bad or memory runs out.
	bool _Replace(int32 from, int32 length, const char* string, int32 stringLength);
	// Takes the pattern length explicitly, so a pattern may contain zero bytes.
	int32 _Find(const char* string, int32 length, int32 fromOffset) const;

	// Null while the string is empty, except when the buffer is lent out; otherwise it holds
	// fLength bytes and a terminator.
	char* fData = nullptr;
	int32 fLength = 0;
	bool fBufferLocked = false;
	// Bytes lent by the last LockBuffer, without the terminator; meaningful only while
	// fBufferLocked is set.
	int32 fLockedCapacity = 0;
};

_EXPORT bool operator==(const char* string, const BString& other);
_EXPORT bool operator!=(const char* string, const BString& other);
_EXPORT bool operator<(const char* string, const BString& other);
_EXPORT bool operator<=(const char* string, const BString& other);
_EXPORT bool operator>(const char* string, const BString& other);
_EXPORT bool operator>=(const char* string, const BString& other);
// Negative, zero or positive, as strcmp orders the two.
_EXPORT int Compare(const BString& a, const BString& b);
_EXPORT int ICompare(const BString& a, const BString& b);
