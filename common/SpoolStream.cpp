#include "SpoolStream.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <File.h>


SpoolStream::SpoolStream(BFile* file, off_t place, size_t chunkSize) :
	fFile(file),
	fPlace(place),
	fChunkSize(chunkSize)
{
}


SpoolStream::~SpoolStream()
{
	free(fChunk);
}


ssize_t
SpoolStream::Read(void* buffer, size_t size)
{
	uint8* out = static_cast<uint8*>(buffer);
	size_t done = 0;
	while (done < size) {
		if (fStart == fEnd) {
			// Large reads go straight to the caller's memory.
			if (size - done >= fChunkSize) {
				ssize_t got = fFile->ReadAt(fPlace, out + done, size - done);
				if (got < 0)
					return done > 0 ? (ssize_t)done : got;
				fPlace += got;
				done += (size_t)got;
				break;
			}
			if (!Fill())
				break;
		}
		size_t part = fEnd - fStart < size - done ? fEnd - fStart : size - done;
		memcpy(out + done, fChunk + fStart, part);
		fStart += part;
		fPlace += (off_t)part;
		done += part;
	}
	return (ssize_t)done;
}


ssize_t
SpoolStream::Write(const void* /*buffer*/, size_t /*size*/)
{
	return B_NOT_ALLOWED;
}


void
SpoolStream::Skip(off_t size)
{
	size_t buffered = fEnd - fStart;
	if (size <= (off_t)buffered)
		fStart += (size_t)size;
	else
		fStart = fEnd = 0;
	fPlace += size;
}


// Reads the next chunk; false at the end of the file or on an error.
bool
SpoolStream::Fill()
{
	fStart = fEnd = 0;
	return ReadMore(fChunkSize);
}


const uint8*
SpoolStream::Peek(size_t size)
{
	while (fEnd - fStart < size) {
		if (!ReadMore(size))
			return nullptr;
	}
	return fChunk + fStart;
}


// Reads more bytes after the unread ones, towards wanted unread bytes in
// all; false at the end of the file, on an error or without memory.
bool
SpoolStream::ReadMore(size_t wanted)
{
	size_t unread = fEnd - fStart;
	if (fStart > 0 && fCapacity - fStart < wanted) {
		memmove(fChunk, fChunk + fStart, unread);
		fStart = 0;
		fEnd = unread;
	}
	if (fEnd == fCapacity) {
		// Twice the room, up to what is wanted, and a chunk at least.
		size_t capacity = std::max(fChunkSize, std::min(wanted, 2 * fCapacity));
		uint8* grown = static_cast<uint8*>(realloc(fChunk, capacity));
		if (grown == nullptr)
			return false;
		fChunk = grown;
		fCapacity = capacity;
	}
	ssize_t got = fFile->ReadAt(fPlace + (off_t)unread, fChunk + fEnd, fCapacity - fEnd);
	if (got <= 0)
		return false;
	fEnd += (size_t)got;
	return true;
}
