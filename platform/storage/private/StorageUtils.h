#pragma once

// Path string helpers shared by BPath, BEntry and BDirectory. Internal to
// the storage kit.

#include <string>

#include "SupportDefs.h"

namespace StorageUtils {

// The status for the current errno.
status_t ErrnoStatus();

// path taken from the current folder when relative; "" when the current
// folder cannot be found.
std::string MakeAbsolute(const char* path);

// Folds repeated slashes, "." and ".." of an absolute path without looking
// at the file system. The result has no trailing slash (except "/").
std::string FoldPath(const std::string& absolutePath);

// Splits a folded absolute path into its folder and its last component.
// The root has parent "/" and leaf "".
void SplitPath(const std::string& path, std::string& parent, std::string& leaf);

// Joins a folder and a relative path with one slash.
std::string JoinPath(const std::string& dir, const std::string& relative);

// Resolves the symbolic links of the parent folders of path (which must
// exist and be a folder) and keeps the leaf as it is.
status_t ResolveParent(const std::string& path, std::string& resolved);

}
