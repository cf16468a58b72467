#pragma once

// Appends little-endian values to the buffer a picture is flattened into.
// The buffer refuses to grow beyond a limit, so that flattening a picture
// that would be too large to read back fails instead of eating memory.

#include <string.h>

#include <vector>

#include <SupportDefs.h>

class PictureWriter {
public:
	PictureWriter(std::vector<uint8>& buffer, size_t limit)
		: fBuffer(buffer), fLimit(limit) {}

	bool Overflowed() const { return fOverflowed; }
	size_t Size() const { return fBuffer.size(); }

	void WriteBytes(const void* data, size_t size)
	{
		if (fOverflowed || size > fLimit - fBuffer.size()) {
			fOverflowed = true;
			return;
		}
		const uint8* bytes = (const uint8*)data;
		fBuffer.insert(fBuffer.end(), bytes, bytes + size);
	}

	void WriteUInt32(uint32 value)
	{
		uint8 b[4] = {(uint8)value, (uint8)(value >> 8), (uint8)(value >> 16),
			(uint8)(value >> 24)};
		WriteBytes(b, 4);
	}

	void WriteUInt64(uint64 value)
	{
		WriteUInt32((uint32)value);
		WriteUInt32((uint32)(value >> 32));
	}

	void WriteFloat(float value)
	{
		uint32 bits;
		memcpy(&bits, &value, 4);
		WriteUInt32(bits);
	}

	// Overwrites a value written earlier, at offset.
	void PatchUInt64(size_t offset, uint64 value)
	{
		if (fOverflowed || offset + 8 > fBuffer.size())
			return;
		for (int i = 0; i < 8; i++)
			fBuffer[offset + i] = (uint8)(value >> (8 * i));
	}

private:
	std::vector<uint8>& fBuffer;
	size_t fLimit;
	bool fOverflowed = false;
};
