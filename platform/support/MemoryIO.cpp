/*
 * Presents memory supplied by the caller as a stream of fixed capacity, which it neither
 * reallocates nor frees. fBufferSize is the ceiling, and fLength is the readable part that writes
 * and SetSize move below it. Transfers are clipped to these bounds and report the bytes actually
 * copied.
 */
#include "DataIO.h"

#include <stdio.h>
#include <string.h>

// Null data gives both sizes as zero, so the range checks return before the pointer is used.
BMemoryIO::BMemoryIO(void* data, size_t length) :
	fBuffer(static_cast<char*>(data)),
	fLength(data != nullptr ? length : 0),
	fBufferSize(data != nullptr ? length : 0)
{
}

// Writing through a read-only wrapper is refused, not performed.
BMemoryIO::BMemoryIO(const void* data, size_t length) :
	fReadOnly(true),
	fBuffer(const_cast<char*>(static_cast<const char*>(data))),
	fLength(data != nullptr ? length : 0),
	fBufferSize(data != nullptr ? length : 0)
{
}

BMemoryIO::~BMemoryIO() = default;

ssize_t
BMemoryIO::ReadAt(off_t position, void* buffer, size_t size)
{
	if (buffer == nullptr || position < 0)
		return B_BAD_VALUE;
	if ((uint64)position >= fLength)
		return 0;
	size_t available = fLength - (size_t)position;
	if (size > available)
		size = available;
	memcpy(buffer, fBuffer + position, size);
	return (ssize_t)size;
}

// Writes as much as the fixed buffer holds; past its end nothing.
ssize_t
BMemoryIO::WriteAt(off_t position, const void* buffer, size_t size)
{
	if (fReadOnly)
		return B_NOT_ALLOWED;
	if (buffer == nullptr || position < 0)
		return B_BAD_VALUE;
	if ((uint64)position >= fBufferSize)
		return 0;
	size_t room = fBufferSize - (size_t)position;
	// Writing 6 bytes at position 8 of a 10-byte buffer copies 2 and returns 2.
	if (size > room)
		size = room;
	memcpy(fBuffer + position, buffer, size);
	if ((size_t)position + size > fLength)
		fLength = (size_t)position + size;
	return (ssize_t)size;
}

off_t
BMemoryIO::Seek(off_t position, uint32 seekMode)
{
	// Seeking past the buffer is allowed; reads and writes there then return 0.
	off_t target = _SeekTarget(position, seekMode, fPosition, (off_t)fLength, INT64_MAX);
	if (target >= 0)
		fPosition = target;
	return target;
}

off_t
BMemoryIO::Position() const
{
	return fPosition;
}

// The length may move within the fixed buffer; new bytes are zero.
status_t
BMemoryIO::SetSize(off_t size)
{
	if (fReadOnly)
		return B_NOT_ALLOWED;
	if (size < 0 || (uint64)size > fBufferSize)
		return B_BAD_VALUE;
	if ((size_t)size > fLength)
		memset(fBuffer + fLength, 0, (size_t)size - fLength);
	fLength = (size_t)size;
	return B_OK;
}
