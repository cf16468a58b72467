/*
 * Holds one open descriptor and works on the node behind it: typed attributes, a lock, stat and
 * sync. SetTo opens through _Open and _Adopt, which drop the earlier descriptor and its state
 * first. Attribute calls turn the caller's name into a prefixed one with XattrName, and reads go
 * through _ReadValue, which returns the type and the data together. Names are listed from a
 * snapshot that lasts until RewindAttrs or Unset.
 */
#include "Node.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "Entry.h"
#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"
#include "StorageUtils.h"

namespace {

const char kAttrPrefix[] = "user.";
// sizeof counts the terminating zero, so this is 5. That leaves 255 - 5 = 250 bytes at most for
// the caller's part of a name.
const size_t kAttrPrefixLength = sizeof(kAttrPrefix) - 1;
const size_t kTypeSize = 4;
// The kernel's limit on a whole extended attribute name, prefix included.
const size_t kXattrNameMax = 255;

// The extended attribute's name, or an error for a name we cannot store.
status_t
XattrName(const char* name, std::string& xattrName)
{
	if (name == nullptr || name[0] == '\0')
		return B_BAD_VALUE;
	size_t length = strnlen(name, B_ATTR_NAME_LENGTH);
	if (length > B_ATTR_NAME_LENGTH - 1 || kAttrPrefixLength + length > kXattrNameMax)
		return B_NAME_TOO_LONG;
	xattrName = std::string(kAttrPrefix) + name;
	return B_OK;
}

// bytes must hold at least kTypeSize bytes. The bytes 01 02 00 00 give 0x0201, which is 513.
uint32
DecodeType(const uint8* bytes)
{
	uint32 type = 0;
	LittleEndianReader(bytes, kTypeSize).ReadUInt32(type);
	return type;
}

void
EncodeType(uint32 type, uint8* bytes)
{
	LittleEndianWriter(bytes, kTypeSize).WriteUInt32(type);
}

}

BNode::BNode()
{
}

BNode::BNode(const char* path)
{
	SetTo(path);
}

BNode::BNode(const BEntry* entry)
{
	SetTo(entry);
}

BNode::~BNode()
{
	Unset();
}

status_t
BNode::SetTo(const char* path)
{
	// O_NONBLOCK keeps a FIFO from blocking the open; it changes nothing for
	// files and folders. xattr calls need a real descriptor, not O_PATH.
	return _Open(path, O_RDONLY | O_NONBLOCK);
}

status_t
BNode::SetTo(const BEntry* entry)
{
	if (entry == nullptr || entry->InitCheck() != B_OK) {
		Unset();
		fInitStatus = entry == nullptr ? B_BAD_VALUE : entry->InitCheck();
		return fInitStatus;
	}
	return SetTo(entry->Path());
}

// Closing the descriptor also gives up a lock taken with Lock, so fLocked is simply cleared. It
// can be called again at no cost, since fFd is then -1.
void
BNode::Unset()
{
	if (fFd >= 0)
		close(fFd);
	fFd = -1;
	fInitStatus = B_NO_INIT;
	fLocked = false;
	fAttrNames.clear();
	fNextAttr = 0;
	fAttrsListed = false;
}

status_t
BNode::InitCheck() const
{
	return fInitStatus;
}

status_t
BNode::GetStat(struct stat* st) const
{
	if (fFd < 0)
		return B_FILE_ERROR;
	if (st == nullptr)
		return B_BAD_VALUE;
	return fstat(fFd, st) == 0 ? B_OK : StorageUtils::ErrnoStatus();
}

status_t
BNode::_Open(const char* path, int flags, mode_t mode)
{
	Unset();
	if (path == nullptr || path[0] == '\0') {
		fInitStatus = B_BAD_VALUE;
		return fInitStatus;
	}
	int fd = open(path, flags | O_CLOEXEC, mode);
	_Adopt(fd, fd < 0 ? StorageUtils::ErrnoStatus() : B_OK);
	return fInitStatus;
}

// Owns fd from the call on, whether it keeps or closes it. fd must not be the descriptor already
// held, because Unset closes that one first.
void
BNode::_Adopt(int fd, status_t initError)
{
	Unset();
	if (initError != B_OK) {
		if (fd >= 0)
			close(fd);
		fInitStatus = initError;
		return;
	}
	fFd = fd;
	fInitStatus = B_OK;
}

