/*
 * Makes, folds, splits and joins path strings, and resolves the links of a path's parent folders.
 * Only MakeAbsolute and ResolveParent ask the system; the other path helpers work on the text
 * alone. Since folding drops ".." without knowing about links, a caller that wants links resolved
 * has to call ResolveParent before FoldPath.
 */
#include "StorageUtils.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace StorageUtils {

status_t
ErrnoStatus()
{
	// Call this right after the failure, before another call can change errno.
	return status_from_errno(errno);
}

std::string
MakeAbsolute(const char* path)
{
	if (path[0] == '/')
		return path;
	char cwd[PATH_MAX];
	if (getcwd(cwd, sizeof(cwd)) == nullptr)
		return std::string();
	return JoinPath(cwd, path);
}

std::string
FoldPath(const std::string& absolutePath)
{
	std::vector<std::string> parts;
	size_t start = 0;
	// Going up to start == size handles a trailing slash as an empty part. "/a//b/../c" leaves the
	// parts a and c, giving "/a/c"; a ".." at the root has nothing to remove and is dropped.
	while (start <= absolutePath.size()) {
		size_t end = absolutePath.find('/', start);
		if (end == std::string::npos)
			end = absolutePath.size();
		std::string part = absolutePath.substr(start, end - start);
		if (part == "..") {
			if (!parts.empty())
				parts.pop_back();
		} else if (!part.empty() && part != ".") {
			parts.push_back(part);
		}
		start = end + 1;
	}
	if (parts.empty())
		return "/";
	std::string folded;
	for (const std::string& part : parts)
		folded += "/" + part;
	return folded;
}

void
SplitPath(const std::string& path, std::string& parent, std::string& leaf)
{
	size_t slash = path.rfind('/');
	if (slash == std::string::npos || path == "/") {
		parent = "/";
		leaf = path == "/" ? "" : path;
		return;
	}
	// "/a/b" splits into "/a" and "b", "/a" into "/" and "a". parent is written before leaf is cut
	// from path, so it must not be the same string as path.
	parent = slash == 0 ? "/" : path.substr(0, slash);
	leaf = path.substr(slash + 1);
}

std::string
JoinPath(const std::string& dir, const std::string& relative)
{
	if (dir.empty() || dir.back() == '/')
		return dir + relative;
	return dir + "/" + relative;
}

status_t
ResolveParent(const std::string& path, std::string& resolved)
{
	std::string parent;
	std::string leaf;
	SplitPath(path, parent, leaf);
	char real[PATH_MAX];
	if (realpath(parent.c_str(), real) == nullptr)
		return ErrnoStatus();
	struct stat st;
	// realpath also accepts a plain file, so the folder check is separate.
	if (stat(real, &st) != 0)
		return ErrnoStatus();
	if (!S_ISDIR(st.st_mode))
		return B_NOT_A_DIRECTORY;
	// The leaf need not exist, and a link there is kept. A path ending in a slash has no leaf, so
	// its last folder is resolved too.
	resolved = leaf.empty() ? std::string(real) : JoinPath(real, leaf);
	return B_OK;
}

}
