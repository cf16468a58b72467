/*
 * Stores, looks up and checks the named values of a message, turns messages into bytes and back,
 * and sends replies. Values are kept as raw byte vectors inside fields; _Add and _Replace check
 * them before storing, and _FindValue is the checked way to read them. MessageFormat does the
 * actual reading and writing, while the methods here check sizes and arguments and decide what is
 * left after a failure. Replies go to the looper and handler tokens stored in the message.
 */
#include "Message.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <DataIO.h>
#include <Messenger.h>

#include "MessageField.h"
#include "MessageFormat.h"

// Defined here, like the copy constructor and destructor, because the field vector needs
// MessageField to be a complete type and Message.h only declares it.
BMessage::BMessage() = default;


BMessage::BMessage(uint32 command) :
	what(command)
{
}


BMessage::BMessage(const BMessage& other) = default;


BMessage::~BMessage() = default;


BMessage&
BMessage::operator=(const BMessage& other)
{
	if (this != &other) {
		// Members are listed by hand, unlike in the defaulted copy constructor, so a new member
		// has to be added here too.
		what = other.what;
		fFields = other.fFields;
		fTargetToken = other.fTargetToken;
		fReplyLooperToken = other.fReplyLooperToken;
		fReplyHandlerToken = other.fReplyHandlerToken;
		fWasDelivered = other.fWasDelivered;
		fIsReply = other.fIsReply;
	}
	return *this;
}


status_t
BMessage::GetInfo(type_code typeRequested, int32 index, char** nameFound, type_code* typeFound,
	int32* countFound) const
{
	if (index < 0)
		return B_BAD_INDEX;
	bool anyOfType = false;
	for (const MessageField& field : fFields) {
		if (typeRequested != B_ANY_TYPE && field.fType != typeRequested)
			continue;
		anyOfType = true;
		// The index counts matching fields alone: with index 2 the first two matches lower it to 1
		// and 0, and the third is reported.
		if (index-- > 0)
			continue;
		if (nameFound != nullptr)
			*nameFound = const_cast<char*>(field.fName.c_str());
		if (typeFound != nullptr)
			*typeFound = field.fType;
		if (countFound != nullptr)
			*countFound = field.CountValues();
		return B_OK;
	}
	// An empty message gives B_BAD_TYPE even for B_ANY_TYPE, since no field matched.
	return anyOfType ? B_BAD_INDEX : B_BAD_TYPE;
}


status_t
BMessage::GetInfo(const char* name, type_code* typeFound, int32* countFound, bool* fixedSize) const
{
	if (name == nullptr)
		return B_BAD_VALUE;
	const MessageField* field = _Find(name);
	if (field == nullptr)
		return B_NAME_NOT_FOUND;
	if (typeFound != nullptr)
		*typeFound = field->fType;
	if (countFound != nullptr)
		*countFound = field->CountValues();
	if (fixedSize != nullptr)
		*fixedSize = field->fFixedSize;
	return B_OK;
}


int32
BMessage::CountNames(type_code type) const
{
	int32 count = 0;
	for (const MessageField& field : fFields) {
		if (type == B_ANY_TYPE || field.fType == type)
			count++;
	}
	return count;
}


bool
BMessage::IsEmpty() const
{
	return fFields.empty();
}


status_t
BMessage::MakeEmpty()
{
	// The command code and the delivery tokens stay.
	fFields.clear();
	return B_OK;
}


status_t
BMessage::RemoveData(const char* name, int32 index)
{
	if (name == nullptr)
		return B_BAD_VALUE;
	MessageField* field = _Find(name);
	if (field == nullptr)
		return B_NAME_NOT_FOUND;
	if (index < 0 || index >= field->CountValues())
		return B_BAD_INDEX;
	field->fValues.erase(field->fValues.begin() + index);
	// A name without values does not exist.
	if (field->fValues.empty())
		fFields.erase(fFields.begin() + (field - fFields.data()));
	return B_OK;
}


status_t
BMessage::RemoveName(const char* name)
{
	if (name == nullptr)
		return B_BAD_VALUE;
	MessageField* field = _Find(name);
	if (field == nullptr)
		return B_NAME_NOT_FOUND;
	fFields.erase(fFields.begin() + (field - fFields.data()));
	return B_OK;
}


