// Add-on images on top of the dynamic loader. Each load gets its own id;
// a symbol lookup answers only for definitions inside that image and of the
// asked kind, as add-on loaders rely on to tell a model add-on's own
// tables from whatever its libraries happen to define.

#include <image.h>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <mutex>
#include <string.h>
#include <string>
#include <sys/stat.h>
#include <unordered_map>

namespace {

struct Image {
	void* handle = nullptr;
	struct link_map* linkMap = nullptr;
};

struct ImageTable {
	std::mutex lock;
	std::unordered_map<image_id, Image> images;
	image_id nextId = 1;
};

ImageTable&
Table()
{
	static ImageTable* table = new ImageTable;
	return *table;
}

bool
SymbolMatches(const ElfW(Sym) * symbol, int32 symbolType)
{
	// The type bits are laid out alike in 32- and 64-bit objects.
	unsigned char type = ELF64_ST_TYPE(symbol->st_info);
	bool isData = type == STT_OBJECT || type == STT_COMMON;
	bool isText = type == STT_FUNC || type == STT_GNU_IFUNC;
	switch (symbolType) {
		case B_SYMBOL_TYPE_DATA:
			return isData;
		case B_SYMBOL_TYPE_TEXT:
			return isText;
		default:
			return isData || isText;
	}
}

// Whether the address belongs to the image's own object, not to one of
// its libraries.
bool
OwnedByImage(const Image& image, void* address)
{
	Dl_info info;
	struct link_map* owner = nullptr;
	return dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) != 0
		&& owner == image.linkMap;
}

// The tables of an image's dynamic section that a lookup by name needs.
struct DynamicTables {
	const ElfW(Sym) * symbols = nullptr;
	const char* strings = nullptr;
	const uint32_t* gnuHash = nullptr;
	const uint32_t* sysvHash = nullptr;
};

DynamicTables
TablesOf(const struct link_map* map)
{
	DynamicTables tables;
	// The loader relocates these addresses in place where the dynamic
	// section is writable; elsewhere they are still relative to the image.
	auto address = [map](ElfW(Addr) value) {
		return value < map->l_addr ? value + map->l_addr : value;
	};
	for (const ElfW(Dyn)* entry = map->l_ld; entry->d_tag != DT_NULL; entry++) {
		switch (entry->d_tag) {
			case DT_SYMTAB:
				tables.symbols = (const ElfW(Sym)*)address(entry->d_un.d_ptr);
				break;
			case DT_STRTAB:
				tables.strings = (const char*)address(entry->d_un.d_ptr);
				break;
			case DT_GNU_HASH:
				tables.gnuHash = (const uint32_t*)address(entry->d_un.d_ptr);
				break;
			case DT_HASH:
				tables.sysvHash = (const uint32_t*)address(entry->d_un.d_ptr);
				break;
		}
	}
	return tables;
}

bool
IsDefinition(const DynamicTables& tables, uint32_t index, const char* name)
{
	const ElfW(Sym)& symbol = tables.symbols[index];
	return symbol.st_shndx != SHN_UNDEF && strcmp(tables.strings + symbol.st_name, name) == 0;
}

// The symbol called name that the image itself defines, found through its
// hash table, or null.
const ElfW(Sym) * OwnSymbol(const struct link_map* map, const char* name)
{
	DynamicTables tables = TablesOf(map);
	if (tables.symbols == nullptr || tables.strings == nullptr)
		return nullptr;
	if (tables.gnuHash != nullptr) {
		uint32_t hash = 5381;
		for (const unsigned char* c = (const unsigned char*)name; *c != '\0'; c++)
			hash = hash * 33 + *c;
		const uint32_t* header = tables.gnuHash;
		uint32_t buckets = header[0], offset = header[1], bloomWords = header[2];
		const uint32_t* bucket = (const uint32_t*)((const ElfW(Addr)*)(header + 4) + bloomWords);
		const uint32_t* chain = bucket + buckets;
		if (buckets == 0)
			return nullptr;
		for (uint32_t index = bucket[hash % buckets]; index >= offset; index++) {
			uint32_t entry = chain[index - offset];
			if ((entry | 1) == (hash | 1) && IsDefinition(tables, index, name))
				return &tables.symbols[index];
			if ((entry & 1) != 0)
				break;
		}
		return nullptr;
	}
	if (tables.sysvHash != nullptr) {
		uint32_t hash = 0;
		for (const unsigned char* c = (const unsigned char*)name; *c != '\0'; c++) {
			hash = (hash << 4) + *c;
			uint32_t high = hash & 0xf0000000u;
			hash = (hash ^ (high >> 24)) & ~high;
		}
		uint32_t buckets = tables.sysvHash[0];
		const uint32_t* bucket = tables.sysvHash + 2;
		const uint32_t* chain = bucket + buckets;
		if (buckets == 0)
			return nullptr;
		for (uint32_t index = bucket[hash % buckets]; index != STN_UNDEF; index = chain[index]) {
			if (IsDefinition(tables, index, name))
				return &tables.symbols[index];
		}
	}
	return nullptr;
}

