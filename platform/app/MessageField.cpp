/*
 * Holds the rules for field values: a table of sizes by type code, and a check that raw bytes fit
 * their type, which uses that table first.
 */
#include "MessageField.h"

#include <TypeConstants.h>

ssize_t
MessageField::FixedSizeOf(type_code type)
{
	switch (type) {
		case B_BOOL_TYPE:
		case B_CHAR_TYPE:
		case B_INT8_TYPE:
		case B_UINT8_TYPE:
			return 1;
		case B_INT16_TYPE:
		case B_UINT16_TYPE:
			return 2;
		case B_INT32_TYPE:
		case B_UINT32_TYPE:
		case B_FLOAT_TYPE:
		case B_RGB_COLOR_TYPE:
			return 4;
		case B_INT64_TYPE:
		case B_UINT64_TYPE:
		case B_DOUBLE_TYPE:
		case B_POINT_TYPE:
		case B_POINTER_TYPE:
		case B_MESSENGER_TYPE:
		case B_PATTERN_TYPE:
		case B_SIZE_T_TYPE:
		case B_SSIZE_T_TYPE:
		case B_OFF_T_TYPE:
		case B_TIME_TYPE:
			return 8;
		case B_RECT_TYPE:
			return 16;
		default:
			// Zero means the type has no set size, so IsValidValue skips its size check.
			return 0;
	}
}


bool
MessageField::IsValidValue(type_code type, const void* data, size_t size)
{
	const uint8* bytes = (const uint8*)data;
	ssize_t fixedSize = FixedSizeOf(type);
	// Also ensures that a bool has its one byte before bytes[0] is read below.
	if (fixedSize > 0 && size != (size_t)fixedSize)
		return false;
	switch (type) {
		case B_BOOL_TYPE:
			return bytes[0] <= 1;
		case B_STRING_TYPE:
		case B_MIME_STRING_TYPE:
			return size > 0 && bytes[size - 1] == '\0';
		default:
			return true;
	}
}
