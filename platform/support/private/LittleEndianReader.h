#pragma once

// Reads the little-endian values of a serialised form held in memory (a
// flattened message or picture, a node attribute's type code). Every read
// is checked against the bytes left, and counts are checked before anything
// is allocated for them, so hostile data can neither make it read past the
// end nor allocate more than the data could fill. LittleEndianWriter writes
// the same forms.

#include <string.h>

#include <vector>

#include <SupportDefs.h>

class LittleEndianReader {
public:
	LittleEndianReader(const void* data, size_t size) :
		fData((const uint8*)data),
		fLeft(size)
	{
	}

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

	// The next size bytes where they are.
	bool ReadSpan(size_t size, const uint8** bytes)
	{
		*bytes = fData;
		return Skip(size);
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
		if (fLeft < 4)
			return false;
		value = (uint32)fData[0] | (uint32)fData[1] << 8 | (uint32)fData[2] << 16
			| (uint32)fData[3] << 24;
		return Skip(4);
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
		if (fLeft < 8 || !ReadUInt32(low) || !ReadUInt32(high))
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
