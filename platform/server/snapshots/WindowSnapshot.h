#pragma once

// Platform extension: snapshots of windows, what a shown window shows, as
// a bitmap or a PNG file. A snapshot waits until the window is idle, so
// that it holds everything drawn so far, then copies the window's pixels
// under its lock. A snapshot folder names its files in the order they are
// saved, "001-<title>.png", "002-<title>.png", ...

#include <Messenger.h>
#include <String.h>

class BBitmap;

class _EXPORT BWindowSnapshot {
public:
	static const bigtime_t kDefaultTimeout = 10 * 1000000;

	// A copy of the window's pixels owned by the caller; null when the
	// window is gone or does not become idle in time.
	static BBitmap* Take(const BMessenger& window, bigtime_t timeout = kDefaultTimeout);
	// B_OK; B_BAD_PORT_ID or B_TIMED_OUT when no snapshot could be taken,
	// or the error of writing the PNG.
	static status_t Save(
		const BMessenger& window, const char* path, bigtime_t timeout = kDefaultTimeout);
};

class _EXPORT BSnapshotFolder {
public:
	// The folder is created when the first snapshot is saved.
	explicit BSnapshotFolder(const char* path);

	// Saves the window as the folder's next file; *savedPath is its path.
	status_t Save(const BMessenger& window, BString* savedPath = nullptr);
	const char* Path() const { return fPath.String(); }

	// "NNN-<title>.png" with the title made safe as a file name: no slash
	// or control character, not empty, not too long.
	static BString FileName(int32 number, const char* title);

private:
	BString fPath;
	int32 fNext = 1;
};
