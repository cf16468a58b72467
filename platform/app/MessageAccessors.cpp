// The typed Add, Find, Replace, Has and Get calls of BMessage, all thin
// layers over the raw field calls in Message.cpp.

#include "Message.h"

#include <string.h>

#include <Flattenable.h>
#include <Messenger.h>
#include <Point.h>
#include <Rect.h>
#include <String.h>

#include "MessageField.h"

// Copies one value's bytes into *value and leaves *value alone on any error. The copy length is
// sizeof(T), so T must be exactly as large as the values held under type, for example uint8 for
// B_BOOL_TYPE or a 16-byte BRect for B_RECT_TYPE. MessageField::FixedSizeOf lists these sizes.
template <typename T>
status_t
BMessage::_FindFixed(const char* name, type_code type, int32 index, T* value) const
{
	// Checked before the lookup, so a null value gives B_BAD_VALUE even when the name is missing.
	if (value == nullptr)
		return B_BAD_VALUE;
	const void* data;
	ssize_t size;
	status_t status = _FindValue(name, type, index, &data, &size);
	if (status == B_OK)
		memcpy((void*)value, data, sizeof(T));
	return status;
}


// Turns every lookup error into defaultValue, so a caller cannot tell a missing value from a
// stored one that equals the default. Use the matching Find or Has call where that matters.
template <typename T>
T
BMessage::_GetFixed(const char* name, type_code type, int32 index, T defaultValue) const
{
	T value = defaultValue;
	return _FindFixed(name, type, index, &value) == B_OK ? value : defaultValue;
}


// Every fixed-size type has the same family of calls; the values are kept
// as their in-memory bytes.
#define FIXED_SIZE_ACCESSORS(Name, T, typeCode)                                                    \
	status_t BMessage::Add##Name(const char* name, T value)                                        \
	{                                                                                              \
		return _Add(name, typeCode, &value, sizeof(T), true);                                      \
	}                                                                                              \
	status_t BMessage::Find##Name(const char* name, T* value) const                                \
	{                                                                                              \
		return _FindFixed(name, typeCode, 0, value);                                               \
	}                                                                                              \
	status_t BMessage::Find##Name(const char* name, int32 index, T* value) const                   \
	{                                                                                              \
		return _FindFixed(name, typeCode, index, value);                                           \
	}                                                                                              \
	status_t BMessage::Replace##Name(const char* name, T value)                                    \
	{                                                                                              \
		return _Replace(name, typeCode, 0, &value, sizeof(T));                                     \
	}                                                                                              \
	status_t BMessage::Replace##Name(const char* name, int32 index, T value)                       \
	{                                                                                              \
		return _Replace(name, typeCode, index, &value, sizeof(T));                                 \
	}                                                                                              \
	bool BMessage::Has##Name(const char* name, int32 index) const                                  \
	{                                                                                              \
		return HasData(name, typeCode, index);                                                     \
	}

// Each line makes six methods: one Add, two Find, two Replace and one Has. The C++ type and the
// type code must agree in size, because Add and Replace store sizeof(T) bytes and _FindFixed
// copies sizeof(T) bytes back out.
FIXED_SIZE_ACCESSORS(Int8, int8, B_INT8_TYPE)
FIXED_SIZE_ACCESSORS(Int16, int16, B_INT16_TYPE)
FIXED_SIZE_ACCESSORS(Int32, int32, B_INT32_TYPE)
FIXED_SIZE_ACCESSORS(Int64, int64, B_INT64_TYPE)
FIXED_SIZE_ACCESSORS(UInt8, uint8, B_UINT8_TYPE)
FIXED_SIZE_ACCESSORS(UInt16, uint16, B_UINT16_TYPE)
FIXED_SIZE_ACCESSORS(UInt32, uint32, B_UINT32_TYPE)
FIXED_SIZE_ACCESSORS(UInt64, uint64, B_UINT64_TYPE)
FIXED_SIZE_ACCESSORS(Float, float, B_FLOAT_TYPE)
FIXED_SIZE_ACCESSORS(Double, double, B_DOUBLE_TYPE)
FIXED_SIZE_ACCESSORS(Rect, BRect, B_RECT_TYPE)
FIXED_SIZE_ACCESSORS(Point, BPoint, B_POINT_TYPE)

#undef FIXED_SIZE_ACCESSORS

