/*
 * Opens a folder, steps through its entries and creates files and folders in it. Opening goes
 * through a BEntry, whose resolved path is kept in fPath; lookups and creation build their paths
 * on it, while listing reads through descriptors opened from the node's own. GetNextEntry() opens
 * the stream fDir on its first call and keeps it, so Rewind() and Unset() act on that stream,
 * whereas CountEntries() opens and closes its own. create_directory() needs no open folder.
 */
#include "Directory.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Entry.h"
#include "File.h"
#include "StorageUtils.h"

namespace {

bool
IsDotOrDotDot(const char* name)
{
	return strcmp(name, ".") == 0 || strcmp(name, "..") == 0;
}

// Whatever is neither a link nor a folder counts as a file, devices and sockets included. The link
// case needs a mode read from the link itself, not from its target.
bool
MatchesFlavor(mode_t mode, int32 nodeFlags)
{
	if (S_ISLNK(mode))
		return (nodeFlags & B_SYMLINK_NODE) != 0;
	if (S_ISDIR(mode))
		return (nodeFlags & B_DIRECTORY_NODE) != 0;
	return (nodeFlags & B_FILE_NODE) != 0;
}

}

BDirectory::BDirectory()
{
}

BDirectory::BDirectory(const char* path)
{
	SetTo(path);
}

BDirectory::BDirectory(const BEntry* entry)
{
	SetTo(entry);
}

BDirectory::BDirectory(const BDirectory* dir, const char* path)
{
	SetTo(dir, path);
}

BDirectory::~BDirectory()
{
	Unset();
}

status_t
BDirectory::SetTo(const char* path)
{
	// A BEntry gives the folder's absolute path with its links resolved,
	// which the entries found in it are built from.
	BEntry entry(path, true);
	return SetTo(&entry);
}

status_t
BDirectory::SetTo(const BEntry* entry)
{
	// The old folder is closed first, so a failed SetTo() never leaves the object on it.
	Unset();
	if (entry == nullptr || entry->InitCheck() != B_OK) {
		_Adopt(-1, entry == nullptr ? B_BAD_VALUE : entry->InitCheck());
		return InitCheck();
	}
	// O_DIRECTORY makes the open fail on anything but a folder. fPath is set only on success and
	// stays empty otherwise.
	status_t status = _Open(entry->Path(), O_RDONLY | O_DIRECTORY);
	if (status == B_OK)
		fPath = entry->Path();
	return status;
}

status_t
BDirectory::SetTo(const BDirectory* dir, const char* path)
{
	if (dir == nullptr || path == nullptr) {
		Unset();
		_Adopt(-1, B_BAD_VALUE);
		return InitCheck();
	}
	// The entry has to be made before SetTo(&entry) closes this folder, since dir may be this very
	// object.
	BEntry entry(dir, path, true);
	return SetTo(&entry);
}

void
BDirectory::Unset()
{
	// closedir() also closes the descriptor the stream was opened on; the node's own is separate
	// and left to BNode::Unset().
	if (fDir != nullptr)
		closedir(fDir);
	fDir = nullptr;
	fPath.clear();
	BNode::Unset();
}

const char*
BDirectory::Path() const
{
	// The pointer is into fPath, so it holds only until the next SetTo() or Unset().
	return InitCheck() == B_OK ? fPath.c_str() : nullptr;
}

std::string
BDirectory::_Resolve(const char* path) const
{
	if (path[0] == '/')
		return path;
	return StorageUtils::JoinPath(fPath, path);
}

status_t
BDirectory::GetEntry(BEntry* entry) const
{
	if (entry == nullptr)
		return B_BAD_VALUE;
	if (InitCheck() != B_OK) {
		entry->Unset();
		return B_FILE_ERROR;
	}
	return entry->SetTo(fPath.c_str());
}

status_t
BDirectory::FindEntry(const char* path, BEntry* entry, bool traverse) const
{
	if (entry == nullptr)
		return B_BAD_VALUE;
	// Cleared up front, so that each failure below leaves the caller's entry unset.
	entry->Unset();
	if (InitCheck() != B_OK)
		return B_FILE_ERROR;
	if (path == nullptr || path[0] == '\0')
		return B_BAD_VALUE;
	BEntry found(this, path, traverse);
	if (found.InitCheck() != B_OK)
		return found.InitCheck();
	if (!found.Exists())
		return B_ENTRY_NOT_FOUND;
	*entry = found;
	return B_OK;
}

bool
BDirectory::Contains(const char* path, int32 nodeFlags) const
{
	if (InitCheck() != B_OK || path == nullptr || path[0] == '\0')
		return false;
	BEntry entry(this, path);
	return Contains(&entry, nodeFlags);
}

bool
BDirectory::Contains(const BEntry* entry, int32 nodeFlags) const
{
	if (InitCheck() != B_OK || entry == nullptr || entry->InitCheck() != B_OK)
		return false;
	std::string path = entry->Path();
	// The closing slash keeps "/data" from claiming "/database/x". The root already ends in one,
	// and a path equal to the prefix is the folder itself, which it does not contain.
	std::string prefix = fPath == "/" ? fPath : fPath + "/";
	if (path.compare(0, prefix.size(), prefix) != 0 || path.size() == prefix.size())
		return false;
	struct stat st;
	return entry->GetStat(&st) == B_OK && MatchesFlavor(st.st_mode, nodeFlags);
}

