#pragma once

// A new, empty file with a unique name, removed again when the object goes
// unless it was moved into place: a half-written spool file or copy never
// outlives a failure, whichever way the code that made it returns.

#include <string>

#include <sys/types.h>

class TemporaryFile {
public:
	// Creates <folder>/<prefix>XXXXXX with the given mode.
	TemporaryFile(const std::string& folder, const char* prefix, mode_t mode = 0600);
	~TemporaryFile();

	// "" when the file could not be made; errno then says why.
	const std::string& Path() const { return fPath; }
	// Renames the file to path, where it stays. False, with errno set, when
	// the rename fails; the file is still removed at the end.
	bool MoveTo(const char* path);

private:
	TemporaryFile(const TemporaryFile&) = delete;
	TemporaryFile& operator=(const TemporaryFile&) = delete;

	std::string fPath;
};

// The folder of the file at path: "." for a bare name, "/" for one at the
// root.
std::string FolderOf(const std::string& path);
