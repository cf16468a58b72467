/*
 * Prints the identity, version and icons held in an add-on image's resources. RunInfo opens the
 * file, reads its resources and passes one BAppFileInfo over them to the printing helpers. An
 * entry that is absent or unreadable is shown as "none" or "damaged" and does not change the exit
 * status; the command fails only on bad arguments, a file that cannot be opened or resources that
 * cannot be read.
 */
#include <stdio.h>
#include <string.h>

#include <AppFileInfo.h>
#include <File.h>
#include <GraphicsDefs.h>
#include <Resources.h>

#include "Command.h"

namespace {

// Indexed by version.variety, so the order must follow the platform's version constants, from
// development to final.
const char* kVarieties[] = {"development", "alpha", "beta", "gamma", "golden master", "final"};

// The icon as text, two characters a pixel so that it keeps its shape:
// darker pixels take denser characters, transparent ones stay blank.
void
PrintIcon(const uint8* bits, int size)
{
	// Ten characters from dark to light. The last is a blank, so white pixels look the same as
	// transparent ones.
	const char* ramp = "@%#*+=-:. ";
	const color_map* map = system_colors();
	for (int y = 0; y < size; y++) {
		std::string line = "    ";
		for (int x = 0; x < size; x++) {
			uint8 index = bits[y * size + x];
			char c = ' ';
			if (index != B_TRANSPARENT_MAGIC_CMAP8) {
				const rgb_color& colour = map->color_list[index];
				// The weights add up to 100, which keeps light within 0 to 255. The next line maps
				// that to 0 to 9: pure red gives 76, then 684 / 255 = 2, which is '#'; white gives
				// 9, the last character.
				int light = (colour.red * 30 + colour.green * 59 + colour.blue * 11) / 100;
				c = ramp[light * 9 / 255];
			}
			line += c;
			line += c;
		}
		printf("%s\n", line.c_str());
	}
}

// The text is read only when status is B_OK, so callers may pass a buffer that a failed call left
// unset.
void
PrintMimeString(const char* label, status_t status, const char* text)
{
	printf("  %-11s %s\n", label,
		status == B_OK                    ? text
			: status == B_ENTRY_NOT_FOUND ? "none"
										  : "damaged");
}

void
PrintVersion(const BAppFileInfo& info)
{
	version_info version;
	status_t status = info.GetVersionInfo(&version, B_APP_VERSION_KIND);
	if (status != B_OK) {
		printf("  %-11s %s\n", "version:", status == B_ENTRY_NOT_FOUND ? "none" : "damaged");
		return;
	}
	char variety[32];
	// Keeps the index inside kVarieties; a higher value, such as 7, is printed as "stage 7".
	if (version.variety <= B_FINAL_VERSION)
		snprintf(variety, sizeof(variety), "%s", kVarieties[version.variety]);
	else
		snprintf(variety, sizeof(variety), "stage %u", version.variety);
	printf("  %-11s %u.%u.%u (%s, internal %u)\n", "version:", version.major, version.middle,
		version.minor, variety, version.internal);
	printf("  %-11s %s\n", "short info:", version.short_info);
	printf("  %-11s %s\n", "long info:", version.long_info);
}

void
PrintIcons(const BAppFileInfo& info, bool art)
{
	struct Icon {
		const char* label;
		icon_size size;
	} icons[] = {{"large icon:", B_LARGE_ICON}, {"mini icon:", B_MINI_ICON}};
	for (const Icon& icon : icons) {
		// Sized for the large icon and used for both. The mini icon takes only the first 16 x 16
		// bytes, which PrintIcon reads with rows of 16.
		uint8 bits[B_LARGE_ICON * B_LARGE_ICON];
		status_t status = info.GetIcon(bits, icon.size);
		if (status != B_OK) {
			printf("  %-11s %s\n", icon.label, status == B_ENTRY_NOT_FOUND ? "none" : "damaged");
			// One icon may be there without the other, so the loop goes on.
			continue;
		}
		printf("  %-11s %d x %d\n", icon.label, (int)icon.size, (int)icon.size);
		if (art)
			PrintIcon(bits, icon.size);
	}
}

} // namespace


// Shows the resources of an add-on image: its identity and icons.
ExitStatus
RunInfo(const Arguments& args)
{
	bool art = false;
	std::string path;
	// An empty argument is let through before arg[0] is looked at. It leaves path empty, so a
	// later argument can still be the image, and otherwise the check after the loop reports it.
	for (const std::string& arg : args) {
		if (arg == "--icons")
			art = true;
		else if (path.empty() && (arg.empty() || arg[0] != '-'))
			path = arg;
		else
			return Fail(
				ExitStatus::kUsage, "info takes one image and --icons, not \"" + arg + "\"");
	}
	if (path.empty())
		return Fail(ExitStatus::kUsage, "info needs an image");

	BFile file(path.c_str(), B_READ_ONLY);
	if (file.InitCheck() != B_OK)
		return Fail(ExitStatus::kFailed, "cannot open " + path);
	BResources resources(&file);
	status_t status = resources.InitCheck();
	if (status != B_OK) {
		return Fail(ExitStatus::kFailed,
			path + (status == B_BAD_TYPE ? " is not an image" : " has damaged resources"));
	}
	printf("%s\n  %-11s %d\n", path.c_str(), "resources:", (int)resources.CountResources());
	BAppFileInfo info(&resources);
	char text[B_MIME_TYPE_LENGTH];
	// The buffer serves both strings, as each is printed before the next call fills it. The helper
	// gets a pointer, so it sees the filled text whichever argument is evaluated first.
	PrintMimeString("signature:", info.GetSignature(text), text);
	PrintMimeString("file type:", info.GetType(text), text);
	PrintVersion(info);
	PrintIcons(info, art);
	return ExitStatus::kDone;
}