status_t
BDirectory::GetNextEntry(BEntry* entry, bool traverse)
{
	if (entry == nullptr)
		return B_BAD_VALUE;
	entry->Unset();
	if (InitCheck() != B_OK)
		return B_FILE_ERROR;
	if (fDir == nullptr) {
		// A descriptor of its own, so reading the folder does not move the
		// node's descriptor.
		int fd = openat(_Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		if (fd < 0)
			return StorageUtils::ErrnoStatus();
		fDir = fdopendir(fd);
		if (fDir == nullptr) {
			// The status is taken before close(), which may change errno. Once fdopendir()
			// succeeds the stream owns fd, and it must not be closed here.
			status_t status = StorageUtils::ErrnoStatus();
			close(fd);
			return status;
		}
	}
	for (;;) {
		// readdir() returns null both at the end and on an error, and only errno tells them apart,
		// so it is cleared before each call.
		errno = 0;
		struct dirent* dirent = readdir(fDir);
		if (dirent == nullptr)
			return errno == 0 ? B_ENTRY_NOT_FOUND : StorageUtils::ErrnoStatus();
		if (IsDotOrDotDot(dirent->d_name))
			continue;
		std::string path = StorageUtils::JoinPath(fPath, dirent->d_name);
		// The stream has already moved on, so if this fails the next call continues with the entry
		// after it.
		return entry->SetTo(path.c_str(), traverse);
	}
}

status_t
BDirectory::Rewind()
{
	if (InitCheck() != B_OK)
		return B_FILE_ERROR;
	// With no stream yet there is nothing to do: the first GetNextEntry() starts at the beginning
	// anyway.
	if (fDir != nullptr)
		rewinddir(fDir);
	return B_OK;
}

int32
BDirectory::CountEntries() const
{
	if (InitCheck() != B_OK)
		return B_FILE_ERROR;
	int fd = openat(_Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0)
		return StorageUtils::ErrnoStatus();
	DIR* dir = fdopendir(fd);
	if (dir == nullptr) {
		status_t status = StorageUtils::ErrnoStatus();
		close(fd);
		return status;
	}
	int32 count = 0;
	while (struct dirent* dirent = readdir(dir)) {
		if (!IsDotOrDotDot(dirent->d_name))
			count++;
	}
	closedir(dir);
	return count;
}

status_t
BDirectory::CreateDirectory(const char* path, BDirectory* dir)
{
	if (InitCheck() != B_OK)
		return B_FILE_ERROR;
	if (path == nullptr || path[0] == '\0')
		return B_BAD_VALUE;
	std::string target = _Resolve(path);
	// Makes the last folder only; a missing parent or an existing target is an error. The
	// process's umask may narrow the mode.
	if (mkdir(target.c_str(), 0755) != 0)
		return StorageUtils::ErrnoStatus();
	// With dir given, an error may also mean that the folder was made but could not be opened.
	return dir != nullptr ? dir->SetTo(target.c_str()) : B_OK;
}

status_t
BDirectory::CreateFile(const char* path, BFile* file, bool failIfExists)
{
	if (InitCheck() != B_OK)
		return B_FILE_ERROR;
	if (path == nullptr || path[0] == '\0')
		return B_BAD_VALUE;
	std::string target = _Resolve(path);
	// An existing file is opened and emptied unless failIfExists is set.
	uint32 mode =
		B_READ_WRITE | B_CREATE_FILE | B_ERASE_FILE | (failIfExists ? B_FAIL_IF_EXISTS : 0);
	BFile created;
	BFile* into = file != nullptr ? file : &created;
	return into->SetTo(target.c_str(), mode);
}

status_t
create_directory(const char* path, mode_t mode)
{
	if (path == nullptr || path[0] == '\0')
		return B_BAD_VALUE;
	std::string absolute = StorageUtils::MakeAbsolute(path);
	if (absolute.empty())
		return StorageUtils::ErrnoStatus();
	absolute = StorageUtils::FoldPath(absolute);
	if (absolute.size() >= B_PATH_NAME_LENGTH)
		return B_NAME_TOO_LONG;
	// Make every folder from the top down; an existing one is fine as long
	// as it is a folder.
	size_t slash = 0;
	// For "/a/b" the search finds the slash at 2 and makes "/a", then finds none and makes the
	// whole path, which ends the loop. Folders made before a failure stay.
	while (slash != std::string::npos) {
		slash = absolute.find('/', slash + 1);
		std::string part = absolute.substr(0, slash);
		if (mkdir(part.c_str(), mode) == 0)
			continue;
		// Trying mkdir() first and checking afterwards also accepts a folder that another process
		// has just made. stat() follows links, so a link to a folder passes too.
		if (errno != EEXIST)
			return StorageUtils::ErrnoStatus();
		struct stat st;
		if (stat(part.c_str(), &st) != 0)
			return StorageUtils::ErrnoStatus();
		if (!S_ISDIR(st.st_mode))
			return B_NOT_A_DIRECTORY;
	}
	return B_OK;
}
