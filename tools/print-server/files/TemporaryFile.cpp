#include "TemporaryFile.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

TemporaryFile::TemporaryFile(const std::string& folder, const char* prefix, mode_t mode)
{
	std::string pattern = folder + "/" + prefix + "XXXXXX";
	int fd = mkstemp(&pattern[0]);
	if (fd < 0)
		return;
	if (fchmod(fd, mode) != 0) {
		int error = errno;
		close(fd);
		unlink(pattern.c_str());
		errno = error;
		return;
	}
	close(fd);
	fPath = pattern;
}


TemporaryFile::~TemporaryFile()
{
	if (!fPath.empty())
		unlink(fPath.c_str());
}


bool
TemporaryFile::MoveTo(const char* path)
{
	if (fPath.empty()) {
		errno = ENOENT;
		return false;
	}
	if (rename(fPath.c_str(), path) != 0)
		return false;
	fPath.clear();
	return true;
}


std::string
FolderOf(const std::string& path)
{
	size_t slash = path.rfind('/');
	if (slash == std::string::npos)
		return ".";
	return slash == 0 ? "/" : path.substr(0, slash);
}