status_t
BMessage::Rename(const char* oldName, const char* newName)
{
	if (oldName == nullptr || newName == nullptr || newName[0] == '\0'
		|| strlen(newName) > MessageFormat::kMaxNameLength)
		return B_BAD_VALUE;
	MessageField* field = _Find(oldName);
	if (field == nullptr)
		return B_NAME_NOT_FOUND;
	// Renaming a field to its own name succeeds. Another name in use is refused, because of two
	// fields with the same name _Find would see just the first.
	if (strcmp(oldName, newName) != 0 && _Find(newName) != nullptr)
		return B_NAME_IN_USE;
	field->fName = newName;
	return B_OK;
}


ssize_t
BMessage::FlattenedSize() const
{
	return (ssize_t)MessageFormat::SizeOf(*this);
}


status_t
BMessage::Flatten(char* buffer, ssize_t size) const
{
	size_t needed = MessageFormat::SizeOf(*this);
	// Checked before the buffer, so an oversized message reports B_NO_MEMORY whatever buffer is
	// passed.
	if (needed > MessageFormat::kMaxSize)
		return B_NO_MEMORY;
	if (buffer == nullptr || size < 0 || (size_t)size < needed)
		return B_BAD_VALUE;
	MessageFormat::Write(*this, (uint8*)buffer);
	return B_OK;
}


status_t
BMessage::Flatten(BDataIO* stream, ssize_t* size) const
{
	if (stream == nullptr)
		return B_BAD_VALUE;
	size_t needed = MessageFormat::SizeOf(*this);
	if (needed > MessageFormat::kMaxSize)
		return B_NO_MEMORY;
	std::vector<uint8> bytes(needed);
	MessageFormat::Write(*this, bytes.data());
	ssize_t written = stream->Write(bytes.data(), needed);
	if (written < 0)
		return (status_t)written;
	// After a short write the stream may hold part of a message, and size is left unset.
	if ((size_t)written != needed)
		return B_IO_ERROR;
	if (size != nullptr)
		*size = (ssize_t)needed;
	return B_OK;
}


status_t
BMessage::Unflatten(const char* buffer, ssize_t size)
{
	// Read into a fresh message first: the buffer may belong to this one.
	BMessage parsed;
	status_t status = size < 0
		? B_BAD_VALUE
		: MessageFormat::Read((const uint8*)buffer, (size_t)size, 0, &parsed);
	what = status == B_OK ? parsed.what : 0;
	// The old fields move into parsed and are freed on return, after the buffer has been read.
	fFields.swap(parsed.fFields);
	if (status != B_OK)
		fFields.clear();
	return status;
}


status_t
BMessage::Unflatten(const char* buffer)
{
	// The header says how long the buffer is; only its first bytes are read
	// before that size has been checked.
	size_t total = 0;
	status_t status =
		buffer == nullptr ? B_BAD_VALUE : MessageFormat::ReadPrefix((const uint8*)buffer, &total);
	if (status != B_OK) {
		what = 0;
		fFields.clear();
		return status;
	}
	return Unflatten(buffer, (ssize_t)total);
}


status_t
BMessage::Unflatten(BDataIO* stream)
{
	std::vector<uint8> bytes;
	status_t status = stream == nullptr ? B_BAD_VALUE : MessageFormat::ReadStream(stream, &bytes);
	if (status != B_OK) {
		what = 0;
		fFields.clear();
		return status;
	}
	return Unflatten((const char*)bytes.data(), (ssize_t)bytes.size());
}


BMessenger
BMessage::ReturnAddress() const
{
	return BMessenger(fReplyLooperToken, fReplyHandlerToken);
}


status_t
BMessage::SendReply(uint32 command, BHandler* replyTo)
{
	BMessage reply(command);
	return SendReply(&reply, replyTo);
}


status_t
BMessage::SendReply(BMessage* reply, BHandler* replyTo)
{
	if (reply == nullptr)
		return B_BAD_VALUE;
	// The token starts at -1, which means that no reply address was recorded.
	if (fReplyLooperToken < 0)
		return B_BAD_REPLY;
	// The reply flag goes on a copy, so the caller's message is not marked.
	BMessage copy(*reply);
	copy.fIsReply = true;
	return ReturnAddress().SendMessage(&copy, replyTo);
}


