#pragma once

// The resources of a file: items of data, each with a type code, an id and
// an optional name, such as an application's signature, version and icons.
// An image keeps them in its ELF section ".resources", which is not loaded
// with the image, so that a program can read them without loading it; a
// resource file holds the same bytes alone. The build writes them.
//
// Their form, all integers little-endian:
//
//   uint32 magic 'ZRsc', uint32 version, uint32 total size (header
//   included), uint32 item count, then per item 24 bytes: uint32 type
//   code, int32 id, uint32 name offset, uint32 name size, uint32 data
//   offset, uint32 data size. Offsets count from the magic; names (without
//   a NUL, at most 255 bytes) and data lie after the item table
//   within the total size. No two items share a type and an id.
//
// A file is outside input: reading checks every size and offset, refuses
// resources larger than kMaxSize or with more than kMaxItems items, and
// leaves no half-read resources behind.

#include <string>
#include <vector>

#include "SupportDefs.h"

class BDataIO;
class BPositionIO;

class _EXPORT BResources {
public:
	static constexpr uint32 kMagic = 'ZRsc';
	// Bumped with every change of the form above.
	static constexpr uint32 kVersion = 1;
	static constexpr size_t kMaxSize = 16 * 1024 * 1024;
	static constexpr int32 kMaxItems = 4096;
	static constexpr size_t kMaxNameLength = 255;
	// The section of an image that holds its resources.
	static constexpr const char* kSectionName = ".resources";

	BResources() = default;
	// Reads file's resources; see SetTo.
	explicit BResources(BPositionIO* file);
	~BResources() = default;

	// Reads the resources of an ELF image or of a resource file, replacing
	// any held. B_OK, also for an image without resources; B_BAD_TYPE for
	// a file that is neither; B_BAD_DATA for damaged resources or a
	// damaged image; B_IO_ERROR when the file cannot be read. On failure
	// no resources are held.
	status_t SetTo(BPositionIO* file);
	// B_OK for resources read or built in memory, else the error of the
	// last SetTo.
	status_t InitCheck() const { return fInitStatus; }

	int32 CountResources() const { return (int32)fItems.size(); }
	// The item at index in the order read or added; false past the end.
	// Any of the pointers may be null; the name is "" for an unnamed item
	// and stays valid until the resources change.
	bool GetResourceInfo(
		int32 index, type_code* type, int32* id, const char** name, size_t* length) const;
	bool HasResource(type_code type, int32 id) const;
	// The data of an item and its length, valid until the resources
	// change; null when there is no such item.
	const void* LoadResource(type_code type, int32 id, size_t* length) const;
	const void* LoadResource(type_code type, const char* name, size_t* length) const;

	// Adds an item or replaces the one of that type and id. B_BAD_VALUE for
	// a name that is too long, or when the resources would pass the limits.
	status_t AddResource(
		type_code type, int32 id, const void* data, size_t length, const char* name = nullptr);
	// B_ENTRY_NOT_FOUND when there is no such item.
	status_t RemoveResource(type_code type, int32 id);

	// Writes the resources in the form above, as a resource file holds
	// them and as the build puts them into an image's section.
	status_t WriteTo(BDataIO* stream) const;

private:
	struct Item {
		type_code type = 0;
		int32 id = 0;
		std::string name;
		std::vector<uint8> data;
	};

	status_t _Read(BPositionIO* file);
	const Item* _Find(type_code type, int32 id) const;
	// The form above (ResourcesFormat.cpp).
	static constexpr size_t kHeaderSize = 16;
	static constexpr size_t kItemSize = 24;
	static bool _IsResourceFile(const uint8* start);
	static status_t _Parse(const uint8* bytes, size_t size, std::vector<Item>* items);
	static std::vector<uint8> _Flatten(const std::vector<Item>& items);

	status_t fInitStatus = B_OK;
	std::vector<Item> fItems;
};
