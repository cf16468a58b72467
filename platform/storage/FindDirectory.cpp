/*
 * Maps a folder constant to a path and, on request, creates that folder. Both find_directory
 * overloads go through FindPath, which gets the path from DirectoryPath, checks its length and
 * then creates the folder. The root is worked out again on each lookup that needs it, so a call to
 * set_platform_root or a change in the environment affects later lookups but not paths already
 * returned.
 */
#include "FindDirectory.h"

#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "Directory.h"
#include "Path.h"
#include "StorageUtils.h"

namespace {

// Guards sRoot, which any thread may set or read. An empty sRoot means the host has set no root.
std::mutex sRootLock;
std::string sRoot;

// The user's home folder: $HOME when it is absolute, else the password
// database.
std::string
HomeFolder()
{
	const char* home = getenv("HOME");
	if (home != nullptr && home[0] == '/')
		return home;
	struct passwd entry;
	struct passwd* result = nullptr;
	char buffer[4096];
	// A return of 0 with a null result means the user has no entry, so both are checked. The
	// returned string is a copy, since pw_dir points into the local buffer.
	if (getpwuid_r(getuid(), &entry, buffer, sizeof(buffer), &result) == 0 && result != nullptr
		&& result->pw_dir != nullptr && result->pw_dir[0] == '/')
		return result->pw_dir;
	return std::string();
}

// The root as the host set it, else from the environment, else the default.
std::string
PlatformRoot()
{
	{
		std::lock_guard<std::mutex> guard(sRootLock);
		if (!sRoot.empty())
			return sRoot;
	}
	const char* root = getenv("PLATFORM_ROOT");
	if (root != nullptr && root[0] != '\0')
		return StorageUtils::FoldPath(StorageUtils::MakeAbsolute(root));
	// Relative values of XDG_DATA_HOME are to be ignored.
	const char* data = getenv("XDG_DATA_HOME");
	std::string dataHome;
	if (data != nullptr && data[0] == '/')
		dataHome = data;
	else {
		std::string home = HomeFolder();
		if (home.empty())
			return std::string();
		dataHome = StorageUtils::JoinPath(home, ".local/share");
	}
	return StorageUtils::FoldPath(StorageUtils::JoinPath(dataHome, "zentrova-root"));
}

status_t
DirectoryPath(directory_which which, std::string& path)
{
	const char* sub = nullptr;
	switch (which) {
		// Needs no root, so it succeeds even when no home folder can be found.
		case B_SYSTEM_TEMP_DIRECTORY:
			path = "/tmp";
			return B_OK;
		case B_COMMON_DIRECTORY:
			sub = "";
			break;
		case B_COMMON_ADDONS_DIRECTORY:
			sub = "add-ons";
			break;
		case B_COMMON_SETTINGS_DIRECTORY:
		case B_USER_SETTINGS_DIRECTORY:
			sub = "settings";
			break;
		default:
			return B_BAD_VALUE;
	}
	std::string root = PlatformRoot();
	if (root.empty())
		return B_ENTRY_NOT_FOUND;
	path = sub[0] == '\0' ? root : StorageUtils::JoinPath(root, sub);
	return B_OK;
}

status_t
FindPath(directory_which which, bool create, std::string& path)
{
	status_t status = DirectoryPath(which, path);
	if (status != B_OK)
		return status;
	// Checked before creating, so a path that is too long leaves no folders behind. Without
	// create, the folder is not checked for and may be missing.
	if (path.size() >= B_PATH_NAME_LENGTH)
		return B_NAME_TOO_LONG;
	return create ? create_directory(path.c_str(), 0755) : B_OK;
}

}

status_t
find_directory(directory_which which, BPath* path, bool create, BVolume* /*volume*/)
{
	if (path == nullptr)
		return B_BAD_VALUE;
	std::string found;
	status_t status = FindPath(which, create, found);
	if (status != B_OK) {
		path->Unset();
		return status;
	}
	return path->SetTo(found.c_str());
}

status_t
find_directory(
	directory_which which, dev_t /*volume*/, bool create, char* returnedPath, int32 pathLength)
{
	if (returnedPath == nullptr || pathLength <= 0)
		return B_BAD_VALUE;
	std::string found;
	status_t status = FindPath(which, create, found);
	if (status != B_OK)
		return status;
	// The terminating zero needs a byte too: "/tmp" has 4 characters, so a pathLength of 4 is
	// refused and 5 is enough. With create, the folder may already have been made when this fails.
	if (found.size() >= (size_t)pathLength)
		return B_NAME_TOO_LONG;
	memcpy(returnedPath, found.c_str(), found.size() + 1);
	return B_OK;
}

void
set_platform_root(const char* path)
{
	std::string root;
	if (path != nullptr && path[0] != '\0')
		root = StorageUtils::FoldPath(StorageUtils::MakeAbsolute(path));
	// The path is worked out before the lock is taken, so the lock covers just the assignment.
	std::lock_guard<std::mutex> guard(sRootLock);
	sRoot = root;
}