#define GET_ACCESSORS(Name, T, typeCode)                                                           \
	T BMessage::Get##Name(const char* name, T defaultValue) const                                  \
	{                                                                                              \
		return _GetFixed(name, typeCode, 0, defaultValue);                                         \
	}                                                                                              \
	T BMessage::Get##Name(const char* name, int32 index, T defaultValue) const                     \
	{                                                                                              \
		return _GetFixed(name, typeCode, index, defaultValue);                                     \
	}

GET_ACCESSORS(Int8, int8, B_INT8_TYPE)
GET_ACCESSORS(Int16, int16, B_INT16_TYPE)
GET_ACCESSORS(Int32, int32, B_INT32_TYPE)
GET_ACCESSORS(Int64, int64, B_INT64_TYPE)
GET_ACCESSORS(UInt8, uint8, B_UINT8_TYPE)
GET_ACCESSORS(UInt16, uint16, B_UINT16_TYPE)
GET_ACCESSORS(UInt32, uint32, B_UINT32_TYPE)
GET_ACCESSORS(UInt64, uint64, B_UINT64_TYPE)
GET_ACCESSORS(Float, float, B_FLOAT_TYPE)
GET_ACCESSORS(Double, double, B_DOUBLE_TYPE)

#undef GET_ACCESSORS

BRect
BMessage::GetRect(const char* name, const BRect& defaultValue) const
{
	// Written out by hand because GET_ACCESSORS takes its default by value, while this one comes
	// in by const reference. T is still deduced as plain BRect, so the result is a copy and not a
	// reference to the default.
	return _GetFixed(name, B_RECT_TYPE, 0, defaultValue);
}


BRect
BMessage::GetRect(const char* name, int32 index, const BRect& defaultValue) const
{
	return _GetFixed(name, B_RECT_TYPE, index, defaultValue);
}


BPoint
BMessage::GetPoint(const char* name, const BPoint& defaultValue) const
{
	return _GetFixed(name, B_POINT_TYPE, 0, defaultValue);
}


BPoint
BMessage::GetPoint(const char* name, int32 index, const BPoint& defaultValue) const
{
	return _GetFixed(name, B_POINT_TYPE, index, defaultValue);
}


// Bools are kept as one byte, 0 or 1.
status_t
BMessage::AddBool(const char* name, bool value)
{
	// MessageField::IsValidValue refuses a bool byte above 1, and the reader in MessageFormat.cpp
	// applies that check to each value, so the byte is set to exactly 0 or 1 here.
	uint8 byte = value ? 1 : 0;
	return _Add(name, B_BOOL_TYPE, &byte, 1, true);
}


status_t
BMessage::FindBool(const char* name, bool* value) const
{
	return FindBool(name, 0, value);
}


// Reads the stored byte into a local first and converts it, so the caller's bool is only written
// once the lookup has succeeded.
status_t
BMessage::FindBool(const char* name, int32 index, bool* value) const
{
	uint8 byte = 0;
	// _FindFixed gets the address of the local byte and so could never notice a null value itself.
	if (value == nullptr)
		return B_BAD_VALUE;
	status_t status = _FindFixed(name, B_BOOL_TYPE, index, &byte);
	if (status == B_OK)
		*value = byte != 0;
	return status;
}


status_t
BMessage::ReplaceBool(const char* name, bool value)
{
	return ReplaceBool(name, 0, value);
}


status_t
BMessage::ReplaceBool(const char* name, int32 index, bool value)
{
	uint8 byte = value ? 1 : 0;
	return _Replace(name, B_BOOL_TYPE, index, &byte, 1);
}


bool
BMessage::HasBool(const char* name, int32 index) const
{
	return HasData(name, B_BOOL_TYPE, index);
}


bool
BMessage::GetBool(const char* name, bool defaultValue) const
{
	return GetBool(name, 0, defaultValue);
}


// Goes through FindBool rather than _GetFixed, so that the stored byte is turned into a bool in
// just one place.
bool
BMessage::GetBool(const char* name, int32 index, bool defaultValue) const
{
	bool value = defaultValue;
	return FindBool(name, index, &value) == B_OK ? value : defaultValue;
}


// Strings are kept with their NUL.
status_t
BMessage::AddString(const char* name, const char* value)
{
	// Must come before strlen, which cannot take a null pointer.
	if (value == nullptr)
		return B_BAD_VALUE;
	// The size counts the NUL: "abc" takes 4 bytes and an empty string 1, which meets the rule in
	// MessageField::IsValidValue that a string has at least one byte and ends in NUL. The field is
	// not marked as fixed size, since its strings may differ in length.
	return _Add(name, B_STRING_TYPE, value, (ssize_t)strlen(value) + 1, false);
}


