#pragma once

// Reads a spool file from a given place onwards, a chunk at a time, through
// ReadAt: parsing the page records costs a few large reads instead of
// several small ones per record, and the file's own position is left alone.
// Peek hands out the next bytes where they lie in the chunk, so that a
// record can be checked without being copied.

#include <DataIO.h>

class BFile;

class SpoolStream : public BDataIO {
public:
	// The file is not owned; it must outlive the stream.
	SpoolStream(BFile* file, off_t place, size_t chunkSize = kChunkSize);
	~SpoolStream() override;

	// Reads less than size only at the end of the file (0 there), or a
	// negative error.
	ssize_t Read(void* buffer, size_t size) override;
	ssize_t Write(const void* buffer, size_t size) override;

	// The next size bytes in one piece, valid until the stream is used
	// again, without moving past them; null when the file ends before them
	// or no memory holds them. The chunk grows to size if need be, but only
	// as the bytes arrive, so that a size claimed by damaged data costs
	// memory only once the file holds that much.
	const uint8* Peek(size_t size);
	// Moves size bytes forward (past the end, the next read gets nothing).
	void Skip(off_t size);
	// The place in the file that the next read starts at.
	off_t Place() const { return fPlace; }

	static constexpr size_t kChunkSize = 256 * 1024;

private:
	SpoolStream(const SpoolStream&) = delete;
	SpoolStream& operator=(const SpoolStream&) = delete;

	bool Fill();
	bool ReadMore(size_t wanted);

	BFile* fFile = nullptr;
	off_t fPlace = 0;
	uint8* fChunk = nullptr;
	// The size reads go by, and the memory fChunk holds (more once a Peek
	// needed more).
	size_t fChunkSize = 0;
	size_t fCapacity = 0;
	// The unread part of the chunk: fChunk + fStart ... fChunk + fEnd.
	size_t fStart = 0;
	size_t fEnd = 0;
};
