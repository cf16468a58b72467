#pragma once

// Writes the little-endian values of a serialised form (a flattened message
// or picture, a spool file's header and records, a node attribute's type
// code), either appended to a buffer that may not grow beyond a limit, or
// into a fixed span of memory. A value that does not fit is dropped, with
// everything after it, and the writer says so: flattening something too
// large to read back fails instead of eating memory. LittleEndianReader
// reads the same forms.

#include <stdint.h>
#include <string.h>

#include <vector>

#include <SupportDefs.h>

class LittleEndianWriter {
public:
	// Appends to buffer, which may not grow beyond limit bytes in all.
	explicit LittleEndianWriter(std::vector<uint8>& buffer, size_t limit = SIZE_MAX) :
		fBuffer(&buffer),
		fLimit(limit)
	{
	}
	// Writes into the size bytes at data, from their start.
	LittleEndianWriter(void* data, size_t size) :
		fData((uint8*)data),
		fLimit(size)
	{
	}

	bool Overflowed() const { return fOverflowed; }
	// Where the next value goes, counted from the start of the buffer.
	size_t Size() const { return fBuffer != nullptr ? fBuffer->size() : fWritten; }

	void WriteBytes(const void* data, size_t size)
	{
		size_t used = Size();
		if (fOverflowed || used > fLimit || size > fLimit - used) {
			fOverflowed = true;
			return;
		}
		if (size == 0)
			return;
		const uint8* bytes = (const uint8*)data;
		if (fBuffer != nullptr) {
			fBuffer->insert(fBuffer->end(), bytes, bytes + size);
		} else {
			memcpy(fData + fWritten, bytes, size);
			fWritten += size;
		}
	}

	void WriteUInt32(uint32 value)
	{
		uint8 b[4];
		Encode(value, b, 4);
		WriteBytes(b, 4);
	}

	void WriteInt32(int32 value) { WriteUInt32((uint32)value); }

	void WriteUInt64(uint64 value)
	{
		uint8 b[8];
		Encode(value, b, 8);
		WriteBytes(b, 8);
	}

	void WriteInt64(int64 value) { WriteUInt64((uint64)value); }

	void WriteFloat(float value)
	{
		uint32 bits;
		memcpy(&bits, &value, 4);
		WriteUInt32(bits);
	}

	// Overwrites a value written earlier, at offset.
	void PatchUInt64(size_t offset, uint64 value)
	{
		if (fOverflowed || offset > Size() || Size() - offset < 8)
			return;
		Encode(value, (fBuffer != nullptr ? fBuffer->data() : fData) + offset, 8);
	}

private:
	static void Encode(uint64 value, uint8* bytes, size_t size)
	{
		for (size_t i = 0; i < size; i++)
			bytes[i] = (uint8)(value >> (8 * i));
	}

	std::vector<uint8>* fBuffer = nullptr;
	uint8* fData = nullptr;
	size_t fWritten = 0;
	size_t fLimit;
	bool fOverflowed = false;
};
