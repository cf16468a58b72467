/*
 * Copy fills a temporary file through CopyInto and then renames it; the file is made in the
 * target's folder because rename works only within one file system. On a failed return the
 * destructor of temp removes the partial file, and an existing target stays as it was.
 */
#include "FileCopy.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include "InputFile.h"
#include "TemporaryFile.h"

bool
FileCopy::CopyInto(const char* from, int out, off_t maxSize, std::string* error)
{
	InputFile in(from, maxSize);
	if (!in.IsOpen()) {
		*error = std::string(from) + ": " + in.Error();
		return false;
	}
	if (!in.CopyTo(out)) {
		*error = std::string("cannot copy ") + from + ": " + strerror(errno);
		return false;
	}
	return true;
}


bool
FileCopy::Copy(const char* from, const char* to, mode_t mode, off_t maxSize, std::string* error)
{
	std::string folder = FolderOf(to);
	TemporaryFile temp(folder, ".copy-", mode);
	if (temp.Path().empty()) {
		*error = folder + ": " + strerror(errno);
		return false;
	}
	if (!CopyInto(from, temp.FD(), maxSize, error))
		return false;
	if (!temp.MoveTo(to)) {
		*error = std::string("cannot copy ") + from + " to " + to + ": " + strerror(errno);
		return false;
	}
	return true;
}
