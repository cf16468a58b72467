/*
 * Turns a path into a resolved absolute name and runs file system calls on that name. SetTo makes
 * the path absolute, resolves the links in its folder, follows links at the leaf if asked, and
 * leaves the result in fPath and the outcome in fInitStatus, which later calls check before they
 * touch fPath. No descriptor is held, so a query sees whatever the name refers to at that moment.
 */
#include "Entry.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Directory.h"
#include "Path.h"
#include "StorageUtils.h"

namespace {

// The entry an absolute path names: its folder with links resolved, and its
// leaf as it is. "." and ".." at the end name folders, not entries in them,
// so the whole path is resolved then.
status_t
ResolveEntry(const std::string& absolute, std::string& resolved)
{
	std::string parent;
	std::string leaf;
	StorageUtils::SplitPath(absolute, parent, leaf);
	if (leaf != "." && leaf != ".." && !leaf.empty())
		return StorageUtils::ResolveParent(absolute, resolved);
	char real[PATH_MAX];
	if (realpath(absolute.c_str(), real) == nullptr)
		return StorageUtils::ErrnoStatus();
	resolved = real;
	return B_OK;
}

// Follows the symbolic links at the end of path until it names something
// that is not a link (or does not exist); the target's folder must exist.
status_t
FollowLinks(std::string& path)
{
	// Each pass resolves one link and the next pass checks the result, so a chain of 31 links
	// succeeds and one of 32 ends in B_LINK_LIMIT, as does a loop of links.
	for (int hops = 0; hops < 32; hops++) {
		struct stat st;
		// A failed lstat counts as the end of the chain, which lets an entry name something that
		// does not exist yet.
		if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
			return B_OK;
		char target[PATH_MAX];
		// readlink adds no terminating zero, so one byte is kept free for it.
		ssize_t length = readlink(path.c_str(), target, sizeof(target) - 1);
		if (length < 0)
			return StorageUtils::ErrnoStatus();
		target[length] = '\0';
		std::string parent;
		std::string leaf;
		StorageUtils::SplitPath(path, parent, leaf);
		// A relative target counts from the folder that holds the link, not from the current
		// folder.
		std::string next =
			target[0] == '/' ? std::string(target) : StorageUtils::JoinPath(parent, target);
		status_t status = ResolveEntry(next, path);
		if (status != B_OK)
			return status;
	}
	return B_LINK_LIMIT;
}

}

BEntry::BEntry()
{
}

BEntry::BEntry(const char* path, bool traverse)
{
	SetTo(path, traverse);
}

BEntry::BEntry(const BDirectory* dir, const char* path, bool traverse)
{
	SetTo(dir, path, traverse);
}

// Two entries that are not initialised are equal, whatever their errors. Initialised ones compare
// by resolved path, so two hard links to one file differ.
bool
BEntry::operator==(const BEntry& other) const
{
	if (fInitStatus != B_OK || other.fInitStatus != B_OK)
		return fInitStatus != B_OK && other.fInitStatus != B_OK;
	return fPath == other.fPath;
}

bool
BEntry::operator!=(const BEntry& other) const
{
	return !(*this == other);
}

status_t
BEntry::SetTo(const char* path, bool traverse)
{
	Unset();
	if (path == nullptr || path[0] == '\0') {
		fInitStatus = B_BAD_VALUE;
		return fInitStatus;
	}
	if (strnlen(path, B_PATH_NAME_LENGTH) >= B_PATH_NAME_LENGTH) {
		fInitStatus = B_NAME_TOO_LONG;
		return fInitStatus;
	}
	std::string absolute = StorageUtils::MakeAbsolute(path);
	if (absolute.empty()) {
		fInitStatus = StorageUtils::ErrnoStatus();
		return fInitStatus;
	}
	std::string resolved;
	status_t status = ResolveEntry(absolute, resolved);
	if (status == B_OK && traverse)
		status = FollowLinks(resolved);
	// Resolving links can lengthen the path, so the limit checked on the input is checked again on
	// the result.
	if (status == B_OK && resolved.size() >= B_PATH_NAME_LENGTH)
		status = B_NAME_TOO_LONG;
	if (status == B_OK)
		fPath = resolved;
	fInitStatus = status;
	return fInitStatus;
}

status_t
BEntry::SetTo(const BDirectory* dir, const char* path, bool traverse)
{
	if (dir == nullptr || path == nullptr) {
		Unset();
		fInitStatus = B_BAD_VALUE;
		return fInitStatus;
	}
	// An absolute path does not need dir, so it works even when dir is not initialised.
	if (path[0] == '/')
		return SetTo(path, traverse);
	if (dir->InitCheck() != B_OK || dir->Path() == nullptr) {
		Unset();
		fInitStatus = dir->InitCheck() != B_OK ? dir->InitCheck() : B_NO_INIT;
		return fInitStatus;
	}
	std::string joined = StorageUtils::JoinPath(dir->Path(), path);
	return SetTo(joined.c_str(), traverse);
}

