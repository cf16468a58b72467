/*
 * Keeps a message's content and its delivery state side by side in one object. The content is the
 * command code and a list of named fields, which callers change by name and index. The delivery
 * state is three tokens and two flags; BLooper stamps the tokens on the copy it queues, and they
 * are read back when the message is dispatched or answered. Emptying or unflattening a message
 * touches only the content, so a delivered message can still be answered afterwards.
 */
#pragma once

// A typed bag of named fields with a command code, the unit that loopers
// queue and dispatch and that settings travel in. A name holds one or more
// values of a single type. Nested messages are held by value: adding one
// copies it, finding one copies it out.
//
// Flatten/Unflatten write and read this project's own little-endian format;
// Unflatten checks every byte it is given and leaves the message empty on
// any failure. Pointer and messenger fields are flattened as raw integers:
// they are only meaningful inside the process that wrote them.

#include <vector>

#include <SupportDefs.h>
#include <TypeConstants.h>

// These classes are only declared, which is enough for pointers, references and signatures. Code
// that passes or receives a BRect, BPoint or BMessenger by value must include their headers
// itself.
class BDataIO;
class BFlattenable;
class BHandler;
class BMessenger;
class BPoint;
class BRect;
class BString;
// An incomplete type here, so inline members of this header must not touch fFields; even IsEmpty
// is defined in Message.cpp.
class MessageField;

class _EXPORT BMessage {
public:
	// The looper treats B_QUIT_REQUESTED addressed to itself as a request to quit. A failed
	// Unflatten sets this to 0, while MakeEmpty leaves it alone.
	uint32 what = 0;

	BMessage();
	BMessage(uint32 command);
	BMessage(const BMessage& other);
	// The looper deletes dispatched messages through a BMessage pointer. What PostMessage queues
	// is a plain BMessage copy, so the members and overrides of a derived class do not reach the
	// handler.
	virtual ~BMessage();
	// Copies the delivery state along with the fields, so the copy has the same return address.
	BMessage& operator=(const BMessage& other);

	// Field inspection. nameFound points into the message and stays valid
	// until the message changes.
	status_t GetInfo(type_code typeRequested, int32 index, char** nameFound, type_code* typeFound,
		int32* countFound = nullptr) const;
	// The outputs may be null, and they stay untouched when an error is returned.
	status_t GetInfo(const char* name, type_code* typeFound, int32* countFound = nullptr,
		bool* fixedSize = nullptr) const;
	// Counts fields, not values: one name holding three values counts as 1.
	int32 CountNames(type_code type = B_ANY_TYPE) const;
	bool IsEmpty() const;
	status_t MakeEmpty();
	bool HasSpecifiers() const { return false; }
	void PrintToStream() const;

	// Later values move down by one, and removing the last value removes the name as well. Calling
	// this with index 0 on a name with three values succeeds three times, then gives
	// B_NAME_NOT_FOUND.
	status_t RemoveData(const char* name, int32 index = 0);
	status_t RemoveName(const char* name);
	// Keeps the values and the field's place in the order; fails with B_NAME_IN_USE if another
	// field has the new name.
	status_t Rename(const char* oldName, const char* newName);

	// Serialised form. The sized Unflatten is the one to use; the unsized
	// form takes the total size from the header and so trusts the caller
	// that the buffer holds at least that many bytes. From a stream,
	// Unflatten consumes exactly one message; after a failure the stream's
	// position is wherever reading stopped.
	ssize_t FlattenedSize() const;
	// The size is the room in the buffer and may exceed what is needed. The number of bytes
	// written is not returned, so take it from FlattenedSize.
	status_t Flatten(char* buffer, ssize_t size) const;
	status_t Flatten(BDataIO* stream, ssize_t* size = nullptr) const;
	// A failure discards the old fields as well, so parse into a separate message if the current
	// content must survive.
	status_t Unflatten(const char* buffer, ssize_t size);
	status_t Unflatten(const char* buffer);
	status_t Unflatten(BDataIO* stream);

	// Delivery information, set by the looper that delivers the message.
	bool WasDelivered() const { return fWasDelivered; }
	bool IsSourceWaiting() const { return false; }
	// True for the copy that SendReply sends. BHandler uses it to leave replies unanswered at the
	// end of a handler chain.
	bool IsReply() const { return fIsReply; }
	BMessenger ReturnAddress() const;
	// FIXME: replies are always asynchronous; nobody can wait for one.
	status_t SendReply(uint32 command, BHandler* replyTo = nullptr);
	// The reply is copied and stays with the caller. Fails with B_BAD_REPLY when no reply looper
	// is recorded, otherwise returns the result of sending.
	status_t SendReply(BMessage* reply, BHandler* replyTo = nullptr);

