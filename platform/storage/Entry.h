#pragma once

// A named place in the file system: a folder that exists and a name in it.
// The named node itself need not exist (Exists() tells).

#include <string>

#include "StorageDefs.h"
#include "SupportDefs.h"

class BDirectory;
class BPath;
struct stat;

class _EXPORT BEntry {
public:
	BEntry();
	explicit BEntry(const char* path, bool traverse = false);
	BEntry(const BDirectory* dir, const char* path, bool traverse = false);
	BEntry(const BEntry& other) = default;
	~BEntry() = default;

	BEntry& operator=(const BEntry& other) = default;
	bool operator==(const BEntry& other) const;
	bool operator!=(const BEntry& other) const;

	// With traverse, a symbolic link is followed to the entry it names.
	status_t SetTo(const char* path, bool traverse = false);
	status_t SetTo(const BDirectory* dir, const char* path, bool traverse = false);
	void Unset();
	status_t InitCheck() const;

	bool Exists() const;
	// buffer holds at least B_FILE_NAME_LENGTH bytes.
	status_t GetName(char* buffer) const;
	status_t GetPath(BPath* path) const;
	status_t GetParent(BEntry* entry) const;
	status_t GetParent(BDirectory* dir) const;
	// Describes the entry itself; a symbolic link is not followed.
	status_t GetStat(struct stat* st) const;

	bool IsFile() const;
	bool IsDirectory() const;
	bool IsSymLink() const;

	// The entry stays set to the name it had after Remove.
	status_t Remove();
	// Renames within the same folder (a relative path) or moves (an absolute
	// one); an existing target is replaced only with clobber.
	status_t Rename(const char* path, bool clobber = false);

	// The absolute path of the entry; null when not initialised.
	const char* Path() const;

private:
	bool _Lstat(struct stat* st) const;

	std::string fPath;
	status_t fInitStatus = B_NO_INIT;
};