status_t
BNode::_ReadValue(const char* name, std::vector<uint8>& value) const
{
	if (fFd < 0)
		return B_FILE_ERROR;
	std::string xattrName;
	status_t status = XattrName(name, xattrName);
	if (status != B_OK)
		return status;
	// The value may change between asking its size and reading it; retry
	// until both agree.
	for (int attempt = 0; attempt < 8; attempt++) {
		ssize_t size = fgetxattr(fFd, xattrName.c_str(), nullptr, 0);
		if (size < 0)
			return StorageUtils::ErrnoStatus();
		// The extra byte keeps the buffer from being empty: with a size of 0, fgetxattr would
		// report the length again instead of reading.
		value.resize((size_t)size + 1);
		ssize_t got = fgetxattr(fFd, xattrName.c_str(), value.data(), value.size());
		// The value has grown since its size was asked. One that has shrunk needs no retry, as the
		// buffer is cut to the bytes received.
		if (got < 0 && errno == ERANGE)
			continue;
		if (got < 0)
			return StorageUtils::ErrnoStatus();
		value.resize((size_t)got);
		// Every value we write starts with its type; anything shorter was
		// damaged or written by someone else.
		return value.size() < kTypeSize ? B_BAD_DATA : B_OK;
	}
	return B_BUSY;
}

ssize_t
BNode::ReadAttr(const char* name, type_code /*type*/, off_t offset, void* buffer, size_t size) const
{
	if (fFd < 0)
		return B_FILE_ERROR;
	if (offset < 0 || (buffer == nullptr && size > 0))
		return B_BAD_VALUE;
	std::vector<uint8> value;
	status_t status = _ReadValue(name, value);
	if (status != B_OK)
		return status;
	// Cannot wrap below 0, since _ReadValue returns B_OK only for values of at least kTypeSize
	// bytes.
	size_t dataSize = value.size() - kTypeSize;
	if ((uint64)offset >= dataSize)
		return 0;
	// With 10 data bytes, a read of 5 at offset 8 returns 2.
	size_t count = min_c(size, dataSize - (size_t)offset);
	if (count > 0)
		memcpy(buffer, value.data() + kTypeSize + offset, count);
	return (ssize_t)count;
}

ssize_t
BNode::WriteAttr(const char* name, type_code type, off_t offset, const void* buffer, size_t size)
{
	if (fFd < 0)
		return B_FILE_ERROR;
	// size is compared first so that kMaxAttrSize - size cannot wrap. The limit is 65532, so 600
	// bytes at offset 65000 are refused, as 65000 is more than 64932.
	if (offset < 0 || (buffer == nullptr && size > 0) || size > kMaxAttrSize
		|| (uint64)offset > kMaxAttrSize - size)
		return B_BAD_VALUE;
	std::string xattrName;
	status_t status = XattrName(name, xattrName);
	if (status != B_OK)
		return status;

	std::vector<uint8> value;
	if (offset > 0) {
		// Keep what is stored around the written range.
		status = _ReadValue(name, value);
		// An attribute not there yet starts as an empty type field, and the resize below fills the
		// gap up to offset with zeros.
		if (status == B_ENTRY_NOT_FOUND)
			value.assign(kTypeSize, 0);
		else if (status != B_OK)
			return status;
	}
	size_t end = kTypeSize + (size_t)offset + size;
	// At offset 0 nothing was read, so the value becomes exactly the new data. Further on it may
	// grow but is not cut: 2 bytes at offset 6 need 4 + 6 + 2 = 12, and a longer value keeps its
	// tail.
	if (offset == 0 || value.size() < end)
		value.resize(end, 0);
	// The type given here replaces the stored one, even when only part of the data is written.
	EncodeType(type, value.data());
	if (size > 0)
		memcpy(value.data() + kTypeSize + offset, buffer, size);

	if (fsetxattr(fFd, xattrName.c_str(), value.data(), value.size(), 0) != 0)
		return StorageUtils::ErrnoStatus();
	return (ssize_t)size;
}

status_t
BNode::RemoveAttr(const char* name)
{
	if (fFd < 0)
		return B_FILE_ERROR;
	std::string xattrName;
	status_t status = XattrName(name, xattrName);
	if (status != B_OK)
		return status;
	if (fremovexattr(fFd, xattrName.c_str()) != 0)
		return StorageUtils::ErrnoStatus();
	return B_OK;
}

