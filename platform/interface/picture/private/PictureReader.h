#pragma once

// Reads little-endian values from a flattened picture held in memory. Every
// read is checked against the bytes left, and counts are checked before
// anything is allocated for them, so hostile data can neither make it read
// past the end nor allocate more than the data could fill.

#include <string.h>

#include <vector>

#include <SupportDefs.h>

class PictureReader {
public:
	PictureReader(const uint8* data, size_t size) : fData(data), fLeft(size) {}

	size_t Left() const { return fLeft; }
	const uint8* Current() const { return fData; }

	bool Skip(size_t size)
	{
		if (size > fLeft)
			return false;
		fData += size;
		fLeft -= size;
		return true;
	}

	bool ReadBytes(void* out, size_t size)
	{
		if (size > fLeft)
			return false;
		memcpy(out, fData, size);
		return Skip(size);
	}

	bool ReadUInt32(uint32& value)
	{
		uint8 b[4];
		if (!ReadBytes(b, 4))
			return false;
		value = (uint32)b[0] | (uint32)b[1] << 8 | (uint32)b[2] << 16 | (uint32)b[3] << 24;
		return true;
	}

	bool ReadInt32(int32& value)
	{
		uint32 bits;
		if (!ReadUInt32(bits))
			return false;
		value = (int32)bits;
		return true;
	}

	bool ReadUInt64(uint64& value)
	{
		uint32 low, high;
		if (!ReadUInt32(low) || !ReadUInt32(high))
			return false;
		value = (uint64)high << 32 | low;
		return true;
	}

	bool ReadFloat(float& value)
	{
		uint32 bits;
		if (!ReadUInt32(bits))
			return false;
		memcpy(&value, &bits, 4);
		return true;
	}

	// Reads count elements of elementSize bytes each after checking that
	// the data holds them.
	template <typename T, typename ReadOne>
	bool ReadArray(std::vector<T>& out, uint32 count, size_t elementSize, ReadOne readOne)
	{
		if ((uint64)count * elementSize > fLeft)
			return false;
		out.resize(count);
		for (uint32 i = 0; i < count; i++) {
			if (!readOne(out[i]))
				return false;
		}
		return true;
	}

private:
	const uint8* fData;
	size_t fLeft;
};