	// Raw data. A fixed-size field requires every value to have the size
	// of the first one.
	status_t AddData(const char* name, type_code type, const void* data, ssize_t numBytes,
		bool isFixedSize = true, int32 count = 1);
	status_t FindData(const char* name, type_code type, const void** data, ssize_t* numBytes) const;
	status_t FindData(
		const char* name, type_code type, int32 index, const void** data, ssize_t* numBytes) const;
	status_t ReplaceData(const char* name, type_code type, const void* data, ssize_t numBytes);
	status_t ReplaceData(
		const char* name, type_code type, int32 index, const void* data, ssize_t numBytes);
	bool HasData(const char* name, type_code type, int32 index = 0) const;

	status_t AddBool(const char* name, bool value);
	status_t AddInt8(const char* name, int8 value);
	status_t AddInt16(const char* name, int16 value);
	status_t AddInt32(const char* name, int32 value);
	status_t AddInt64(const char* name, int64 value);
	status_t AddUInt8(const char* name, uint8 value);
	status_t AddUInt16(const char* name, uint16 value);
	status_t AddUInt32(const char* name, uint32 value);
	status_t AddUInt64(const char* name, uint64 value);
	status_t AddFloat(const char* name, float value);
	status_t AddDouble(const char* name, double value);
	status_t AddString(const char* name, const char* value);
	status_t AddString(const char* name, const BString& value);
	status_t AddRect(const char* name, BRect value);
	status_t AddPoint(const char* name, BPoint value);
	status_t AddMessage(const char* name, const BMessage* message);
	status_t AddPointer(const char* name, const void* pointer);
	status_t AddMessenger(const char* name, const BMessenger& messenger);
	status_t AddFlat(const char* name, const BFlattenable* object, int32 count = 1);

	status_t FindBool(const char* name, bool* value) const;
	status_t FindBool(const char* name, int32 index, bool* value) const;
	status_t FindInt8(const char* name, int8* value) const;
	status_t FindInt8(const char* name, int32 index, int8* value) const;
	status_t FindInt16(const char* name, int16* value) const;
	status_t FindInt16(const char* name, int32 index, int16* value) const;
	status_t FindInt32(const char* name, int32* value) const;
	status_t FindInt32(const char* name, int32 index, int32* value) const;
	status_t FindInt64(const char* name, int64* value) const;
	status_t FindInt64(const char* name, int32 index, int64* value) const;
	status_t FindUInt8(const char* name, uint8* value) const;
	status_t FindUInt8(const char* name, int32 index, uint8* value) const;
	status_t FindUInt16(const char* name, uint16* value) const;
	status_t FindUInt16(const char* name, int32 index, uint16* value) const;
	status_t FindUInt32(const char* name, uint32* value) const;
	status_t FindUInt32(const char* name, int32 index, uint32* value) const;
	status_t FindUInt64(const char* name, uint64* value) const;
	status_t FindUInt64(const char* name, int32 index, uint64* value) const;
	status_t FindFloat(const char* name, float* value) const;
	status_t FindFloat(const char* name, int32 index, float* value) const;
	status_t FindDouble(const char* name, double* value) const;
	status_t FindDouble(const char* name, int32 index, double* value) const;
	// The string stays owned by the message.
	status_t FindString(const char* name, const char** value) const;
	status_t FindString(const char* name, int32 index, const char** value) const;
	status_t FindString(const char* name, BString* value) const;
	status_t FindString(const char* name, int32 index, BString* value) const;
	status_t FindRect(const char* name, BRect* value) const;
	status_t FindRect(const char* name, int32 index, BRect* value) const;
	status_t FindPoint(const char* name, BPoint* value) const;
	status_t FindPoint(const char* name, int32 index, BPoint* value) const;
	status_t FindMessage(const char* name, BMessage* message) const;
	status_t FindMessage(const char* name, int32 index, BMessage* message) const;
	status_t FindPointer(const char* name, void** pointer) const;
	status_t FindPointer(const char* name, int32 index, void** pointer) const;
	status_t FindMessenger(const char* name, BMessenger* messenger) const;
	status_t FindMessenger(const char* name, int32 index, BMessenger* messenger) const;
	status_t FindFlat(const char* name, BFlattenable* object) const;
	status_t FindFlat(const char* name, int32 index, BFlattenable* object) const;

