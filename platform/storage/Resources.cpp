/*
 * Holds typed, numbered items of data in memory, reads them from a file and writes them to a
 * stream. SetTo empties the list and lets _Read find the bytes, either the whole file or one ELF
 * section, which _Parse then turns into items. Lookups and changes go through _Find, which relies
 * on a type and id pair being held once. Pointers handed out lead into fItems, so adding, removing
 * or reading again can invalidate them.
 */
#include "Resources.h"

#include <string.h>

#include "DataIO.h"
#include "ElfSection.h"

BResources::BResources(BPositionIO* file)
{
	SetTo(file);
}


status_t
BResources::SetTo(BPositionIO* file)
{
	// The items are replaced only when all of them were read.
	fItems.clear();
	fInitStatus = _Read(file);
	return fInitStatus;
}


status_t
BResources::_Read(BPositionIO* file)
{
	if (file == nullptr)
		return B_BAD_VALUE;
	off_t fileSize;
	if (file->GetSize(&fileSize) != B_OK)
		return B_IO_ERROR;
	uint8 start[4];
	if (fileSize < (off_t)sizeof(start))
		return B_BAD_TYPE;
	// Four bytes are enough to tell a resource file from anything else; what is not one is tried
	// as an ELF image.
	status_t status = read_exactly(file, 0, start, sizeof(start));
	if (status != B_OK)
		return status;

	off_t offset = 0;
	// A resource file is taken whole, from offset 0 to its end; for an image both values are
	// replaced by those of the section.
	uint64 size = (uint64)fileSize;
	if (!_IsResourceFile(start)) {
		status = find_elf_section(file, fileSize, kSectionName, &offset, &size);
		// An image without the section has no resources, which is fine.
		if (status != B_OK)
			return status == B_NAME_NOT_FOUND ? B_OK : status;
	}
	// The size is checked before anything is allocated for it.
	if (size > kMaxSize)
		return B_BAD_DATA;
	std::vector<uint8> bytes((size_t)size);
	status = read_exactly(file, offset, bytes.data(), bytes.size());
	if (status != B_OK)
		return status;
	return _Parse(bytes.data(), bytes.size(), &fItems);
}


bool
BResources::GetResourceInfo(
	int32 index, type_code* type, int32* id, const char** name, size_t* length) const
{
	if (index < 0 || index >= CountResources())
		return false;
	const Item& item = fItems[index];
	if (type != nullptr)
		*type = item.type;
	if (id != nullptr)
		*id = item.id;
	if (name != nullptr)
		*name = item.name.c_str();
	if (length != nullptr)
		*length = item.data.size();
	return true;
}


const BResources::Item*
BResources::_Find(type_code type, int32 id) const
{
	for (const Item& item : fItems) {
		if (item.type == type && item.id == id)
			return &item;
	}
	return nullptr;
}


bool
BResources::HasResource(type_code type, int32 id) const
{
	return _Find(type, id) != nullptr;
}


const void*
BResources::LoadResource(type_code type, int32 id, size_t* length) const
{
	const Item* item = _Find(type, id);
	if (item == nullptr)
		return nullptr;
	if (length != nullptr)
		*length = item->data.size();
	// Empty data is still there.
	static const uint8 kEmpty = 0;
	// An empty vector may return a null data pointer, which callers would take for a missing item,
	// so a static byte stands in.
	return item->data.empty() ? &kEmpty : item->data.data();
}


const void*
BResources::LoadResource(type_code type, const char* name, size_t* length) const
{
	if (name == nullptr)
		return nullptr;
	for (const Item& item : fItems) {
		// The first item of that type and name wins. An unnamed item has the name "", so an empty
		// name finds it.
		if (item.type == type && item.name == name)
			return LoadResource(type, item.id, length);
	}
	return nullptr;
}


status_t
BResources::AddResource(type_code type, int32 id, const void* data, size_t length, const char* name)
{
	size_t nameLength = name != nullptr ? strlen(name) : 0;
	if (nameLength > kMaxNameLength || (data == nullptr && length > 0))
		return B_BAD_VALUE;
	// What the resources would take with this item in place of any old one.
	const Item* old = _Find(type, id);
	// Counts what _Flatten would write. A first item with a 5-byte name and 10 bytes of data takes
	// 16 + 24 + 5 + 10 = 55 bytes. A replaced item keeps its table entry, and the loop below
	// leaves out its old name and data.
	size_t total =
		kHeaderSize + kItemSize * (fItems.size() + (old == nullptr ? 1 : 0)) + nameLength + length;
	for (const Item& item : fItems) {
		if (&item != old)
			total += item.name.size() + item.data.size();
	}
	// Replacing is still allowed with kMaxItems items held, as the count does not grow.
	if (total > kMaxSize || (old == nullptr && CountResources() >= kMaxItems))
		return B_BAD_VALUE;

	// The new item is complete before fItems changes, so name and data may point into the very
	// item being replaced.
	Item item;
	item.type = type;
	item.id = id;
	item.name.assign(name != nullptr ? name : "");
	item.data.assign((const uint8*)data, (const uint8*)data + length);
	// old still points into fItems, as nothing was added or removed since _Find; its distance from
	// the start is the index. Replacing keeps the item's place in the order.
	if (old != nullptr)
		fItems[old - fItems.data()] = std::move(item);
	else
		fItems.push_back(std::move(item));
	// After a failed SetTo the list is empty, and adding an item turns it into a usable set built
	// in memory.
	fInitStatus = B_OK;
	return B_OK;
}


status_t
BResources::RemoveResource(type_code type, int32 id)
{
	const Item* item = _Find(type, id);
	if (item == nullptr)
		return B_ENTRY_NOT_FOUND;
	// Later items move down by one, so a loop over indexes that removes items should run from the
	// end.
	fItems.erase(fItems.begin() + (item - fItems.data()));
	return B_OK;
}


status_t
BResources::WriteTo(BDataIO* stream) const
{
	if (stream == nullptr)
		return B_BAD_VALUE;
	std::vector<uint8> bytes = _Flatten(fItems);
	size_t done = 0;
	while (done < bytes.size()) {
		ssize_t written = stream->Write(bytes.data() + done, bytes.size() - done);
		// A stream may take fewer bytes than offered, hence the loop. A write of 0 bytes counts as
		// an error, or the loop would never end.
		if (written <= 0)
			return written < 0 ? (status_t)written : B_IO_ERROR;
		done += (size_t)written;
	}
	return B_OK;
}
