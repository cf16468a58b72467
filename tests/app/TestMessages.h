#pragma once

// Shared material of the app kit tests: a message with every field type
// and several values per name, and a writer of raw flattened bytes for
// building damaged and hostile input by hand.

#include <string>
#include <vector>

#include <Message.h>

// Every field type, two values where a name can hold several, a nested
// message with its own nested message.
BMessage RichMessage();

// Checks every value RichMessage() holds (with gtest expectations).
void ExpectRichValues(const BMessage& message);

std::vector<char> FlattenToBytes(const BMessage& message);

// Writes the flattened form field by field; Total() patches the size.
class WireWriter {
public:
	WireWriter& U32(uint32 value);
	WireWriter& Bytes(const void* data, size_t size);
	// Magic, version, a size placeholder, what and the field count.
	WireWriter& Header(uint32 what, uint32 fieldCount);
	// Name (with NUL), type, flags and count; the values follow.
	WireWriter& FieldStart(const char* name, uint32 type, uint32 flags, uint32 count);
	WireWriter& Value(const void* data, uint32 size);
	// Sets the header's total size to the bytes written so far.
	std::vector<char> Total();

	std::vector<char> fBytes;
};
