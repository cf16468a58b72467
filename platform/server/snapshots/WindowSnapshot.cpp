/*
 * Copies a window's backing bitmap and writes it as a PNG, alone or as the next numbered file of a
 * folder. The folder's save reads the title under a lock of its own, makes the directories, then
 * goes through the single-window save, which takes the bitmap and frees it after writing. The
 * window is locked for reading the title and for copying, not while the file is written.
 */
#include "WindowSnapshot.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include <Bitmap.h>
#include <PngCodec.h>
#include <Window.h>
#include <WindowServer.h>

#include "LockedWindow.h"

namespace {

// Longer titles are cut, at a character's start, to keep names usable.
const int32 kMaxTitleBytes = 100;

// Makes the folder and its parents; false when one cannot be made.
bool
make_folders(const BString& folder)
{
	const char* path = folder.String();
	// Starting past the first character keeps a leading slash from yielding an empty name: "/a/b"
	// makes "/a", then "/a/b".
	for (const char* slash = strchr(path + 1, '/');; slash = strchr(slash + 1, '/')) {
		BString part(path, slash != nullptr ? (int32)(slash - path) : folder.Length());
		if (mkdir(part.String(), 0755) != 0 && errno != EEXIST)
			return false;
		if (slash == nullptr)
			return true;
	}
}

} // namespace


BBitmap*
BWindowSnapshot::Take(const BMessenger& window, bigtime_t timeout)
{
	if (BWindowServer::WaitUntilIdle(window, timeout) != B_OK)
		return nullptr;
	BBitmap* copy = nullptr;
	{
		LockedWindow locked(window, timeout);
		if (locked.Window() != nullptr && locked.Window()->_Backing() != nullptr)
			copy = new BBitmap(locked.Window()->_Backing());
	}
	if (copy != nullptr && copy->InitCheck() != B_OK) {
		delete copy;
		copy = nullptr;
	}
	return copy;
}


status_t
BWindowSnapshot::Save(const BMessenger& window, const char* path, bigtime_t timeout)
{
	BBitmap* bitmap = Take(window, timeout);
	if (bitmap == nullptr)
		return window.IsValid() ? B_TIMED_OUT : B_BAD_PORT_ID;
	status_t status = BPngCodec::Write(bitmap, path);
	delete bitmap;
	return status;
}


BSnapshotFolder::BSnapshotFolder(const char* path) :
	fPath(path)
{
}


status_t
BSnapshotFolder::Save(const BMessenger& window, BString* savedPath)
{
	BString title;
	{
		LockedWindow locked(window, BWindowSnapshot::kDefaultTimeout);
		if (locked.Window() != nullptr)
			title = locked.Window()->Title();
	}
	if (!make_folders(fPath))
		return B_ERROR;
	BString path(fPath);
	path << "/" << FileName(fNext, title.String());
	status_t status = BWindowSnapshot::Save(window, path.String());
	if (status != B_OK)
		return status;
	// Only a successful save uses up a number, so a failed one leaves no gap.
	fNext++;
	if (savedPath != nullptr)
		*savedPath = path;
	return B_OK;
}


BString
BSnapshotFolder::FileName(int32 number, const char* title)
{
	BString safe;
	for (const char* c = title != nullptr ? title : ""; *c != '\0'; c++) {
		uint8 byte = (uint8)*c;
		if (byte < 0x20 || byte == 0x7f)
			safe << '_';
		else if (byte == '/')
			safe << '-';
		else
			safe << (char)byte;
	}
	if (safe.Length() > kMaxTitleBytes) {
		int32 cut = kMaxTitleBytes;
		// The byte at cut is the first one dropped; a continuation byte there means a split
		// character. With 99 ASCII bytes and then a two-byte character, cut goes from 100 to 99.
		while (cut > 0 && ((uint8)safe.ByteAt(cut) & 0xc0) == 0x80)
			cut--;
		safe.Truncate(cut);
	}
	if (safe.IsEmpty())
		safe = "untitled";
	BString name;
	name.SetToFormat("%03d-%s.png", (int)number, safe.String());
	return name;
}
