#include "OutputTarget.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "InputFile.h"
#include "TemporaryFile.h"

namespace {

// As many links as the kernel follows for one path.
const int kMaxLinks = 40;

// The mode of a new file: what the process's umask leaves of 0666.
mode_t
UsualMode()
{
	mode_t mask = umask(0);
	umask(mask);
	return 0666 & ~mask;
}

} // namespace


OutputTarget::OutputTarget(const std::string& path) :
	fPath(path)
{
}


OutputTarget::~OutputTarget() = default;


// Follows the symlinks at fPath to the file they name, which may not exist
// yet; that file must be a regular one when it does.
bool
OutputTarget::ResolveTarget(std::string* error)
{
	fTarget = fPath;
	for (int links = 0; links <= kMaxLinks; links++) {
		struct stat st;
		if (lstat(fTarget.c_str(), &st) != 0) {
			if (errno == ENOENT)
				return true;
			*error = fPath + ": " + strerror(errno);
			return false;
		}
		if (S_ISREG(st.st_mode))
			return true;
		if (!S_ISLNK(st.st_mode)) {
			*error = fPath + ": exists and is not a regular file";
			return false;
		}
		char link[PATH_MAX];
		ssize_t length = readlink(fTarget.c_str(), link, sizeof(link) - 1);
		if (length < 0) {
			*error = fPath + ": " + strerror(errno);
			return false;
		}
		link[length] = '\0';
		fTarget = link[0] == '/' ? std::string(link) : FolderOf(fTarget) + "/" + link;
	}
	*error = fPath + ": " + strerror(ELOOP);
	return false;
}


bool
OutputTarget::Prepare(std::string* error)
{
	if (!IsStandardOutput() && !ResolveTarget(error))
		return false;
	std::string folder = IsStandardOutput() ? TemporaryFolder() : FolderOf(fTarget);
	fTemp.reset(new TemporaryFile(folder, ".spool-", UsualMode()));
	if (fTemp->Path().empty()) {
		*error = "cannot create a file in " + folder + ": " + strerror(errno);
		fTemp.reset();
		return false;
	}
	return true;
}


std::string
OutputTarget::WritePath() const
{
	return fTemp != nullptr ? fTemp->Path() : "";
}


bool
OutputTarget::Commit(std::string* error)
{
	if (fTemp == nullptr) {
		*error = "nothing was written";
		return false;
	}
	if (IsStandardOutput()) {
		InputFile written(fTemp->Path().c_str(), INT64_MAX);
		if (!written.IsOpen() || !written.CopyTo(STDOUT_FILENO)) {
			*error = std::string("cannot write the spool file to the standard output: ")
				+ (written.IsOpen() ? strerror(errno) : written.Error());
			return false;
		}
		return true;
	}
	if (!fTemp->MoveTo(fTarget.c_str())) {
		*error = "cannot move the spool file into place at " + fTarget + ": " + strerror(errno);
		return false;
	}
	return true;
}
