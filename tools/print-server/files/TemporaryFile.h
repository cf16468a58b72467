#pragma once

// A new, empty file with a unique name, removed again when the object goes
// unless it was moved into place: a half-written spool file or copy never
// outlives a failure, whichever way the code that made it returns, nor a
// termination signal the host catches (RemoveOnSignals).
//
// While the object lives it holds a lock on the file, which tells a running
// job's files from the stale ones a killed job left behind: RemoveStale
// removes only files nobody holds.

#include <string>

#include <sys/types.h>

class TemporaryFile {
public:
	// Creates <folder>/<prefix>XXXXXX with the given mode.
	TemporaryFile(const std::string& folder, const char* prefix, mode_t mode = 0600);
	~TemporaryFile();

	// "" when the file could not be made; errno then says why.
	const std::string& Path() const { return fPath; }
	// The file, open for reading and writing; -1 when it could not be made.
	int FD() const { return fFd; }
	// Renames the file to path, where it stays. False, with errno set, when
	// the rename fails; the file is still removed at the end.
	bool MoveTo(const char* path);

	// Removes the files of folder named <prefix>XXXXXX, for any of the
	// prefixes (a list ending in null), that no object of this class, in
	// any process, holds and nothing else has locked; returns how many.
	static int RemoveStale(const std::string& folder, const char* const* prefixes);
	// Makes SIGINT, SIGTERM and SIGHUP remove every temporary file of the
	// process before it ends, and makes writes to a closed pipe fail with
	// an error instead of ending the process where its files would stay.
	static void RemoveOnSignals();

private:
	TemporaryFile(const TemporaryFile&) = delete;
	TemporaryFile& operator=(const TemporaryFile&) = delete;

	void Forget();

	std::string fPath;
	int fFd = -1;
	int fSlot = -1;
};

// The folder of the file at path: "." for a bare name, "/" for one at the
// root.
std::string FolderOf(const std::string& path);
// Where temporary files go: $TMPDIR, else /tmp.
std::string TemporaryFolder();
