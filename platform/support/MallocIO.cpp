/*
 * Keeps a byte stream in a heap buffer that grows when a write passes its end. WriteAt checks the
 * range, lets SetSize enlarge the buffer and zero any gap, then copies. ReadAt stops at the
 * logical length, not at the allocated size. Neither moves the stream position; Seek does, and may
 * put it beyond the end.
 */
#include "DataIO.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Positions and sizes beyond this cannot be addressed in memory.
static const off_t kMaxMallocLength = (off_t)SSIZE_MAX;

BMallocIO::BMallocIO()
{
}

BMallocIO::~BMallocIO()
{
	free(fData);
}

ssize_t
BMallocIO::ReadAt(off_t position, void* buffer, size_t size)
{
	if (buffer == nullptr || position < 0)
		return B_BAD_VALUE;
	if ((uint64)position >= fLength)
		return 0;
	size_t available = fLength - (size_t)position;
	if (size > available)
		size = available;
	memcpy(buffer, fData + position, size);
	return (ssize_t)size;
}

ssize_t
BMallocIO::WriteAt(off_t position, const void* buffer, size_t size)
{
	// The size is compared with what remains below the limit, so position plus size cannot
	// overflow.
	if (buffer == nullptr || position < 0 || size > (size_t)SSIZE_MAX
		|| (off_t)size > kMaxMallocLength - position) {
		return B_BAD_VALUE;
	}
	if (size == 0)
		return 0;
	size_t end = (size_t)position + size;
	if (end > fLength) {
		status_t status = SetSize((off_t)end);
		if (status != B_OK)
			return status;
	}
	memcpy(fData + position, buffer, size);
	return (ssize_t)size;
}

off_t
BMallocIO::Seek(off_t position, uint32 seekMode)
{
	off_t target = _SeekTarget(position, seekMode, fPosition, (off_t)fLength, kMaxMallocLength);
	if (target >= 0)
		fPosition = target;
	return target;
}

off_t
BMallocIO::Position() const
{
	return fPosition;
}

// Grows in whole blocks; bytes between the old and the new length are zero.
status_t
BMallocIO::SetSize(off_t size)
{
	if (size < 0 || size > kMaxMallocLength)
		return B_BAD_VALUE;
	size_t length = (size_t)size;
	if (length == 0) {
		free(fData);
		fData = nullptr;
		fMallocSize = 0;
		fLength = 0;
		return B_OK;
	}
	// Rounds up: with blocks of 256, a length of 257 takes two blocks, 512 bytes.
	size_t blocks = length / fBlockSize + (length % fBlockSize != 0 ? 1 : 0);
	size_t mallocSize = blocks * fBlockSize;
	if (mallocSize != fMallocSize) {
		// The result is held apart so that a failure leaves the old buffer and length valid.
		char* data = static_cast<char*>(realloc(fData, mallocSize));
		if (data == nullptr)
			return B_NO_MEMORY;
		fData = data;
		fMallocSize = mallocSize;
	}
	// Bytes left from before a shrink may still sit in the block, so growing clears them.
	if (length > fLength)
		memset(fData + fLength, 0, length - fLength);
	fLength = length;
	return B_OK;
}

void
BMallocIO::SetBlockSize(size_t blockSize)
{
	// Zero would make SetSize divide by zero.
	fBlockSize = blockSize > 0 ? blockSize : 1;
}

const void*
BMallocIO::Buffer() const
{
	return fData;
}

size_t
BMallocIO::BufferLength() const
{
	return fLength;
}
