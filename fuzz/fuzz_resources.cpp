// Feeds arbitrary bytes to the resources reader as print-server info gives it
// a file: as a resource file or an ELF image with a resources section, then
// reads the application's identity out of whatever it accepted.

#include <stdint.h>

#include <AppFileInfo.h>
#include <DataIO.h>
#include <Resources.h>

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	BMemoryIO file(data, size);
	BResources resources(&file);
	if (resources.InitCheck() != B_OK)
		return 0;
	volatile size_t sink = 0;
	for (int32 i = 0; i < resources.CountResources(); i++) {
		type_code type;
		int32 id;
		const char* name;
		size_t length;
		if (resources.GetResourceInfo(i, &type, &id, &name, &length)) {
			const uint8* bytes = (const uint8*)resources.LoadResource(type, id, &length);
			sink = sink + length + (length > 0 ? bytes[length - 1] : 0) + name[0];
		}
	}
	BAppFileInfo info(&resources);
	char text[B_MIME_TYPE_LENGTH];
	version_info version;
	uint8 icon[B_LARGE_ICON * B_LARGE_ICON];
	info.GetSignature(text);
	info.GetType(text);
	info.GetVersionInfo(&version, B_APP_VERSION_KIND);
	info.GetVersionInfo(&version, B_SYSTEM_VERSION_KIND);
	info.GetIcon(icon, B_LARGE_ICON);
	info.GetIcon(icon, B_MINI_ICON);
	(void)sink;
	return 0;
}
