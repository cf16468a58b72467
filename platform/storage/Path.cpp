/*
 * Builds one folded absolute path string from a folder and an optional leaf, and answers questions
 * about it. The converting constructors, assignment from a string, Append and GetParent leave the
 * work to SetTo(dir, leaf, normalize), which checks, builds and stores the path. fInitStatus
 * decides whether fPath counts: until SetTo succeeds, Path and Leaf return null, and Append and
 * GetParent refuse to work.
 */
#include "Path.h"

#include <string.h>

#include "Directory.h"
#include "Entry.h"
#include "StorageUtils.h"

BPath::BPath()
{
}

BPath::BPath(const char* dir, const char* leaf, bool normalize)
{
	SetTo(dir, leaf, normalize);
}

BPath::BPath(const BDirectory* dir, const char* leaf, bool normalize)
{
	SetTo(dir, leaf, normalize);
}

BPath::BPath(const BEntry* entry)
{
	SetTo(entry);
}

BPath&
BPath::operator=(const char* path)
{
	if (path == nullptr)
		Unset();
	else
		SetTo(path);
	return *this;
}

bool
BPath::operator==(const BPath& other) const
{
	return *this == other.Path();
}

bool
BPath::operator==(const char* path) const
{
	// At least one side is null here, so comparing the pointers makes two unset paths equal and an
	// unset path unequal to any string.
	if (Path() == nullptr || path == nullptr)
		return Path() == path;
	return fPath == path;
}

bool
BPath::operator!=(const BPath& other) const
{
	return !(*this == other);
}

bool
BPath::operator!=(const char* path) const
{
	return !(*this == path);
}

status_t
BPath::SetTo(const char* dir, const char* leaf, bool normalize)
{
	if (dir == nullptr || dir[0] == '\0' || (leaf != nullptr && leaf[0] == '/')) {
		Unset();
		fInitStatus = B_BAD_VALUE;
		return fInitStatus;
	}
	// fPath stays untouched until dir and leaf have been used for the last time, so both may point
	// into this object's own string.
	std::string path = StorageUtils::MakeAbsolute(dir);
	if (path.empty()) {
		Unset();
		fInitStatus = StorageUtils::ErrnoStatus();
		return fInitStatus;
	}
	if (leaf != nullptr && leaf[0] != '\0')
		path = StorageUtils::JoinPath(path, leaf);
	status_t status = B_OK;
	if (normalize) {
		// Links are resolved on the unfolded path: "link/.." is the folder
		// above the link's target, not the folder holding the link.
		std::string resolved;
		// On failure resolved stays empty and folds to "/" below, but status keeps that from being
		// stored.
		status = StorageUtils::ResolveParent(path, resolved);
		path = resolved;
	}
	path = StorageUtils::FoldPath(path);
	// The limit includes the closing NUL, so the longest path kept has 1023 characters, counted
	// after folding.
	if (status == B_OK && path.size() >= B_PATH_NAME_LENGTH)
		status = B_NAME_TOO_LONG;
	Unset();
	if (status == B_OK)
		fPath = path;
	fInitStatus = status;
	return fInitStatus;
}

status_t
BPath::SetTo(const BDirectory* dir, const char* leaf, bool normalize)
{
	if (dir == nullptr || dir->Path() == nullptr) {
		Unset();
		fInitStatus = B_BAD_VALUE;
		return fInitStatus;
	}
	return SetTo(dir->Path(), leaf, normalize);
}

status_t
BPath::SetTo(const BEntry* entry)
{
	if (entry == nullptr || entry->Path() == nullptr) {
		Unset();
		fInitStatus = entry == nullptr ? B_BAD_VALUE : B_NO_INIT;
		return fInitStatus;
	}
	return SetTo(entry->Path());
}

status_t
BPath::Append(const char* path, bool normalize)
{
	if (fInitStatus != B_OK)
		return B_NO_INIT;
	if (path == nullptr || path[0] == '/')
		return B_BAD_VALUE;
	// A failed append leaves the path as it was.
	BPath appended(fPath.c_str(), path, normalize);
	if (appended.InitCheck() != B_OK)
		return appended.InitCheck();
	*this = appended;
	return B_OK;
}

void
BPath::Unset()
{
	fPath.clear();
	fInitStatus = B_NO_INIT;
}

status_t
BPath::InitCheck() const
{
	return fInitStatus;
}

const char*
BPath::Path() const
{
	return fInitStatus == B_OK ? fPath.c_str() : nullptr;
}

const char*
BPath::Leaf() const
{
	if (fInitStatus != B_OK)
		return nullptr;
	// A stored path has at least one slash. "/a/b" has its last at 2, so the leaf starts at 3; for
	// "/" this points at the closing NUL.
	return fPath.c_str() + fPath.rfind('/') + 1;
}

status_t
BPath::GetParent(BPath* path) const
{
	if (path == nullptr)
		return B_BAD_VALUE;
	if (fInitStatus != B_OK)
		return B_NO_INIT;
	if (fPath == "/")
		return B_ENTRY_NOT_FOUND;
	std::string parent;
	std::string leaf;
	// The parent goes into a local string first, so path may be this object itself.
	StorageUtils::SplitPath(fPath, parent, leaf);
	return path->SetTo(parent.c_str());
}
