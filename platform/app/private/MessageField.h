#pragma once

// One named field of a BMessage: its type and its values, each kept as the
// bytes that Flatten writes. Internal to the app kit.

#include <string>
#include <vector>

#include <SupportDefs.h>

class MessageField {
public:
	MessageField(const char* name, type_code type, bool fixedSize) :
		fName(name),
		fType(type),
		fFixedSize(fixedSize)
	{
	}

	// The size every value of a type must have, or 0 for variable sizes.
	static ssize_t FixedSizeOf(type_code type);
	// Whether bytes are an acceptable value of the type (a string ends with
	// its NUL, a bool is 0 or 1, a fixed type has exactly its size).
	static bool IsValidValue(type_code type, const void* data, size_t size);

	int32 CountValues() const { return (int32)fValues.size(); }

	std::string fName;
	type_code fType = 0;
	bool fFixedSize = false;
	std::vector<std::vector<uint8>> fValues;
};
