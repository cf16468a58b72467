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
	fItems.clear();
	fInitStatus = B_BAD_VALUE;
	if (file == nullptr)
		return fInitStatus;
	off_t fileSize;
	uint8 start[4];
	fInitStatus = file->GetSize(&fileSize) != B_OK ? B_IO_ERROR
		: fileSize < (off_t)sizeof(start) ? B_BAD_TYPE
		: read_exactly(file, 0, start, sizeof(start));
	if (fInitStatus != B_OK)
		return fInitStatus;

	off_t offset = 0;
	uint64 size = (uint64)fileSize;
	if (!_IsResourceFile(start)) {
		fInitStatus = find_elf_section(file, fileSize, kSectionName, &offset, &size);
		if (fInitStatus == B_NAME_NOT_FOUND)
			fInitStatus = B_OK;
		if (fInitStatus != B_OK || size == 0)
			return fInitStatus;
	}
	// The size is checked before anything is allocated for it.
	if (size > kMaxSize) {
		fInitStatus = B_BAD_DATA;
		return fInitStatus;
	}
	std::vector<uint8> bytes((size_t)size);
	fInitStatus = read_exactly(file, offset, bytes.data(), bytes.size());
	if (fInitStatus == B_OK)
		fInitStatus = _Parse(bytes.data(), bytes.size(), &fItems);
	return fInitStatus;
}


bool
BResources::GetResourceInfo(int32 index, type_code* type, int32* id, const char** name,
	size_t* length) const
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
	return item->data.data();
}


const void*
BResources::LoadResource(type_code type, const char* name, size_t* length) const
{
	if (name == nullptr)
		return nullptr;
	for (const Item& item : fItems) {
		if (item.type == type && item.name == name)
			return LoadResource(type, item.id, length);
	}
	return nullptr;
}


status_t
BResources::AddResource(type_code type, int32 id, const void* data, size_t length,
	const char* name)
{
	size_t nameLength = name != nullptr ? strlen(name) : 0;
	if (nameLength > kMaxNameLength || (data == nullptr && length > 0))
		return B_BAD_VALUE;
	// What the resources would take with this item in place of any old one.
	const Item* old = _Find(type, id);
	size_t total = kHeaderSize + kItemSize * (fItems.size() + (old == nullptr ? 1 : 0))
		+ nameLength + length;
	for (const Item& item : fItems) {
		if (&item != old)
			total += item.name.size() + item.data.size();
	}
	if (total > kMaxSize || (old == nullptr && CountResources() >= kMaxItems))
		return B_BAD_VALUE;

	Item item;
	item.type = type;
	item.id = id;
	item.name.assign(name != nullptr ? name : "");
	item.data.assign((const uint8*)data, (const uint8*)data + length);
	if (old != nullptr)
		fItems[old - fItems.data()] = std::move(item);
	else
		fItems.push_back(std::move(item));
	fInitStatus = B_OK;
	return B_OK;
}


status_t
BResources::RemoveResource(type_code type, int32 id)
{
	const Item* item = _Find(type, id);
	if (item == nullptr)
		return B_ENTRY_NOT_FOUND;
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
		if (written <= 0)
			return written < 0 ? (status_t)written : B_IO_ERROR;
		done += (size_t)written;
	}
	return B_OK;
}
