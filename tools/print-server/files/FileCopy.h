#pragma once

// Copies a file under a temporary name in the target's folder and renames
// it into place, so that a reader never sees half a file.

#include <string>

#include <sys/types.h>

class FileCopy {
public:
	static bool Copy(const char* from, const char* to, mode_t mode, std::string* error);
};
