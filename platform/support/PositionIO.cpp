/*
 * Builds sequential access on a stream's positioned calls: Read and Write fetch the position,
 * transfer there, and advance by the bytes actually moved. It also supplies default size handling
 * and the seek arithmetic that the memory streams share.
 */
#include "DataIO.h"

#include <stdio.h>

BPositionIO::~BPositionIO() = default;

ssize_t
BPositionIO::Read(void* buffer, size_t size)
{
	off_t position = Position();
	ssize_t read = ReadAt(position, buffer, size);
	// At the end or on an error the position stays put.
	if (read > 0)
		Seek(position + read, SEEK_SET);
	return read;
}

ssize_t
BPositionIO::Write(const void* buffer, size_t size)
{
	off_t position = Position();
	ssize_t written = WriteAt(position, buffer, size);
	if (written > 0)
		Seek(position + written, SEEK_SET);
	return written;
}

status_t
BPositionIO::SetSize(off_t /*size*/)
{
	return B_ERROR;
}

// Seeks to the end and back; streams that know their size override this.
status_t
BPositionIO::GetSize(off_t* size) const
{
	if (size == nullptr)
		return B_BAD_VALUE;
	BPositionIO* self = const_cast<BPositionIO*>(this);
	off_t position = Position();
	if (position < 0)
		return (status_t)position;
	off_t end = self->Seek(0, SEEK_END);
	// Restored before the result is checked, so a failed seek to the end does not lose the
	// position.
	self->Seek(position, SEEK_SET);
	if (end < 0)
		return (status_t)end;
	*size = end;
	return B_OK;
}

off_t
BPositionIO::_SeekTarget(off_t position, uint32 seekMode, off_t current, off_t end, off_t limit)
{
	off_t base;
	switch (seekMode) {
		case SEEK_SET:
			base = 0;
			break;
		case SEEK_CUR:
			base = current;
			break;
		case SEEK_END:
			base = end;
			break;
		default:
			return B_BAD_VALUE;
	}
	// Tested by subtraction to avoid overflow. From base 10, an offset of -12 gives -2 and is
	// refused.
	if ((position > 0 && position > limit - base) || base + position < 0)
		return B_BAD_VALUE;
	return base + position;
}