// Passes on a plain C string whose length is measured again with strlen, so a BString with a NUL
// inside is stored only up to that NUL.
status_t
BMessage::AddString(const char* name, const BString& value)
{
	return AddString(name, value.String());
}


status_t
BMessage::FindString(const char* name, const char** value) const
{
	return FindString(name, 0, value);
}


// Hands out the pointer that _FindValue gives, without making a copy. The caller must not free it,
// and should copy the text, or use the BString overload, if it is needed after the message changes
// or goes away.
status_t
BMessage::FindString(const char* name, int32 index, const char** value) const
{
	if (value == nullptr)
		return B_BAD_VALUE;
	const void* data;
	// The size is not asked for, because the stored NUL already marks the end of the text.
	status_t status = _FindValue(name, B_STRING_TYPE, index, &data, nullptr);
	if (status == B_OK)
		*value = (const char*)data;
	return status;
}


status_t
BMessage::FindString(const char* name, BString* value) const
{
	return FindString(name, 0, value);
}


// Fills the caller's BString with its own copy of the text. On an error the BString keeps what it
// had.
status_t
BMessage::FindString(const char* name, int32 index, BString* value) const
{
	if (value == nullptr)
		return B_BAD_VALUE;
	const char* string;
	status_t status = FindString(name, index, &string);
	if (status == B_OK)
		value->SetTo(string);
	return status;
}


status_t
BMessage::ReplaceString(const char* name, const char* value)
{
	return ReplaceString(name, 0, value);
}


// Measures the new text with its NUL just as AddString does, so a replaced value has the same form
// as an added one.
status_t
BMessage::ReplaceString(const char* name, int32 index, const char* value)
{
	if (value == nullptr)
		return B_BAD_VALUE;
	return _Replace(name, B_STRING_TYPE, index, value, (ssize_t)strlen(value) + 1);
}


status_t
BMessage::ReplaceString(const char* name, const BString& value)
{
	return ReplaceString(name, 0, value.String());
}


status_t
BMessage::ReplaceString(const char* name, int32 index, const BString& value)
{
	return ReplaceString(name, index, value.String());
}


bool
BMessage::HasString(const char* name, int32 index) const
{
	return HasData(name, B_STRING_TYPE, index);
}


const char*
BMessage::GetString(const char* name, const char* defaultValue) const
{
	return GetString(name, 0, defaultValue);
}


// Returns either the stored text or the very pointer passed as defaultValue. The default is never
// read here, so it may be null.
const char*
BMessage::GetString(const char* name, int32 index, const char* defaultValue) const
{
	const char* value;
	return FindString(name, index, &value) == B_OK ? value : defaultValue;
}


// Nested messages are kept flattened, which makes them deep copies.
status_t
BMessage::AddMessage(const char* name, const BMessage* message)
{
	if (message == nullptr)
		return B_BAD_VALUE;
	std::vector<char> bytes(message->FlattenedSize());
	// Flattening is finished before _Add is reached. A failure therefore leaves this message
	// unchanged, and a message added to itself is stored as it was before the call.
	status_t status = message->Flatten(bytes.data(), (ssize_t)bytes.size());
	if (status != B_OK)
		return status;
	return _Add(name, B_MESSAGE_TYPE, bytes.data(), (ssize_t)bytes.size(), false);
}


status_t
BMessage::FindMessage(const char* name, BMessage* message) const
{
	return FindMessage(name, 0, message);
}


// Rebuilds a separate message from the stored bytes on each call. Changes made to the result do
// not reach the stored value until it is put back with ReplaceMessage. If the lookup fails,
// *message is not touched, but an error can also come from Unflatten.
status_t
BMessage::FindMessage(const char* name, int32 index, BMessage* message) const
{
	if (message == nullptr)
		return B_BAD_VALUE;
	const void* data;
	ssize_t size;
	status_t status = _FindValue(name, B_MESSAGE_TYPE, index, &data, &size);
	if (status != B_OK)
		return status;
	return message->Unflatten((const char*)data, size);
}


status_t
BMessage::ReplaceMessage(const char* name, const BMessage* message)
{
	return ReplaceMessage(name, 0, message);
}


