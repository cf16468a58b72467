#include "TemporaryFile.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The unique part of the name, as mkstemp makes it.
const size_t kUniqueLength = 6;
// Names tried before giving up, as mkstemp does.
const int kNameTries = 100;

// The paths a signal handler removes: a fixed table, so that the handler
// only reads memory that is always there.
const int kSlots = 16;
char sSlotPaths[kSlots][PATH_MAX];
volatile sig_atomic_t sSlotUsed[kSlots];

int
TakeSlot(const std::string& path)
{
	if (path.size() >= PATH_MAX)
		return -1;
	for (int i = 0; i < kSlots; i++) {
		if (sSlotUsed[i] == 0) {
			memcpy(sSlotPaths[i], path.c_str(), path.size() + 1);
			sSlotUsed[i] = 1;
			return i;
		}
	}
	return -1;
}

void
RemoveAndReraise(int signal)
{
	for (int i = 0; i < kSlots; i++) {
		if (sSlotUsed[i] != 0)
			unlink(sSlotPaths[i]);
	}
	::signal(signal, SIG_DFL);
	raise(signal);
}

// A write lock on the whole file, owned by the open file (not the process),
// so that closing another descriptor of the same file keeps it. It is
// independent of the advisory lock BNode::Lock takes.
struct flock
WholeFile(short type)
{
	struct flock lock = {};
	lock.l_type = type;
	lock.l_whence = SEEK_SET;
	return lock;
}

bool
IsHeld(int fd)
{
	struct flock lock = WholeFile(F_WRLCK);
	return fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
}

bool
HasTemporaryName(const char* name, const char* const* prefixes)
{
	for (const char* const* prefix = prefixes; *prefix != nullptr; prefix++) {
		size_t length = strlen(*prefix);
		if (strncmp(name, *prefix, length) != 0 || strlen(name) != length + kUniqueLength)
			continue;
		const char* unique = name + length;
		bool alphanumeric = true;
		for (size_t i = 0; i < kUniqueLength; i++) {
			char c = unique[i];
			alphanumeric &=
				(c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
		}
		if (alphanumeric)
			return true;
	}
	return false;
}

// Removes the entry name of the folder open as dir when it is a regular file
// that no one holds or has locked.
bool
RemoveIfStale(int dir, const char* name)
{
	int fd = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0)
		return false;
	struct stat st;
	bool stale = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !IsHeld(fd)
		&& flock(fd, LOCK_EX | LOCK_NB) == 0;
	bool removed = stale && unlinkat(dir, name, 0) == 0;
	close(fd);
	return removed;
}

// A name for a new file: prefix and six random letters or digits; false
// when no randomness can be had.
bool
UniqueName(const std::string& folder, const char* prefix, std::string* name)
{
	static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
	unsigned char random[kUniqueLength];
	if (getentropy(random, sizeof(random)) != 0)
		return false;
	*name = folder + "/" + prefix;
	for (unsigned char byte : random)
		*name += kLetters[byte % (sizeof(kLetters) - 1)];
	return true;
}

} // namespace


// The path is put where the signal handler finds it before the file
// exists, so that a signal never leaves a file it does not know of.
TemporaryFile::TemporaryFile(const std::string& folder, const char* prefix, mode_t mode)
{
	int fd = -1;
	for (int i = 0; i < kNameTries && fd < 0; i++) {
		if (!UniqueName(folder, prefix, &fPath))
			break;
		fSlot = TakeSlot(fPath);
		fd = open(fPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
		if (fd < 0)
			Forget();
		if (fd < 0 && errno != EEXIST)
			break;
	}
	struct flock lock = WholeFile(F_WRLCK);
	if (fd < 0 || fchmod(fd, mode) != 0 || fcntl(fd, F_OFD_SETLK, &lock) != 0) {
		int error = errno;
		if (fd >= 0) {
			close(fd);
			unlink(fPath.c_str());
		}
		Forget();
		fPath.clear();
		errno = error;
		return;
	}
	fFd = fd;
}


TemporaryFile::~TemporaryFile()
{
	if (!fPath.empty())
		unlink(fPath.c_str());
	Forget();
	if (fFd >= 0)
		close(fFd);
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
	Forget();
	return true;
}


void
TemporaryFile::Forget()
{
	if (fSlot >= 0)
		sSlotUsed[fSlot] = 0;
	fSlot = -1;
}


int
TemporaryFile::RemoveStale(const std::string& folder, const char* const* prefixes)
{
	int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
	DIR* entries = dir >= 0 ? fdopendir(dir) : nullptr;
	if (entries == nullptr) {
		if (dir >= 0)
			close(dir);
		return 0;
	}
	int removed = 0;
	while (struct dirent* entry = readdir(entries)) {
		if (HasTemporaryName(entry->d_name, prefixes) && RemoveIfStale(dir, entry->d_name))
			removed++;
	}
	closedir(entries);
	return removed;
}


void
TemporaryFile::RemoveOnSignals()
{
	for (int signal : {SIGINT, SIGTERM, SIGHUP})
		::signal(signal, RemoveAndReraise);
	::signal(SIGPIPE, SIG_IGN);
}


std::string
FolderOf(const std::string& path)
{
	size_t slash = path.rfind('/');
	if (slash == std::string::npos)
		return ".";
	return slash == 0 ? "/" : path.substr(0, slash);
}


std::string
TemporaryFolder()
{
	const char* folder = getenv("TMPDIR");
	return folder != nullptr && folder[0] != '\0' ? folder : "/tmp";
}
