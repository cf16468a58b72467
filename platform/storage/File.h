#pragma once

// A regular file opened for reading and/or writing. It is a BNode (for its
// attributes and lock) and a BPositionIO (the driver parses spool files
// through Seek and Read).

#include "DataIO.h"
#include "Node.h"
#include "StorageDefs.h"

class BDirectory;
class BEntry;

class _EXPORT BFile : public BNode, public BPositionIO {
public:
	BFile();
	BFile(const char* path, uint32 openMode);
	BFile(const BEntry* entry, uint32 openMode);
	BFile(const BDirectory* dir, const char* path, uint32 openMode);
	~BFile() override;

	// openMode combines one of B_READ_ONLY, B_WRITE_ONLY, B_READ_WRITE with
	// B_CREATE_FILE, B_ERASE_FILE, B_FAIL_IF_EXISTS and B_OPEN_AT_END.
	status_t SetTo(const char* path, uint32 openMode);
	status_t SetTo(const BEntry* entry, uint32 openMode);
	status_t SetTo(const BDirectory* dir, const char* path, uint32 openMode);
	void Unset() override;

	bool IsReadable() const;
	bool IsWritable() const;

	ssize_t Read(void* buffer, size_t size) override;
	ssize_t Write(const void* buffer, size_t size) override;
	ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
	ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;

	// seekMode is SEEK_SET, SEEK_CUR or SEEK_END. Returns the new position,
	// or a negative error (a position before 0 is refused).
	off_t Seek(off_t position, uint32 seekMode) override;
	off_t Position() const override;

	status_t SetSize(off_t size) override;
	status_t GetSize(off_t* size) const override;

private:
	BFile(const BFile&) = delete;
	BFile& operator=(const BFile&) = delete;

	int _AccessMode() const;
};