status_t
BMessage::ReplaceMessage(const char* name, int32 index, const BMessage* message)
{
	if (message == nullptr)
		return B_BAD_VALUE;
	// As in AddMessage, the new bytes are complete before the old value is touched, so a failed
	// Flatten keeps the old value.
	std::vector<char> bytes(message->FlattenedSize());
	status_t status = message->Flatten(bytes.data(), (ssize_t)bytes.size());
	if (status != B_OK)
		return status;
	return _Replace(name, B_MESSAGE_TYPE, index, bytes.data(), (ssize_t)bytes.size());
}


bool
BMessage::HasMessage(const char* name, int32 index) const
{
	return HasData(name, B_MESSAGE_TYPE, index);
}


// Pointers are kept as 64-bit integers.
status_t
BMessage::AddPointer(const char* name, const void* pointer)
{
	// Going through uintptr_t first gives an integer of the pointer's own width, which is then
	// widened. The value thus takes 8 bytes on 32-bit builds too, as MessageField::FixedSizeOf
	// expects. Only the address is stored: the message does not own the object or keep it alive.
	uint64 value = (uint64)(uintptr_t)pointer;
	return _Add(name, B_POINTER_TYPE, &value, sizeof(value), true);
}


status_t
BMessage::FindPointer(const char* name, void** pointer) const
{
	return FindPointer(name, 0, pointer);
}


// Undoes the conversion in AddPointer, narrowing the 64-bit integer to the pointer's width before
// the cast. *pointer is written only on success.
status_t
BMessage::FindPointer(const char* name, int32 index, void** pointer) const
{
	if (pointer == nullptr)
		return B_BAD_VALUE;
	uint64 value;
	status_t status = _FindFixed(name, B_POINTER_TYPE, index, &value);
	if (status == B_OK)
		*pointer = (void*)(uintptr_t)value;
	return status;
}


status_t
BMessage::ReplacePointer(const char* name, const void* pointer)
{
	return ReplacePointer(name, 0, pointer);
}


status_t
BMessage::ReplacePointer(const char* name, int32 index, const void* pointer)
{
	uint64 value = (uint64)(uintptr_t)pointer;
	return _Replace(name, B_POINTER_TYPE, index, &value, sizeof(value));
}


bool
BMessage::HasPointer(const char* name, int32 index) const
{
	return HasData(name, B_POINTER_TYPE, index);
}


const void*
BMessage::GetPointer(const char* name, const void* defaultValue) const
{
	return GetPointer(name, 0, defaultValue);
}


// A stored null pointer counts as found and is returned as null. The default is used only when the
// lookup fails.
const void*
BMessage::GetPointer(const char* name, int32 index, const void* defaultValue) const
{
	void* pointer;
	return FindPointer(name, index, &pointer) == B_OK ? pointer : defaultValue;
}


// Messengers are kept as their two tokens.
status_t
BMessage::AddMessenger(const char* name, const BMessenger& messenger)
{
	// The looper token goes first and the handler token second. FindMessenger and ReplaceMessenger
	// rely on the same order, so all three must change together. Two int32 values make up the 8
	// bytes that MessageField::FixedSizeOf gives for a messenger.
	int32 tokens[2] = {messenger.fLooperToken, messenger.fHandlerToken};
	return _Add(name, B_MESSENGER_TYPE, tokens, sizeof(tokens), true);
}


status_t
BMessage::FindMessenger(const char* name, BMessenger* messenger) const
{
	return FindMessenger(name, 0, messenger);
}


status_t
BMessage::FindMessenger(const char* name, int32 index, BMessenger* messenger) const
{
	if (messenger == nullptr)
		return B_BAD_VALUE;
	int32 tokens[2];
	// The & matters: it makes T an int32[2], so all 8 bytes are copied. Passing plain tokens would
	// make T an int32 and fill only the first token.
	status_t status = _FindFixed(name, B_MESSENGER_TYPE, index, &tokens);
	if (status == B_OK)
		*messenger = BMessenger(tokens[0], tokens[1]);
	return status;
}


status_t
BMessage::ReplaceMessenger(const char* name, const BMessenger& messenger)
{
	return ReplaceMessenger(name, 0, messenger);
}


status_t
BMessage::ReplaceMessenger(const char* name, int32 index, const BMessenger& messenger)
{
	int32 tokens[2] = {messenger.fLooperToken, messenger.fHandlerToken};
	return _Replace(name, B_MESSENGER_TYPE, index, tokens, sizeof(tokens));
}


