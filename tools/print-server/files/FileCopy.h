#pragma once

// Copies regular files, read as InputFile reads them: under a temporary
// name in the target's folder, renamed into place so that a reader never
// sees half a file, or into a file the caller holds open.

#include <string>

#include <sys/types.h>

class FileCopy {
public:
	static bool Copy(
		const char* from, const char* to, mode_t mode, off_t maxSize, std::string* error);
	// Copies from, which must be a regular file of at most maxSize bytes,
	// into the open file out.
	static bool CopyInto(const char* from, int out, off_t maxSize, std::string* error);
};