void
BEntry::Unset()
{
	fPath.clear();
	fInitStatus = B_NO_INIT;
}

status_t
BEntry::InitCheck() const
{
	return fInitStatus;
}

const char*
BEntry::Path() const
{
	return fInitStatus == B_OK ? fPath.c_str() : nullptr;
}

bool
BEntry::_Lstat(struct stat* st) const
{
	return fInitStatus == B_OK && lstat(fPath.c_str(), st) == 0;
}

bool
BEntry::Exists() const
{
	struct stat st;
	return _Lstat(&st);
}

status_t
BEntry::GetName(char* buffer) const
{
	if (fInitStatus != B_OK)
		return B_NO_INIT;
	if (buffer == nullptr)
		return B_BAD_VALUE;
	std::string parent;
	std::string leaf;
	StorageUtils::SplitPath(fPath, parent, leaf);
	// The root splits into an empty leaf and is named "/" instead.
	if (leaf.empty())
		leaf = "/";
	if (leaf.size() >= B_FILE_NAME_LENGTH)
		return B_NAME_TOO_LONG;
	memcpy(buffer, leaf.c_str(), leaf.size() + 1);
	return B_OK;
}

status_t
BEntry::GetPath(BPath* path) const
{
	if (path == nullptr)
		return B_BAD_VALUE;
	if (fInitStatus != B_OK) {
		path->Unset();
		return B_NO_INIT;
	}
	return path->SetTo(fPath.c_str());
}

status_t
BEntry::GetParent(BEntry* entry) const
{
	if (entry == nullptr)
		return B_BAD_VALUE;
	if (fInitStatus != B_OK)
		return B_NO_INIT;
	if (fPath == "/")
		return B_ENTRY_NOT_FOUND;
	std::string parent;
	std::string leaf;
	StorageUtils::SplitPath(fPath, parent, leaf);
	// parent is a local copy, so entry may be this same object, whose fPath SetTo clears first.
	return entry->SetTo(parent.c_str());
}

status_t
BEntry::GetParent(BDirectory* dir) const
{
	if (dir == nullptr)
		return B_BAD_VALUE;
	BEntry parent;
	status_t status = GetParent(&parent);
	if (status != B_OK)
		return status;
	return dir->SetTo(&parent);
}

status_t
BEntry::GetStat(struct stat* st) const
{
	if (fInitStatus != B_OK)
		return B_NO_INIT;
	if (st == nullptr)
		return B_BAD_VALUE;
	return lstat(fPath.c_str(), st) == 0 ? B_OK : StorageUtils::ErrnoStatus();
}

bool
BEntry::IsFile() const
{
	struct stat st;
	return _Lstat(&st) && S_ISREG(st.st_mode);
}

bool
BEntry::IsDirectory() const
{
	struct stat st;
	return _Lstat(&st) && S_ISDIR(st.st_mode);
}

bool
BEntry::IsSymLink() const
{
	struct stat st;
	return _Lstat(&st) && S_ISLNK(st.st_mode);
}

status_t
BEntry::Remove()
{
	if (fInitStatus != B_OK)
		return B_NO_INIT;
	// IsDirectory does not follow links, so a link to a folder is unlinked and the folder stays.
	// rmdir refuses a folder that is not empty.
	int result = IsDirectory() ? rmdir(fPath.c_str()) : unlink(fPath.c_str());
	return result == 0 ? B_OK : StorageUtils::ErrnoStatus();
}

status_t
BEntry::Rename(const char* path, bool clobber)
{
	if (fInitStatus != B_OK)
		return B_NO_INIT;
	if (path == nullptr || path[0] == '\0')
		return B_BAD_VALUE;
	std::string parent;
	std::string leaf;
	StorageUtils::SplitPath(fPath, parent, leaf);
	// With fPath at /a/b, "c" becomes /a/c; the current folder plays no part.
	std::string targetPath =
		path[0] == '/' ? std::string(path) : StorageUtils::JoinPath(parent, path);
	// The target is built without traverse, so a link already at that name is itself replaced or
	// refused, not the file it points to.
	BEntry target(targetPath.c_str());
	if (target.InitCheck() != B_OK)
		return target.InitCheck();
	// renameat2 refuses an existing target atomically; a plain check first
	// would leave a window for another process.
	unsigned int flags = clobber ? 0 : RENAME_NOREPLACE;
	if (renameat2(AT_FDCWD, fPath.c_str(), AT_FDCWD, target.fPath.c_str(), flags) != 0)
		return StorageUtils::ErrnoStatus();
	// Updated after the rename has succeeded, so on an error the entry keeps its old name.
	fPath = target.fPath;
	return B_OK;
}
