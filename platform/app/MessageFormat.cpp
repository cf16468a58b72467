#include "MessageFormat.h"

#include <string.h>

#include <string_view>
#include <unordered_set>

#include <DataIO.h>
#include <Message.h>

#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"
#include "MessageField.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
	"field values are kept in host order, which must be the wire order");

namespace {

// Smallest encoding of a field: name size, a one-character name with its
// NUL, type, flags, count and one empty value.
const size_t kMinFieldSize = 4 + 2 + 4 + 4 + 4 + 4;
const size_t kReadChunk = 64 * 1024;

bool
IsValidName(const uint8* name, size_t size)
{
	// Sizes count the NUL, which must be the only one.
	if (size < 2 || size > MessageFormat::kMaxNameLength + 1)
		return false;
	return name[size - 1] == '\0' && memchr(name, '\0', size - 1) == nullptr;
}

status_t
ReadValues(LittleEndianReader& in, MessageField& field, uint32 count, int32 depth)
{
	// Every value takes at least its size word: a count the bytes cannot
	// hold fails before anything is allocated for it.
	if (count == 0 || count > in.Left() / 4)
		return B_BAD_DATA;
	field.fValues.reserve(count);
	for (uint32 i = 0; i < count; i++) {
		uint32 size;
		const uint8* bytes;
		if (!in.ReadUInt32(size) || !in.ReadSpan(size, &bytes))
			return B_BAD_DATA;
		if (field.fFixedSize && i > 0 && size != field.fValues[0].size())
			return B_BAD_DATA;
		if (!MessageField::IsValidValue(field.fType, bytes, size))
			return B_BAD_DATA;
		if (field.fType == B_MESSAGE_TYPE) {
			BMessage nested;
			status_t status = MessageFormat::Read(bytes, size, depth + 1, &nested);
			if (status != B_OK)
				return status;
		}
		field.fValues.emplace_back(bytes, bytes + size);
	}
	return B_OK;
}

// The names read so far, pointing into the buffer being read, so that the
// duplicate check costs the same for the last of many fields as for the first.
typedef std::unordered_set<std::string_view> NameIndex;

status_t
ReadField(LittleEndianReader& in, int32 depth, NameIndex& names, std::vector<MessageField>& fields)
{
	uint32 nameSize, type, flags, count;
	const uint8* name;
	if (!in.ReadUInt32(nameSize) || !in.ReadSpan(nameSize, &name) || !IsValidName(name, nameSize))
		return B_BAD_DATA;
	if (!in.ReadUInt32(type) || !in.ReadUInt32(flags) || !in.ReadUInt32(count))
		return B_BAD_DATA;
	if (type == B_ANY_TYPE || (flags & ~MessageFormat::kFixedSizeFlag) != 0)
		return B_BAD_DATA;
	bool fixedSize = (flags & MessageFormat::kFixedSizeFlag) != 0;
	// Known fixed-size types are always written as fixed size.
	if (MessageField::FixedSizeOf(type) > 0 && !fixedSize)
		return B_BAD_DATA;
	if (!names.emplace((const char*)name, nameSize - 1).second)
		return B_BAD_DATA;
	fields.emplace_back((const char*)name, type, fixedSize);
	return ReadValues(in, fields.back(), count, depth);
}

} // namespace


size_t
MessageFormat::SizeOf(const BMessage& message)
{
	size_t size = kHeaderSize;
	for (const MessageField& field : message.fFields) {
		size += 4 + field.fName.size() + 1 + 12;
		for (const std::vector<uint8>& value : field.fValues)
			size += 4 + value.size();
	}
	return size;
}


void
MessageFormat::Write(const BMessage& message, uint8* buffer)
{
	size_t size = SizeOf(message);
	LittleEndianWriter out(buffer, size);
	out.WriteUInt32(kMagic);
	out.WriteUInt32(kVersion);
	out.WriteUInt32((uint32)size);
	out.WriteUInt32(message.what);
	out.WriteUInt32((uint32)message.fFields.size());
	for (const MessageField& field : message.fFields) {
		out.WriteUInt32((uint32)field.fName.size() + 1);
		out.WriteBytes(field.fName.c_str(), field.fName.size() + 1);
		out.WriteUInt32(field.fType);
		out.WriteUInt32(field.fFixedSize ? kFixedSizeFlag : 0);
		out.WriteUInt32((uint32)field.fValues.size());
		for (const std::vector<uint8>& value : field.fValues) {
			out.WriteUInt32((uint32)value.size());
			out.WriteBytes(value.data(), value.size());
		}
	}
}


status_t
MessageFormat::ReadPrefix(const uint8* data, size_t* totalSize)
{
	LittleEndianReader in(data, kPrefixSize);
	uint32 magic, version, total;
	in.ReadUInt32(magic);
	in.ReadUInt32(version);
	in.ReadUInt32(total);
	if (magic != kMagic)
		return B_NOT_A_MESSAGE;
	if (version != kVersion || total < kHeaderSize || total > kMaxSize)
		return B_BAD_DATA;
	*totalSize = total;
	return B_OK;
}


status_t
MessageFormat::Read(const uint8* data, size_t size, int32 depth, BMessage* message)
{
	if (depth > kMaxDepth)
		return B_BAD_DATA;
	if (data == nullptr || size < kHeaderSize)
		return size == 0 || data == nullptr ? B_NOT_A_MESSAGE : B_BAD_DATA;
	size_t total;
	status_t status = ReadPrefix(data, &total);
	if (status != B_OK)
		return status;
	// The fields must end exactly at the declared size.
	if (total != size)
		return B_BAD_DATA;

	LittleEndianReader in(data + kPrefixSize, size - kPrefixSize);
	uint32 what, fieldCount;
	in.ReadUInt32(what);
	in.ReadUInt32(fieldCount);
	if (fieldCount > in.Left() / kMinFieldSize)
		return B_BAD_DATA;
	message->what = what;
	message->fFields.reserve(fieldCount);
	NameIndex names;
	names.reserve(fieldCount);
	for (uint32 i = 0; i < fieldCount; i++) {
		status = ReadField(in, depth, names, message->fFields);
		if (status != B_OK)
			return status;
	}
	return in.Left() == 0 ? B_OK : B_BAD_DATA;
}


namespace {

// Reads exactly size bytes unless the stream ends or fails first.
status_t
ReadFully(BDataIO* stream, uint8* buffer, size_t size)
{
	size_t done = 0;
	while (done < size) {
		ssize_t got = stream->Read(buffer + done, size - done);
		if (got < 0)
			return (status_t)got;
		if (got == 0)
			return B_BAD_DATA;
		done += (size_t)got;
	}
	return B_OK;
}

} // namespace


status_t
MessageFormat::ReadStream(BDataIO* stream, std::vector<uint8>* bytes)
{
	uint8 prefix[kPrefixSize];
	status_t status = ReadFully(stream, prefix, kPrefixSize);
	if (status != B_OK)
		return status;
	size_t total;
	status = ReadPrefix(prefix, &total);
	if (status != B_OK)
		return status;

	bytes->assign(prefix, prefix + kPrefixSize);
	while (bytes->size() < total) {
		size_t chunk = min_c(kReadChunk, total - bytes->size());
		size_t start = bytes->size();
		bytes->resize(start + chunk);
		status = ReadFully(stream, bytes->data() + start, chunk);
		if (status != B_OK)
			return status;
	}
	return B_OK;
}