// dlopen reads a bare name as a library to search for; an add-on path
// without a folder means the current folder, as on the platform.
std::string
LoaderPath(const char* path)
{
	std::string result(path);
	if (result.find('/') == std::string::npos)
		result.insert(0, "./");
	return result;
}

} // namespace

image_id
load_add_on(const char* path)
{
	if (path == nullptr || path[0] == '\0')
		return B_BAD_VALUE;
	std::string loaderPath = LoaderPath(path);
	struct stat status;
	if (stat(loaderPath.c_str(), &status) != 0)
		return B_ENTRY_NOT_FOUND;
	if (!S_ISREG(status.st_mode))
		return B_NOT_AN_EXECUTABLE;

	Image image;
	image.handle = dlopen(loaderPath.c_str(), RTLD_NOW | RTLD_LOCAL);
	if (image.handle == nullptr)
		return B_NOT_AN_EXECUTABLE;
	if (dlinfo(image.handle, RTLD_DI_LINKMAP, &image.linkMap) != 0 || image.linkMap == nullptr) {
		dlclose(image.handle);
		return B_NOT_AN_EXECUTABLE;
	}

	ImageTable& table = Table();
	std::lock_guard<std::mutex> guard(table.lock);
	image_id id = table.nextId;
	// FIXME: ids are not recycled; after 2^31 loads they would wrap.
	table.nextId = id == INT32_MAX ? 1 : id + 1;
	table.images.emplace(id, image);
	return id;
}

status_t
unload_add_on(image_id id)
{
	Image image;
	{
		ImageTable& table = Table();
		std::lock_guard<std::mutex> guard(table.lock);
		auto found = table.images.find(id);
		if (found == table.images.end())
			return B_BAD_IMAGE_ID;
		image = found->second;
		table.images.erase(found);
	}
	// Outside the lock: the image's destructors may load or unload others.
	return dlclose(image.handle) == 0 ? B_OK : B_ERROR;
}

status_t
get_image_symbol(image_id id, const char* name, int32 symbolType, void** location)
{
	return get_image_symbol_etc(id, name, symbolType, location, nullptr);
}

status_t
get_image_symbol_etc(image_id id, const char* name, int32 symbolType, void** location, size_t* size)
{
	if (name == nullptr || location == nullptr)
		return B_BAD_VALUE;
	if (symbolType != B_SYMBOL_TYPE_DATA && symbolType != B_SYMBOL_TYPE_TEXT
		&& symbolType != B_SYMBOL_TYPE_ANY) {
		return B_BAD_VALUE;
	}
	ImageTable& table = Table();
	// Held during the lookup so that a concurrent unload cannot close the
	// image under it.
	std::lock_guard<std::mutex> guard(table.lock);
	auto found = table.images.find(id);
	if (found == table.images.end())
		return B_BAD_IMAGE_ID;
	const Image& image = found->second;
	void* address = dlsym(image.handle, name);
	if (address == nullptr || !OwnedByImage(image, address))
		return B_MISSING_SYMBOL;
	// The kind and the size come from the image's own entry for the name,
	// not from whichever symbol happens to share its address.
	const ElfW(Sym)* symbol = OwnSymbol(image.linkMap, name);
	if (symbol == nullptr || !SymbolMatches(symbol, symbolType))
		return B_MISSING_SYMBOL;
	*location = address;
	if (size != nullptr)
		*size = (size_t)symbol->st_size;
	return B_OK;
}