status_t
BNode::GetAttrInfo(const char* name, attr_info* info) const
{
	if (fFd < 0)
		return B_FILE_ERROR;
	if (info == nullptr)
		return B_BAD_VALUE;
	std::vector<uint8> value;
	status_t status = _ReadValue(name, value);
	if (status != B_OK)
		return status;
	info->type = DecodeType(value.data());
	info->size = (off_t)(value.size() - kTypeSize);
	return B_OK;
}

// Leaves fNextAttr alone: whatever clears fAttrsListed also sets it to 0.
status_t
BNode::_ListAttrNames()
{
	std::vector<char> list;
	for (int attempt = 0; attempt < 8; attempt++) {
		ssize_t size = flistxattr(fFd, nullptr, 0);
		if (size < 0)
			return StorageUtils::ErrnoStatus();
		list.resize((size_t)size + 1);
		ssize_t got = flistxattr(fFd, list.data(), list.size());
		if (got < 0 && errno == ERANGE)
			continue;
		if (got < 0)
			return StorageUtils::ErrnoStatus();
		list.resize((size_t)got);
		fAttrNames.clear();
		size_t start = 0;
		// The kernel returns names one after another, each ended by a zero. For "user.a" and
		// "user.bc", start goes 0, 7, 15 and the names kept are "a" and "bc".
		while (start < list.size()) {
			size_t length = strnlen(list.data() + start, list.size() - start);
			std::string entry(list.data() + start, length);
			// Only our namespace, and only names a caller's buffer can hold.
			if (entry.compare(0, kAttrPrefixLength, kAttrPrefix) == 0
				&& entry.size() > kAttrPrefixLength
				&& entry.size() - kAttrPrefixLength < B_ATTR_NAME_LENGTH)
				fAttrNames.push_back(entry.substr(kAttrPrefixLength));
			start += length + 1;
		}
		// Set even when no name was found, so an empty list is not fetched again on the next call.
		fAttrsListed = true;
		return B_OK;
	}
	return B_BUSY;
}

status_t
BNode::GetNextAttrName(char* buffer)
{
	if (fFd < 0)
		return B_FILE_ERROR;
	if (buffer == nullptr)
		return B_BAD_VALUE;
	if (!fAttrsListed) {
		// The list is taken once per pass, so changes in between do not
		// make the pass skip or repeat names.
		status_t status = _ListAttrNames();
		if (status != B_OK)
			return status;
	}
	if (fNextAttr >= fAttrNames.size())
		return B_ENTRY_NOT_FOUND;
	const std::string& name = fAttrNames[fNextAttr++];
	// Fits the caller's buffer because _ListAttrNames dropped names of B_ATTR_NAME_LENGTH bytes or
	// more.
	memcpy(buffer, name.c_str(), name.size() + 1);
	return B_OK;
}

status_t
BNode::RewindAttrs()
{
	if (fFd < 0)
		return B_FILE_ERROR;
	fAttrNames.clear();
	fNextAttr = 0;
	fAttrsListed = false;
	return B_OK;
}

status_t
BNode::Lock()
{
	if (fFd < 0)
		return B_FILE_ERROR;
	// flock succeeds again on a descriptor that already holds the lock, so a second Lock on this
	// object has to be caught here.
	if (fLocked)
		return B_BUSY;
	// LOCK_NB makes a lock held elsewhere an immediate B_BUSY instead of a wait.
	if (flock(fFd, LOCK_EX | LOCK_NB) != 0)
		return errno == EWOULDBLOCK ? B_BUSY : StorageUtils::ErrnoStatus();
	fLocked = true;
	return B_OK;
}

status_t
BNode::Unlock()
{
	if (fFd < 0)
		return B_FILE_ERROR;
	// The kernel accepts an unlock without a lock, so this flag is what detects it.
	if (!fLocked)
		return B_BAD_VALUE;
	if (flock(fFd, LOCK_UN) != 0)
		return StorageUtils::ErrnoStatus();
	fLocked = false;
	return B_OK;
}

status_t
BNode::Sync()
{
	if (fFd < 0)
		return B_FILE_ERROR;
	// Blocks until the kernel reports the node's changes written out, or an error.
	return fsync(fFd) == 0 ? B_OK : StorageUtils::ErrnoStatus();
}
