// BMessage::PrintToStream: a readable dump of a message for debugging.

#include "Message.h"

#include <ctype.h>
#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include <Point.h>
#include <Rect.h>

#include "MessageField.h"

namespace {

// A four-character code as text when it is printable, else in hex.
void
FormatCode(uint32 code, char* out, size_t size)
{
	// Shifting from the top byte down gives the characters in reading order on any byte order:
	// 0x424F4F4C becomes B, O, O, L and prints as 'BOOL'.
	char chars[4] = {(char)(code >> 24), (char)(code >> 16), (char)(code >> 8), (char)code};
	for (char c : chars) {
		// The cast matters because isprint is undefined for negative values, which a plain char of
		// 0x80 or above can be. One unprintable byte puts the whole code in hex, so 1 prints as
		// 0x00000001.
		if (!isprint((unsigned char)c)) {
			snprintf(out, size, "0x%08" PRIx32, code);
			return;
		}
	}
	// chars has no terminating NUL; the precision of 4 keeps snprintf from reading past it.
	snprintf(out, size, "'%.4s'", chars);
}


// Copies the value out instead of casting the pointer, so the bytes need no particular alignment.
// They must hold at least sizeof(T) bytes, which the caller ensures by matching T to the field's
// type.
template <typename T>
T
ValueAs(const std::vector<uint8>& bytes)
{
	T value;
	memcpy((void*)&value, bytes.data(), sizeof(T));
	return value;
}


void
PrintValue(type_code type, const std::vector<uint8>& bytes)
{
	switch (type) {
		case B_BOOL_TYPE:
			printf("%s", bytes[0] ? "true" : "false");
			break;
		case B_INT8_TYPE:
			printf("%d", ValueAs<int8>(bytes));
			break;
		case B_INT16_TYPE:
			printf("%d", ValueAs<int16>(bytes));
			break;
		case B_INT32_TYPE:
			printf("%" PRId32, ValueAs<int32>(bytes));
			break;
		case B_INT64_TYPE:
			printf("%" PRId64, ValueAs<int64>(bytes));
			break;
		case B_UINT8_TYPE:
			printf("%u", ValueAs<uint8>(bytes));
			break;
		case B_UINT16_TYPE:
			printf("%u", ValueAs<uint16>(bytes));
			break;
		case B_UINT32_TYPE:
			printf("%" PRIu32, ValueAs<uint32>(bytes));
			break;
		case B_UINT64_TYPE:
			printf("%" PRIu64, ValueAs<uint64>(bytes));
			break;
		case B_FLOAT_TYPE:
			printf("%g", ValueAs<float>(bytes));
			break;
		case B_DOUBLE_TYPE:
			printf("%g", ValueAs<double>(bytes));
			break;
		case B_STRING_TYPE:
			printf("\"%s\"", (const char*)bytes.data());
			break;
		case B_POINTER_TYPE:
			// Read as 64 bits whatever the size of a pointer in this process.
			printf("0x%" PRIx64, ValueAs<uint64>(bytes));
			break;
		case B_POINT_TYPE: {
			BPoint p = ValueAs<BPoint>(bytes);
			printf("BPoint(%g, %g)", p.x, p.y);
			break;
		}
		case B_RECT_TYPE: {
			BRect r = ValueAs<BRect>(bytes);
			printf("BRect(%g, %g, %g, %g)", r.left, r.top, r.right, r.bottom);
			break;
		}
		default:
			// A type without a case above shows its size instead of its content.
			printf("%zu bytes", bytes.size());
			break;
	}
}

} // namespace


void
BMessage::PrintToStream() const
{
	// The recursive part ends at its closing brace without a newline, so that the caller decides
	// what follows a nested message.
	_PrintToStream(0);
	printf("\n");
}


void
BMessage::_PrintToStream(int depth) const
{
	// Room for the longer form, 0x and eight digits with the NUL, 11 bytes.
	char code[16];
	FormatCode(what, code, sizeof(code));
	printf("BMessage(%s) {\n", code);
	for (const MessageField& field : fFields) {
		FormatCode(field.fType, code, sizeof(code));
		for (int32 i = 0; i < field.CountValues(); i++) {
			// The empty string padded to the given width makes the indent: 4 columns for a field
			// at depth 0, 8 at depth 1.
			printf("%*s%s[%" PRId32 "] = %s ", (depth + 1) * 4, "", field.fName.c_str(), i, code);
			if (field.fType == B_MESSAGE_TYPE) {
				// A nested message is stored flattened, so it is rebuilt first. Its opening brace
				// continues this line, and its closing brace, at depth * 4, lines up with the
				// field's name.
				BMessage nested;
				nested.Unflatten(
					(const char*)field.fValues[i].data(), (ssize_t)field.fValues[i].size());
				nested._PrintToStream(depth + 1);
			} else
				PrintValue(field.fType, field.fValues[i]);
			printf("\n");
		}
	}
	printf("%*s}", depth * 4, "");
}
