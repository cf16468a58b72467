// Add-on images on top of the dynamic loader. Each load gets its own id;
// a symbol lookup answers only for definitions inside that image and of the
// asked kind, as add-on loaders rely on to tell a model add-on's own
// tables from whatever its libraries happen to define.

#include <image.h>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <mutex>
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

ImageTable& Table()
{
	static ImageTable* table = new ImageTable;
	return *table;
}

bool SymbolMatches(const ElfW(Sym)* symbol, int32 symbolType)
{
	// The type bits are laid out alike in 32- and 64-bit objects.
	unsigned char type = ELF64_ST_TYPE(symbol->st_info);
	bool isData = type == STT_OBJECT || type == STT_COMMON;
	bool isText = type == STT_FUNC || type == STT_GNU_IFUNC;
	switch (symbolType) {
		case B_SYMBOL_TYPE_DATA: return isData;
		case B_SYMBOL_TYPE_TEXT: return isText;
		default: return isData || isText;
	}
}

// Whether the address belongs to the image's own object (not to one of
// its libraries) and is described there by a symbol of the asked kind.
bool DefinedInImage(const Image& image, void* address, int32 symbolType)
{
	Dl_info info;
	struct link_map* owner = nullptr;
	if (dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0
		|| owner != image.linkMap) {
		return false;
	}
	ElfW(Sym)* symbol = nullptr;
	if (dladdr1(address, &info, reinterpret_cast<void**>(&symbol), RTLD_DL_SYMENT) == 0
		|| symbol == nullptr) {
		return false;
	}
	return SymbolMatches(symbol, symbolType);
}

// dlopen reads a bare name as a library to search for; an add-on path
// without a folder means the current folder, as on the platform.
std::string LoaderPath(const char* path)
{
	std::string result(path);
	if (result.find('/') == std::string::npos)
		result.insert(0, "./");
	return result;
}

} // namespace

image_id load_add_on(const char* path)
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
	if (dlinfo(image.handle, RTLD_DI_LINKMAP, &image.linkMap) != 0
		|| image.linkMap == nullptr) {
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

status_t unload_add_on(image_id id)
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

status_t get_image_symbol(image_id id, const char* name, int32 symbolType, void** location)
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
	void* address = dlsym(found->second.handle, name);
	if (address == nullptr || !DefinedInImage(found->second, address, symbolType))
		return B_MISSING_SYMBOL;
	*location = address;
	return B_OK;
}