	status_t ReplaceBool(const char* name, bool value);
	status_t ReplaceBool(const char* name, int32 index, bool value);
	status_t ReplaceInt8(const char* name, int8 value);
	status_t ReplaceInt8(const char* name, int32 index, int8 value);
	status_t ReplaceInt16(const char* name, int16 value);
	status_t ReplaceInt16(const char* name, int32 index, int16 value);
	status_t ReplaceInt32(const char* name, int32 value);
	// The index comes before the value: ReplaceInt32(name, 2, 7) means index 2 and value 7, while
	// ReplaceInt32(name, 2) takes 2 as the new value.
	status_t ReplaceInt32(const char* name, int32 index, int32 value);
	status_t ReplaceInt64(const char* name, int64 value);
	status_t ReplaceInt64(const char* name, int32 index, int64 value);
	status_t ReplaceUInt8(const char* name, uint8 value);
	status_t ReplaceUInt8(const char* name, int32 index, uint8 value);
	status_t ReplaceUInt16(const char* name, uint16 value);
	status_t ReplaceUInt16(const char* name, int32 index, uint16 value);
	status_t ReplaceUInt32(const char* name, uint32 value);
	status_t ReplaceUInt32(const char* name, int32 index, uint32 value);
	status_t ReplaceUInt64(const char* name, uint64 value);
	status_t ReplaceUInt64(const char* name, int32 index, uint64 value);
	status_t ReplaceFloat(const char* name, float value);
	status_t ReplaceFloat(const char* name, int32 index, float value);
	status_t ReplaceDouble(const char* name, double value);
	status_t ReplaceDouble(const char* name, int32 index, double value);
	status_t ReplaceString(const char* name, const char* value);
	status_t ReplaceString(const char* name, int32 index, const char* value);
	status_t ReplaceString(const char* name, const BString& value);
	status_t ReplaceString(const char* name, int32 index, const BString& value);
	status_t ReplaceRect(const char* name, BRect value);
	status_t ReplaceRect(const char* name, int32 index, BRect value);
	status_t ReplacePoint(const char* name, BPoint value);
	status_t ReplacePoint(const char* name, int32 index, BPoint value);
	status_t ReplaceMessage(const char* name, const BMessage* message);
	status_t ReplaceMessage(const char* name, int32 index, const BMessage* message);
	status_t ReplacePointer(const char* name, const void* pointer);
	status_t ReplacePointer(const char* name, int32 index, const void* pointer);
	status_t ReplaceMessenger(const char* name, const BMessenger& messenger);
	status_t ReplaceMessenger(const char* name, int32 index, const BMessenger& messenger);
	status_t ReplaceFlat(const char* name, const BFlattenable* object);
	status_t ReplaceFlat(const char* name, int32 index, const BFlattenable* object);

	bool HasBool(const char* name, int32 index = 0) const;
	bool HasInt8(const char* name, int32 index = 0) const;
	bool HasInt16(const char* name, int32 index = 0) const;
	bool HasInt32(const char* name, int32 index = 0) const;
	bool HasInt64(const char* name, int32 index = 0) const;
	bool HasUInt8(const char* name, int32 index = 0) const;
	bool HasUInt16(const char* name, int32 index = 0) const;
	bool HasUInt32(const char* name, int32 index = 0) const;
	bool HasUInt64(const char* name, int32 index = 0) const;
	bool HasFloat(const char* name, int32 index = 0) const;
	bool HasDouble(const char* name, int32 index = 0) const;
	bool HasString(const char* name, int32 index = 0) const;
	bool HasRect(const char* name, int32 index = 0) const;
	bool HasPoint(const char* name, int32 index = 0) const;
	bool HasMessage(const char* name, int32 index = 0) const;
	bool HasPointer(const char* name, int32 index = 0) const;
	bool HasMessenger(const char* name, int32 index = 0) const;

