/*
 * Copies the built driver and model add-ons from the build folder into the root. Run first makes
 * sure that the driver exists, then creates the target folders, copies the driver and last the
 * models, printing each file as it is installed. The first failure ends the run with status 1, and
 * files copied before it stay in place.
 */
#include "Installer.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include <FindDirectory.h>
#include <Path.h>

#include "FileCopy.h"

namespace {

bool
IsFile(const std::string& path)
{
	struct stat st;
	return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool
IsSharedObject(const std::string& path)
{
	int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return false;
	unsigned char header[18] = {};
	// Eighteen bytes reach just past e_type at offset 16; a shorter file fails the length test.
	ssize_t got = read(fd, header, sizeof(header));
	close(fd);
	// ELF magic, then e_type (little-endian) 3: a shared object.
	return got == (ssize_t)sizeof(header) && memcmp(header, "\x7f" "ELF", 4) == 0
		&& header[16] == 3 && header[17] == 0;
}

std::vector<std::string>
BuiltModels(const std::string& folder)
{
	std::vector<std::string> names;
	DIR* dir = opendir(folder.c_str());
	if (dir == nullptr)
		return names;
	while (struct dirent* entry = readdir(dir)) {
		std::string path = folder + "/" + entry->d_name;
		// The dot test skips "." and ".." as well as hidden files, and the cheaper file test keeps
		// folders from being opened.
		if (entry->d_name[0] != '.' && IsFile(path) && IsSharedObject(path))
			names.push_back(entry->d_name);
	}
	closedir(dir);
	std::sort(names.begin(), names.end());
	return names;
}

bool
MakeFolder(const std::string& path)
{
	// A name that already exists counts as success, so that an install can be repeated.
	return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

std::string
AddonsFolder()
{
	BPath path;
	if (find_directory(B_COMMON_ADDONS_DIRECTORY, &path, true) != B_OK)
		return "";
	return path.Path();
}

} // namespace


std::string
Installer::BuildFolder()
{
	char self[PATH_MAX];
	ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
	if (length > 0) {
		self[length] = '\0';
		std::string path(self);
		// Three cuts take the path from the executable up to the build folder; an empty path ends
		// the loop early.
		for (int up = 0; up < 3 && !path.empty(); up++)
			path = path.substr(0, path.rfind('/'));
		// An executable that was moved away from its build finds no driver here and falls back to
		// the compiled-in folder.
		if (!path.empty() && IsFile(path + "/driver/Zentrova"))
			return path;
	}
	return ZENTROVA_BUILD_ADDON_DIR;
}


std::string
Installer::DriverPath()
{
	std::string addons = AddonsFolder();
	return addons.empty() ? "" : addons + "/Print/Zentrova";
}


std::string
Installer::ModelFolder()
{
	std::string addons = AddonsFolder();
	return addons.empty() ? "" : addons + "/Zentrova Addon";
}


int
Installer::Run()
{
	std::string build = BuildFolder();
	std::string driver = build + "/driver/Zentrova";
	// Tested before anything in the root is touched, so a missing build creates no folders there.
	if (!IsFile(driver)) {
		fprintf(stderr, "print-server: the driver is not built (no %s)\n", driver.c_str());
		return 1;
	}
	std::string addons = AddonsFolder();
	// The empty test must come first: without it a failed lookup would ask for "/Print" at the
	// file system's root.
	if (addons.empty() || !MakeFolder(addons + "/Print") || !MakeFolder(ModelFolder())) {
		fprintf(stderr, "print-server: cannot create the add-on folders under %s\n",
			addons.c_str());
		return 1;
	}
	std::string error;
	if (!FileCopy::Copy(driver.c_str(), DriverPath().c_str(), 0755, &error)) {
		fprintf(stderr, "print-server: %s\n", error.c_str());
		return 1;
	}
	printf("installed %s\n", DriverPath().c_str());
	std::vector<std::string> models = BuiltModels(build + "/model");
	// Having no models is no failure: the loop below does nothing and the status is 0.
	if (models.empty())
		printf("no model add-on is built yet (none in %s/model)\n", build.c_str());
	for (const std::string& model : models) {
		std::string target = ModelFolder() + "/" + model;
		if (!FileCopy::Copy((build + "/model/" + model).c_str(), target.c_str(), 0755, &error)) {
			fprintf(stderr, "print-server: %s\n", error.c_str());
			return 1;
		}
		printf("installed %s\n", target.c_str());
	}
	return 0;
}
