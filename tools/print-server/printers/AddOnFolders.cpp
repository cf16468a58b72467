/*
 * Works out the add-on paths afresh on each call and keeps nothing. The build side starts from the
 * running executable's place and lists the model add-ons found there; the installed side starts
 * from the platform's common add-ons folder. A failure to find that folder passes through the
 * other installed paths as an empty string.
 */
#include "AddOnFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <FindDirectory.h>
#include <Path.h>

namespace {

bool
IsSharedObject(const std::string& path)
{
	int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return false;
	unsigned char header[18] = {};
	ssize_t got = read(fd, header, sizeof(header));
	close(fd);
	// ELF magic, then e_type (little-endian) 3: a shared object.
	return got == (ssize_t)sizeof(header) && memcmp(header, "\177ELF", 4) == 0 && header[16] == 3
		&& header[17] == 0;
}

// path + "/" + name, or "" when path is.
std::string
Inside(const std::string& path, const char* name)
{
	// Keeping the empty string stops a failed lookup from turning into a path at the file system's
	// root, such as "/Print".
	return path.empty() ? "" : path + "/" + name;
}

} // namespace


std::string
AddOnFolders::BuildFolder()
{
	char self[PATH_MAX];
	// readlink does not end the text with a null, so one byte is kept free for it.
	ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
	if (length > 0) {
		self[length] = '\0';
		std::string path(self);
		// Cuts the file name and two folders: /b/tools/print-server/print-server becomes /b. The
		// driver must then exist below it, or the compiled-in folder is used.
		for (int up = 0; up < 3 && !path.empty(); up++)
			path = path.substr(0, path.rfind('/'));
		if (!path.empty() && IsFile(path + "/driver/Zentrova"))
			return path;
	}
	return ZENTROVA_BUILD_ADDON_DIR;
}


std::string
AddOnFolders::BuiltDriver()
{
	return BuildFolder() + "/driver/Zentrova";
}


std::string
AddOnFolders::BuiltModelFolder()
{
	return BuildFolder() + "/model";
}


std::vector<std::string>
AddOnFolders::BuiltModels()
{
	std::vector<std::string> names;
	std::string folder = BuiltModelFolder();
	DIR* dir = opendir(folder.c_str());
	if (dir == nullptr)
		return names;
	while (struct dirent* entry = readdir(dir)) {
		std::string path = folder + "/" + entry->d_name;
		// The regular file test comes before the open in IsSharedObject, which could block on a
		// named pipe.
		if (entry->d_name[0] != '.' && IsFile(path) && IsSharedObject(path))
			names.push_back(entry->d_name);
	}
	closedir(dir);
	// readdir gives names in no fixed order.
	std::sort(names.begin(), names.end());
	return names;
}


bool
AddOnFolders::IsFile(const std::string& path)
{
	struct stat st;
	return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}


std::string
AddOnFolders::AddOnsFolder()
{
	BPath path;
	if (find_directory(B_COMMON_ADDONS_DIRECTORY, &path, true) != B_OK)
		return "";
	return path.Path();
}


std::string
AddOnFolders::DriverFolder()
{
	return Inside(AddOnsFolder(), "Print");
}


std::string
AddOnFolders::DriverPath()
{
	return Inside(DriverFolder(), "Zentrova");
}


std::string
AddOnFolders::ModelFolder()
{
	return Inside(AddOnsFolder(), "Zentrova Addon");
}