	// The value found, or the given default when there is none.
	bool GetBool(const char* name, bool defaultValue = false) const;
	// The number of arguments picks the overload: GetBool(name, 1) takes the 1 as a default of
	// true, not as an index. Reading index 1 needs all three arguments.
	bool GetBool(const char* name, int32 index, bool defaultValue) const;
	// The numeric getters have no built-in default. The caller has to choose one that it can tell
	// from a stored value, or use the Find form, which returns a status.
	int8 GetInt8(const char* name, int8 defaultValue) const;
	int8 GetInt8(const char* name, int32 index, int8 defaultValue) const;
	int16 GetInt16(const char* name, int16 defaultValue) const;
	int16 GetInt16(const char* name, int32 index, int16 defaultValue) const;
	int32 GetInt32(const char* name, int32 defaultValue) const;
	int32 GetInt32(const char* name, int32 index, int32 defaultValue) const;
	int64 GetInt64(const char* name, int64 defaultValue) const;
	int64 GetInt64(const char* name, int32 index, int64 defaultValue) const;
	uint8 GetUInt8(const char* name, uint8 defaultValue) const;
	uint8 GetUInt8(const char* name, int32 index, uint8 defaultValue) const;
	uint16 GetUInt16(const char* name, uint16 defaultValue) const;
	uint16 GetUInt16(const char* name, int32 index, uint16 defaultValue) const;
	uint32 GetUInt32(const char* name, uint32 defaultValue) const;
	uint32 GetUInt32(const char* name, int32 index, uint32 defaultValue) const;
	uint64 GetUInt64(const char* name, uint64 defaultValue) const;
	uint64 GetUInt64(const char* name, int32 index, uint64 defaultValue) const;
	float GetFloat(const char* name, float defaultValue) const;
	float GetFloat(const char* name, int32 index, float defaultValue) const;
	double GetDouble(const char* name, double defaultValue) const;
	double GetDouble(const char* name, int32 index, double defaultValue) const;
	// The built-in default is null, so a caller that relies on it must be ready for a null
	// pointer.
	const char* GetString(const char* name, const char* defaultValue = nullptr) const;
	const char* GetString(const char* name, int32 index, const char* defaultValue) const;
	// Returned by value, so the result does not depend on how long defaultValue lives.
	BRect GetRect(const char* name, const BRect& defaultValue) const;
	BRect GetRect(const char* name, int32 index, const BRect& defaultValue) const;
	BPoint GetPoint(const char* name, const BPoint& defaultValue) const;
	BPoint GetPoint(const char* name, int32 index, const BPoint& defaultValue) const;
	const void* GetPointer(const char* name, const void* defaultValue = nullptr) const;
	const void* GetPointer(const char* name, int32 index, const void* defaultValue) const;

private:
	// BLooper stamps the tokens on queued copies, sets the delivered flag and picks the handler by
	// fTargetToken.
	friend class BLooper;
	friend class BMessenger;
	friend class MessageFormat;

	const MessageField* _Find(const char* name) const;
	MessageField* _Find(const char* name);
	// B_ANY_TYPE skips the type test. The data output receives a pointer to the stored bytes, not
	// a copy.
	status_t _FindValue(
		const char* name, type_code type, int32 index, const void** data, ssize_t* size) const;
	// Appends to an existing field or starts a new one. The first value settles the type and, for
	// a fixed-size field, the length of those that follow.
	status_t _Add(const char* name, type_code type, const void* data, ssize_t size, bool fixedSize);
	// Changes one existing value and does not add any; when a check fails the old value is kept.
	status_t _Replace(
		const char* name, type_code type, int32 index, const void* data, ssize_t size);
	// T is deduced from the value pointer but the type code is not, so the caller has to pass a
	// matching pair.
	template <typename T>
	status_t _FindFixed(const char* name, type_code type, int32 index, T* value) const;
	template <typename T>
	T _GetFixed(const char* name, type_code type, int32 index, T defaultValue) const;
	void _ClearDelivery();
	void _PrintToStream(int depth) const;

	// New names go to the end, and GetInfo counts in this order. Adding or removing a field can
	// move the others in memory, so pointers from _Find must not be kept across such a change.
	std::vector<MessageField> fFields;

	// Where the message goes and where replies go, as looper and handler
	// tokens rather than pointers, so that a stale address is never used.
	int32 fTargetToken = -1;
	// Negative while there is nobody to reply to.
	int32 fReplyLooperToken = -1;
	int32 fReplyHandlerToken = -1;
	// Cleared on each posted copy and set just before the looper calls DispatchMessage.
	bool fWasDelivered = false;
	// Posting does not reset it, so it reaches the receiving handler with the queued copy.
	bool fIsReply = false;
};
