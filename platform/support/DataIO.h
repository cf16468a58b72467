#pragma once

// Byte streams. BDataIO reads and writes sequentially; BPositionIO adds
// random access. BMallocIO grows a heap buffer, BMemoryIO wraps a fixed one.

#include "SupportDefs.h"

class _EXPORT BDataIO {
public:
	virtual ~BDataIO();

	// Return the byte count moved, or a negative error.
	virtual ssize_t Read(void* buffer, size_t size) = 0;
	virtual ssize_t Write(const void* buffer, size_t size) = 0;
};

class _EXPORT BPositionIO : public BDataIO {
public:
	~BPositionIO() override;

	ssize_t Read(void* buffer, size_t size) override;
	ssize_t Write(const void* buffer, size_t size) override;

	virtual ssize_t ReadAt(off_t position, void* buffer, size_t size) = 0;
	virtual ssize_t WriteAt(off_t position, const void* buffer, size_t size) = 0;

	// Returns the new position, or a negative error.
	virtual off_t Seek(off_t position, uint32 seekMode) = 0;
	virtual off_t Position() const = 0;

	virtual status_t SetSize(off_t size);
	virtual status_t GetSize(off_t* size) const;

protected:
	// The position a seek of a memory stream lands on, or B_BAD_VALUE for a
	// bad mode or a position below 0 or above limit.
	static off_t _SeekTarget(
		off_t position, uint32 seekMode, off_t current, off_t end, off_t limit);
};

class _EXPORT BMallocIO : public BPositionIO {
public:
	BMallocIO();
	~BMallocIO() override;

	ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
	ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;
	off_t Seek(off_t position, uint32 seekMode) override;
	off_t Position() const override;
	status_t SetSize(off_t size) override;

	void SetBlockSize(size_t blockSize);
	const void* Buffer() const;
	size_t BufferLength() const;

private:
	BMallocIO(const BMallocIO&) = delete;
	BMallocIO& operator=(const BMallocIO&) = delete;

	size_t fBlockSize = 256;
	size_t fMallocSize = 0;
	size_t fLength = 0;
	char* fData = nullptr;
	off_t fPosition = 0;
};

class _EXPORT BMemoryIO : public BPositionIO {
public:
	BMemoryIO(void* data, size_t length);
	BMemoryIO(const void* data, size_t length);
	~BMemoryIO() override;

	ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
	ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;
	off_t Seek(off_t position, uint32 seekMode) override;
	off_t Position() const override;
	status_t SetSize(off_t size) override;

private:
	BMemoryIO(const BMemoryIO&) = delete;
	BMemoryIO& operator=(const BMemoryIO&) = delete;

	bool fReadOnly = false;
	char* fBuffer = nullptr;
	size_t fLength = 0;
	size_t fBufferSize = 0;
	off_t fPosition = 0;
};
