#pragma once

// An open file system node (file or directory) with typed attributes, an
// advisory lock and a sync. The driver keeps each printer's record in the
// attributes of the printer's folder and clears the spool file's status
// attribute through this class.
//
// Attributes are Linux extended attributes named "user." + name whose value
// is the type code (a little-endian uint32) followed by the attribute bytes.

#include <string>
#include <vector>

#include "StorageDefs.h"
#include "SupportDefs.h"
#include "fs_attr.h"

class BEntry;
struct stat;

class _EXPORT BNode {
public:
	BNode();
	explicit BNode(const char* path);
	explicit BNode(const BEntry* entry);
	virtual ~BNode();

	status_t SetTo(const char* path);
	status_t SetTo(const BEntry* entry);
	// Closes the node; virtual so that a subclass drops its own state too
	// when the node is reopened through this class.
	virtual void Unset();
	// B_NO_INIT before any SetTo, the error of a failed SetTo, else B_OK.
	status_t InitCheck() const;

	status_t GetStat(struct stat* st) const;

	// Both return the byte count, or a negative error. A read ignores the
	// stored type: the caller checks it with GetAttrInfo if it cares.
	// A write at offset 0 replaces the whole value; a write further on keeps
	// the bytes around the written range.
	ssize_t ReadAttr(
		const char* name, type_code type, off_t offset, void* buffer, size_t size) const;
	ssize_t WriteAttr(
		const char* name, type_code type, off_t offset, const void* buffer, size_t size);
	status_t RemoveAttr(const char* name);
	status_t GetAttrInfo(const char* name, attr_info* info) const;

	// Lists this node's attributes one by one into a buffer of
	// B_ATTR_NAME_LENGTH bytes; B_ENTRY_NOT_FOUND after the last one.
	status_t GetNextAttrName(char* buffer);
	status_t RewindAttrs();

	// Exclusive advisory lock: B_BUSY when the node is already locked,
	// B_BAD_VALUE when unlocking a node that this object did not lock.
	status_t Lock();
	status_t Unlock();
	status_t Sync();

	// The largest attribute value that can be stored, in bytes.
	static const size_t kMaxAttrSize = 65536 - 4;

protected:
	// Opens path with flags (and mode for a new file) and takes the fd over.
	status_t _Open(const char* path, int flags, mode_t mode = 0);
	// Takes over an open fd; closes it and records the error when
	// initError is not B_OK.
	void _Adopt(int fd, status_t initError);
	int _Fd() const { return fFd; }

private:
	BNode(const BNode&) = delete;
	BNode& operator=(const BNode&) = delete;

	status_t _ReadValue(const char* name, std::vector<uint8>& value) const;
	status_t _ListAttrNames();

	int fFd = -1;
	status_t fInitStatus = B_NO_INIT;
	bool fLocked = false;
	std::vector<std::string> fAttrNames;
	size_t fNextAttr = 0;
	bool fAttrsListed = false;
};
