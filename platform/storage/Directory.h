#pragma once

// An open folder: its entries one by one, lookups, and the creation of files
// and sub-folders inside it. Relative paths given to its methods are taken
// from this folder; absolute ones stand on their own.

#include <dirent.h>
#include <string>

#include "Node.h"
#include "StorageDefs.h"

class BEntry;
class BFile;

class _EXPORT BDirectory : public BNode {
public:
	BDirectory();
	explicit BDirectory(const char* path);
	explicit BDirectory(const BEntry* entry);
	BDirectory(const BDirectory* dir, const char* path);
	~BDirectory() override;

	status_t SetTo(const char* path);
	status_t SetTo(const BEntry* entry);
	status_t SetTo(const BDirectory* dir, const char* path);
	void Unset() override;

	status_t GetEntry(BEntry* entry) const;
	status_t FindEntry(const char* path, BEntry* entry, bool traverse = false) const;
	// Whether path names an existing node of one of the kinds in nodeFlags
	// in this folder or below it.
	bool Contains(const char* path, int32 nodeFlags = B_ANY_NODE) const;
	bool Contains(const BEntry* entry, int32 nodeFlags = B_ANY_NODE) const;

	// Skips "." and ".."; B_ENTRY_NOT_FOUND after the last entry. With
	// traverse, an entry that is a symbolic link names the link's target.
	status_t GetNextEntry(BEntry* entry, bool traverse = false);
	status_t Rewind();
	// The number of entries besides "." and ".."; leaves the iteration alone.
	int32 CountEntries() const;

	status_t CreateDirectory(const char* path, BDirectory* dir);
	status_t CreateFile(const char* path, BFile* file, bool failIfExists = false);

	// The folder's absolute path as it was opened; null when not open.
	const char* Path() const;

private:
	BDirectory(const BDirectory&) = delete;
	BDirectory& operator=(const BDirectory&) = delete;

	std::string _Resolve(const char* path) const;

	std::string fPath;
	DIR* fDir = nullptr;
};

// Creates path and every missing folder above it (like mkdir -p). B_OK when
// the folder already exists.
_EXPORT status_t create_directory(const char* path, mode_t mode);
