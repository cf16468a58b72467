#include "PictureOpList.h"

#include <stdlib.h>

namespace {

// Recording blocks hold this much at least; a page's calls fill a few.
const size_t kBlockSize = 16 * 1024;

void
StoreWord(uint8* out, uint32 value)
{
	out[0] = (uint8)value;
	out[1] = (uint8)(value >> 8);
	out[2] = (uint8)(value >> 16);
	out[3] = (uint8)(value >> 24);
}

}	// namespace


PictureOpList::PictureOpList(const PictureOpList& other)
	:
	fOps(other.fOps),
	fSource(other.fSource),
	fKept(other.fKept)
{
}


PictureOp&
PictureOpList::Append(uint32 code, const float* floats, size_t floatCount,
	const int32* ints, size_t intCount, const void* bytes, size_t byteCount)
{
	PictureOp& op = fOps.emplace_back();
	op.code = code;
	op.floatCount = (uint32)floatCount;
	op.intCount = (uint32)intCount;
	op.byteCount = (uint32)byteCount;
	uint8* out = Allocate(op.DataSize());
	op.data = out;
	for (size_t i = 0; i < floatCount; i++, out += 4) {
		uint32 bits;
		memcpy(&bits, &floats[i], 4);
		StoreWord(out, bits);
	}
	for (size_t i = 0; i < intCount; i++, out += 4)
		StoreWord(out, (uint32)ints[i]);
	if (byteCount > 0)
		memcpy(out, bytes, byteCount);
	return op;
}


void
PictureOpList::Keep(std::shared_ptr<const void> object)
{
	fKept.push_back(std::move(object));
}


uint8*
PictureOpList::Allocate(size_t size)
{
	if (size > fFreeSize) {
		size_t blockSize = size > kBlockSize ? size : kBlockSize;
		uint8* block = static_cast<uint8*>(malloc(blockSize));
		if (block == nullptr)
			abort();
		fKept.emplace_back(block, free);
		fFree = block;
		fFreeSize = blockSize;
	}
	uint8* out = fFree;
	fFree += size;
	fFreeSize -= size;
	return out;
}
