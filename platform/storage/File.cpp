/*
 * Opens a file and wraps the system calls that read, write, position and resize it. The SetTo
 * overloads for entries and folders end in the one that takes a path, which opens the file and
 * hands the descriptor to BNode through _Adopt. BNode owns the descriptor from then on, and the
 * I/O methods fetch it with _Fd() and return B_FILE_ERROR when there is none.
 */
#include "File.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Directory.h"
#include "Entry.h"
#include "StorageUtils.h"

BFile::BFile()
{
}

BFile::BFile(const char* path, uint32 openMode)
{
	SetTo(path, openMode);
}

BFile::BFile(const BEntry* entry, uint32 openMode)
{
	SetTo(entry, openMode);
}

BFile::BFile(const BDirectory* dir, const char* path, uint32 openMode)
{
	SetTo(dir, path, openMode);
}

// Nothing to close here: the BNode destructor closes the descriptor.
BFile::~BFile()
{
}

status_t
BFile::SetTo(const char* path, uint32 openMode)
{
	Unset();
	if (path == nullptr || path[0] == '\0') {
		_Adopt(-1, B_BAD_VALUE);
		return B_BAD_VALUE;
	}
	int flags = (int)(openMode & B_OPEN_MODE_MASK);
	// The access modes are 0, 1 and 2, so a value of 3 in these two bits names none of them.
	if ((flags & O_ACCMODE) == O_ACCMODE) {
		_Adopt(-1, B_BAD_VALUE);
		return B_BAD_VALUE;
	}
	// New files get 0666 less the umask, like any program's files.
	int fd = open(path, flags | O_CLOEXEC, 0666);
	if (fd < 0) {
		_Adopt(-1, StorageUtils::ErrnoStatus());
		return InitCheck();
	}
	struct stat st;
	status_t status = B_OK;
	// A folder can be opened for reading, so the open alone does not rule it out. Checking the
	// descriptor rather than the path means the node examined is the one opened; _Adopt closes it
	// when status is an error.
	if (fstat(fd, &st) != 0)
		status = StorageUtils::ErrnoStatus();
	else if (S_ISDIR(st.st_mode))
		status = B_IS_A_DIRECTORY;
	_Adopt(fd, status);
	return InitCheck();
}

status_t
BFile::SetTo(const BEntry* entry, uint32 openMode)
{
	if (entry == nullptr || entry->InitCheck() != B_OK) {
		Unset();
		_Adopt(-1, entry == nullptr ? B_BAD_VALUE : entry->InitCheck());
		return InitCheck();
	}
	return SetTo(entry->Path(), openMode);
}

status_t
BFile::SetTo(const BDirectory* dir, const char* path, uint32 openMode)
{
	// Unlike BEntry::SetTo, this needs an initialised dir even when path is absolute.
	if (dir == nullptr || dir->InitCheck() != B_OK || path == nullptr) {
		Unset();
		_Adopt(-1, dir == nullptr || path == nullptr ? B_BAD_VALUE : dir->InitCheck());
		return InitCheck();
	}
	BEntry entry(dir, path);
	return SetTo(&entry, openMode);
}

void
BFile::Unset()
{
	BNode::Unset();
}

// Asks the kernel for the mode the descriptor was opened with. Failure is -1 because 0 is
// O_RDONLY, a valid answer.
int
BFile::_AccessMode() const
{
	if (_Fd() < 0)
		return -1;
	int flags = fcntl(_Fd(), F_GETFL);
	return flags < 0 ? -1 : (flags & O_ACCMODE);
}

bool
BFile::IsReadable() const
{
	int mode = _AccessMode();
	return mode == O_RDONLY || mode == O_RDWR;
}

bool
BFile::IsWritable() const
{
	int mode = _AccessMode();
	return mode == O_WRONLY || mode == O_RDWR;
}

// Makes one read call, so the count may be less than size, and 0 means the end of the file. A null
// buffer is accepted when size is 0.
ssize_t
BFile::Read(void* buffer, size_t size)
{
	if (_Fd() < 0)
		return B_FILE_ERROR;
	if (buffer == nullptr && size > 0)
		return B_BAD_VALUE;
	ssize_t result = read(_Fd(), buffer, size);
	return result < 0 ? StorageUtils::ErrnoStatus() : result;
}

ssize_t
BFile::Write(const void* buffer, size_t size)
{
	if (_Fd() < 0)
		return B_FILE_ERROR;
	if (buffer == nullptr && size > 0)
		return B_BAD_VALUE;
	ssize_t result = write(_Fd(), buffer, size);
	return result < 0 ? StorageUtils::ErrnoStatus() : result;
}

// Leaves the position used by Read and Write where it was.
ssize_t
BFile::ReadAt(off_t position, void* buffer, size_t size)
{
	if (_Fd() < 0)
		return B_FILE_ERROR;
	if (position < 0 || (buffer == nullptr && size > 0))
		return B_BAD_VALUE;
	ssize_t result = pread(_Fd(), buffer, size, position);
	return result < 0 ? StorageUtils::ErrnoStatus() : result;
}

ssize_t
BFile::WriteAt(off_t position, const void* buffer, size_t size)
{
	if (_Fd() < 0)
		return B_FILE_ERROR;
	if (position < 0 || (buffer == nullptr && size > 0))
		return B_BAD_VALUE;
	ssize_t result = pwrite(_Fd(), buffer, size, position);
	return result < 0 ? StorageUtils::ErrnoStatus() : result;
}

off_t
BFile::Seek(off_t position, uint32 seekMode)
{
	if (_Fd() < 0)
		return B_FILE_ERROR;
	// lseek knows further modes on Linux, which are refused here.
	if (seekMode != SEEK_SET && seekMode != SEEK_CUR && seekMode != SEEK_END)
		return B_BAD_VALUE;
	off_t result = lseek(_Fd(), position, (int)seekMode);
	return result < 0 ? (off_t)StorageUtils::ErrnoStatus() : result;
}

off_t
BFile::Position() const
{
	if (_Fd() < 0)
		return B_FILE_ERROR;
	// Moving by 0 from the current position reports it without changing it.
	off_t result = lseek(_Fd(), 0, SEEK_CUR);
	return result < 0 ? (off_t)StorageUtils::ErrnoStatus() : result;
}

status_t
BFile::SetSize(off_t size)
{
	if (_Fd() < 0)
		return B_FILE_ERROR;
	if (size < 0)
		return B_BAD_VALUE;
	// Growing the file fills the new part with zeros; the position does not move.
	return ftruncate(_Fd(), size) == 0 ? B_OK : StorageUtils::ErrnoStatus();
}

status_t
BFile::GetSize(off_t* size) const
{
	if (_Fd() < 0)
		return B_FILE_ERROR;
	if (size == nullptr)
		return B_BAD_VALUE;
	struct stat st;
	if (fstat(_Fd(), &st) != 0)
		return StorageUtils::ErrnoStatus();
	*size = st.st_size;
	return B_OK;
}