bool
BMessage::HasMessenger(const char* name, int32 index) const
{
	return HasData(name, B_MESSENGER_TYPE, index);
}


status_t
BMessage::AddData(const char* name, type_code type, const void* data, ssize_t numBytes,
	bool isFixedSize, int32 /*count*/)
{
	return _Add(name, type, data, numBytes, isFixedSize);
}


status_t
BMessage::FindData(const char* name, type_code type, const void** data, ssize_t* numBytes) const
{
	return FindData(name, type, 0, data, numBytes);
}


// Gives access to the stored bytes without copying them, under the same limits as the const char*
// form of FindString. Here data is required, while numBytes may be null when the size is of no
// interest.
status_t
BMessage::FindData(
	const char* name, type_code type, int32 index, const void** data, ssize_t* numBytes) const
{
	if (data == nullptr)
		return B_BAD_VALUE;
	return _FindValue(name, type, index, data, numBytes);
}


status_t
BMessage::ReplaceData(const char* name, type_code type, const void* data, ssize_t numBytes)
{
	return _Replace(name, type, 0, data, numBytes);
}


status_t
BMessage::ReplaceData(
	const char* name, type_code type, int32 index, const void* data, ssize_t numBytes)
{
	return _Replace(name, type, index, data, numBytes);
}


// Runs the ordinary lookup with no place for results and keeps only whether it worked. The typed
// Has calls all end here. For a nested message this tells that a value is present, not that it can
// be unflattened.
bool
BMessage::HasData(const char* name, type_code type, int32 index) const
{
	return _FindValue(name, type, index, nullptr, nullptr) == B_OK;
}


namespace {

// An object's flattened bytes, or an error.
status_t
FlattenObject(const BFlattenable* object, std::vector<uint8>* bytes)
{
	if (object == nullptr)
		return B_BAD_VALUE;
	ssize_t size = object->FlattenedSize();
	// A negative size is an error code and is passed on as the status. It must be caught before
	// the cast to size_t, which would turn it into a huge length.
	if (size < 0)
		return (status_t)size;
	bytes->resize((size_t)size);
	return object->Flatten(bytes->data(), size);
}

} // namespace


status_t
BMessage::AddFlat(const char* name, const BFlattenable* object, int32 count)
{
	std::vector<uint8> bytes;
	// FlattenObject also checks object for null, so it has to run before object->TypeCode() and
	// object->IsFixedSize() are called below.
	status_t status = FlattenObject(object, &bytes);
	if (status != B_OK)
		return status;
	return AddData(name, object->TypeCode(), bytes.data(), (ssize_t)bytes.size(),
		object->IsFixedSize(), count);
}


status_t
BMessage::FindFlat(const char* name, BFlattenable* object) const
{
	return FindFlat(name, 0, object);
}


// The caller names no type, so the field is looked up by name first and the object is asked
// whether it accepts the field's type. Only then is the value fetched, and the object is left
// alone until Unflatten.
status_t
BMessage::FindFlat(const char* name, int32 index, BFlattenable* object) const
{
	if (object == nullptr)
		return B_BAD_VALUE;
	// A null name never reaches _Find, and the next check tells it apart from a name that is not
	// there.
	const MessageField* field = name != nullptr ? _Find(name) : nullptr;
	if (field == nullptr)
		return name == nullptr ? B_BAD_VALUE : B_NAME_NOT_FOUND;
	if (!object->AllowsTypeCode(field->fType))
		return B_BAD_TYPE;
	const void* data;
	ssize_t size;
	status_t status = _FindValue(name, field->fType, index, &data, &size);
	if (status != B_OK)
		return status;
	// The object gets the type of the stored field, which may differ from its own TypeCode() if it
	// accepts several.
	return object->Unflatten(field->fType, data, size);
}


status_t
BMessage::ReplaceFlat(const char* name, const BFlattenable* object)
{
	return ReplaceFlat(name, 0, object);
}


// Flattens first, so a null object or a failed Flatten leaves the old value in place. Unlike
// FindFlat, it looks for the field under the object's own type code.
status_t
BMessage::ReplaceFlat(const char* name, int32 index, const BFlattenable* object)
{
	std::vector<uint8> bytes;
	status_t status = FlattenObject(object, &bytes);
	if (status != B_OK)
		return status;
	return _Replace(name, object->TypeCode(), index, bytes.data(), (ssize_t)bytes.size());
}
