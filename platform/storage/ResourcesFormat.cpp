// BResources' form in bytes: reading it back with every size checked, and
// writing it. The form is described in Resources.h.

#include "Resources.h"

#include <string.h>

#include <set>
#include <utility>

#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"

namespace {

// The caller makes sure that four bytes can be read at this address.
uint32
GetUInt32(const uint8* at)
{
	uint32 value = 0;
	LittleEndianReader(at, 4).ReadUInt32(value);
	return value;
}

// A range that starts after the item table and ends within the total.
bool
IsInside(uint32 offset, uint32 size, size_t tableEnd, size_t total)
{
	// The size is compared with the room left because adding could wrap: offset 100 and size
	// 4294967280 add up to 84 in 32 bits and would pass for a total of 200. Testing offset <=
	// total first keeps the subtraction from wrapping. An empty range may start right at the
	// total.
	return offset >= tableEnd && offset <= total && size <= total - offset;
}

} // namespace


bool
BResources::_IsResourceFile(const uint8* start)
{
	return GetUInt32(start) == kMagic;
}


status_t
BResources::_Parse(const uint8* bytes, size_t size, std::vector<Item>* items)
{
	// The size test comes first, since the header fields are read without further checks.
	if (size < kHeaderSize || GetUInt32(bytes) != kMagic)
		return B_BAD_DATA;
	uint32 version = GetUInt32(bytes + 4);
	uint32 total = GetUInt32(bytes + 8);
	uint32 count = GetUInt32(bytes + 12);
	// total >= kHeaderSize is settled before the subtraction that needs it. Dividing bounds the
	// count by the room for its table: a total of 112 leaves 96 bytes, so at most 4 items. Bytes
	// after total are allowed and ignored.
	if (version != kVersion || total < kHeaderSize || total > size || total > kMaxSize
		|| count > (uint32)kMaxItems || count > (total - kHeaderSize) / kItemSize)
		return B_BAD_DATA;

	size_t tableEnd = kHeaderSize + (size_t)count * kItemSize;
	// Items are gathered here and swapped in at the end, so an early return leaves the caller's
	// list as it was.
	std::vector<Item> read(count);
	std::set<std::pair<type_code, int32>> seen;
	for (uint32 i = 0; i < count; i++) {
		const uint8* entry = bytes + kHeaderSize + (size_t)i * kItemSize;
		uint32 nameOffset = GetUInt32(entry + 8);
		uint32 nameSize = GetUInt32(entry + 12);
		uint32 dataOffset = GetUInt32(entry + 16);
		uint32 dataSize = GetUInt32(entry + 20);
		// memchr runs only once the name is known to lie inside the buffer. A NUL is refused
		// because names are handed out as C strings, which it would cut short.
		if (nameSize > kMaxNameLength || !IsInside(nameOffset, nameSize, tableEnd, total)
			|| !IsInside(dataOffset, dataSize, tableEnd, total)
			|| memchr(bytes + nameOffset, '\0', nameSize) != nullptr)
			return B_BAD_DATA;
		Item& item = read[i];
		item.type = GetUInt32(entry);
		item.id = (int32)GetUInt32(entry + 4);
		// insert reports false for a pair already seen. _Find stops at the first match, so a
		// second item with the same pair could not be reached by id.
		if (!seen.insert(std::make_pair(item.type, item.id)).second)
			return B_BAD_DATA;
		item.name.assign((const char*)bytes + nameOffset, nameSize);
		item.data.assign(bytes + dataOffset, bytes + dataOffset + dataSize);
	}
	items->swap(read);
	return B_OK;
}


std::vector<uint8>
BResources::_Flatten(const std::vector<Item>& items)
{
	size_t total = kHeaderSize + items.size() * kItemSize;
	for (const Item& item : items)
		total += item.name.size() + item.data.size();

	std::vector<uint8> bytes;
	bytes.reserve(total);
	LittleEndianWriter out(bytes);
	out.WriteUInt32(kMagic);
	out.WriteUInt32(kVersion);
	out.WriteUInt32((uint32)total);
	out.WriteUInt32((uint32)items.size());
	// next runs ahead over the bytes that the second loop writes, so both loops must go name, then
	// data, item by item. One item with a 5-byte name has its name at 16 + 24 = 40 and its data at
	// 45.
	size_t next = kHeaderSize + items.size() * kItemSize;
	for (const Item& item : items) {
		// The order of these six fields must match the entry offsets 0 to 20 that _Parse reads.
		out.WriteUInt32(item.type);
		out.WriteUInt32((uint32)item.id);
		out.WriteUInt32((uint32)next);
		out.WriteUInt32((uint32)item.name.size());
		next += item.name.size();
		out.WriteUInt32((uint32)next);
		out.WriteUInt32((uint32)item.data.size());
		next += item.data.size();
	}
	for (const Item& item : items) {
		out.WriteBytes(item.name.data(), item.name.size());
		out.WriteBytes(item.data.data(), item.data.size());
	}
	return bytes;
}
