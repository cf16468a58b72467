#pragma once

// An absolute path string. Relative paths are taken from the current
// folder; "." and ".." components and repeated slashes are always folded
// away, and normalising also resolves symbolic links of the parent folders
// (which must then exist).

#include <string>

#include "StorageDefs.h"
#include "SupportDefs.h"

class BDirectory;
class BEntry;

class _EXPORT BPath {
public:
	BPath();
	BPath(const char* dir, const char* leaf = nullptr, bool normalize = false);
	BPath(const BDirectory* dir, const char* leaf, bool normalize = false);
	explicit BPath(const BEntry* entry);
	BPath(const BPath& other) = default;
	~BPath() = default;

	BPath& operator=(const BPath& other) = default;
	BPath& operator=(const char* path);
	bool operator==(const BPath& other) const;
	bool operator==(const char* path) const;
	bool operator!=(const BPath& other) const;
	bool operator!=(const char* path) const;

	// leaf may hold sub-folders ("a/b") but may not be absolute.
	status_t SetTo(const char* dir, const char* leaf = nullptr, bool normalize = false);
	status_t SetTo(const BDirectory* dir, const char* leaf, bool normalize = false);
	status_t SetTo(const BEntry* entry);
	status_t Append(const char* path, bool normalize = false);
	void Unset();
	status_t InitCheck() const;

	// Null when not initialised.
	const char* Path() const;
	// The last component; "" for the root folder, null when not initialised.
	const char* Leaf() const;
	status_t GetParent(BPath* path) const;

private:
	std::string fPath;
	status_t fInitStatus = B_NO_INIT;
};