// The name must not be null; callers check that first. The result may dangle once fields are added
// or removed.
const MessageField*
BMessage::_Find(const char* name) const
{
	for (const MessageField& field : fFields) {
		if (field.fName == name)
			return &field;
	}
	return nullptr;
}


MessageField*
BMessage::_Find(const char* name)
{
	return const_cast<MessageField*>(static_cast<const BMessage*>(this)->_Find(name));
}


// Reports the first failing test in the order name, type, index. On success data points into the
// message. Both outputs may be null, which _Replace uses to run the checks alone.
status_t
BMessage::_FindValue(
	const char* name, type_code type, int32 index, const void** data, ssize_t* size) const
{
	if (name == nullptr)
		return B_BAD_VALUE;
	const MessageField* field = _Find(name);
	if (field == nullptr)
		return B_NAME_NOT_FOUND;
	if (type != B_ANY_TYPE && field->fType != type)
		return B_BAD_TYPE;
	if (index < 0 || index >= field->CountValues())
		return B_BAD_INDEX;
	const std::vector<uint8>& value = field->fValues[index];
	if (data != nullptr)
		*data = value.data();
	if (size != nullptr)
		*size = (ssize_t)value.size();
	return B_OK;
}


namespace {

status_t
CheckValue(type_code type, const void* data, ssize_t size)
{
	if (size < 0 || (size > 0 && data == nullptr) || (size_t)size > MessageFormat::kMaxSize)
		return B_BAD_VALUE;
	if (!MessageField::IsValidValue(type, data, (size_t)size))
		return B_BAD_VALUE;
	// A nested message must read back, nesting bound included.
	if (type == B_MESSAGE_TYPE) {
		BMessage nested;
		// Starts at depth 1 because the value will sit one level inside this message; Unflatten
		// starts a top-level one at 0.
		if (MessageFormat::Read((const uint8*)data, (size_t)size, 1, &nested) != B_OK)
			return B_BAD_VALUE;
	}
	return B_OK;
}

} // namespace


status_t
BMessage::_Add(const char* name, type_code type, const void* data, ssize_t size, bool fixedSize)
{
	if (name == nullptr || name[0] == '\0' || strlen(name) > MessageFormat::kMaxNameLength
		|| type == B_ANY_TYPE)
		return B_BAD_VALUE;
	// Checked before a field is created, so a refused value leaves no empty field behind.
	status_t status = CheckValue(type, data, size);
	if (status != B_OK)
		return status;
	MessageField* field = _Find(name);
	if (field == nullptr) {
		// Settled when the field is created; fixedSize is ignored on later calls. Types with a
		// known size are fixed in any case.
		fixedSize = fixedSize || MessageField::FixedSizeOf(type) > 0;
		fFields.emplace_back(name, type, fixedSize);
		field = &fFields.back();
	} else if (field->fType != type) {
		return B_BAD_TYPE;
	} else if (field->fFixedSize && (size_t)size != field->fValues[0].size()) {
		// A fixed field begun with a 4-byte value refuses an 8-byte one here.
		return B_BAD_VALUE;
	}
	const uint8* bytes = (const uint8*)data;
	field->fValues.emplace_back(bytes, bytes + size);
	return B_OK;
}


status_t
BMessage::_Replace(const char* name, type_code type, int32 index, const void* data, ssize_t size)
{
	status_t status = _FindValue(name, type, index, nullptr, nullptr);
	if (status != B_OK)
		return status;
	status = CheckValue(type, data, size);
	if (status != B_OK)
		return status;
	MessageField* field = _Find(name);
	// Compared even when replacing the only value, so replacement cannot change a fixed field's
	// size.
	if (field->fFixedSize && (size_t)size != field->fValues[0].size())
		return B_BAD_VALUE;
	const uint8* bytes = (const uint8*)data;
	field->fValues[index].assign(bytes, bytes + size);
	return B_OK;
}


// Puts the tokens and flags back to the defaults of a fresh message; the fields and the command
// code are kept.
void
BMessage::_ClearDelivery()
{
	fTargetToken = -1;
	fReplyLooperToken = -1;
	fReplyHandlerToken = -1;
	fWasDelivered = false;
	fIsReply = false;
}
