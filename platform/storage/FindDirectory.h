#pragma once

// Well-known folders. Everything but the temporary folder lives under the
// platform root: the folder set with set_platform_root, else the environment
// variable PLATFORM_ROOT, else $XDG_DATA_HOME/zentrova-root (XDG_DATA_HOME
// defaults to ~/.local/share).

#include <sys/types.h>

#include "SupportDefs.h"

class BPath;
class BVolume;

// A fixed underlying type makes any int32 a valid value, so an unknown one
// can be refused instead of being undefined.
enum directory_which : int32 {
	B_COMMON_DIRECTORY = 2000,
	B_COMMON_ADDONS_DIRECTORY = 2002,
	B_COMMON_SETTINGS_DIRECTORY = 2008,
	B_USER_SETTINGS_DIRECTORY = 3006,
	B_SYSTEM_TEMP_DIRECTORY = 1012,
};

// With create, the folder is made (with its parents) when missing. The volume
// is ignored: there is one root.
_EXPORT status_t find_directory(
	directory_which which, BPath* path, bool create = false, BVolume* volume = nullptr);

extern "C" {

// Writes the folder's path into returnedPath (pathLength bytes including the
// terminating zero); B_NAME_TOO_LONG when it does not fit.
_EXPORT status_t find_directory(
	directory_which which, dev_t volume, bool create, char* returnedPath, int32 pathLength);

// Sets the platform root for the whole process; null or "" returns to the
// environment or the default. A relative path is taken from the current
// folder.
_EXPORT void set_platform_root(const char* path);
}
