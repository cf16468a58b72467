#include "PictureOpList.h"

#include <stdlib.h>

#include "LittleEndianWriter.h"

namespace {

// Recording blocks hold this much at least; a page's calls fill a few.
const size_t kBlockSize = 16 * 1024;

} // namespace


PictureOpList::PictureOpList(const PictureOpList& other) :
	fOps(other.fOps),
	fSource(other.fSource),
	fKept(other.fKept)
{
}


PictureOp&
PictureOpList::Append(uint32 code, const float* floats, size_t floatCount, const int32* ints,
	size_t intCount, const void* bytes, size_t byteCount)
{
	PictureOp& op = fOps.emplace_back();
	op.code = code;
	op.floatCount = (uint32)floatCount;
	op.intCount = (uint32)intCount;
	op.byteCount = (uint32)byteCount;
	uint8* out = Allocate(op.DataSize());
	op.data = out;
	LittleEndianWriter writer(out, op.DataSize());
	for (size_t i = 0; i < floatCount; i++)
		writer.WriteFloat(floats[i]);
	for (size_t i = 0; i < intCount; i++)
		writer.WriteInt32(ints[i]);
	writer.WriteBytes(bytes, byteCount);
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
		// A recording has no way to fail; out of memory, as a growing vector
		// would, it ends the process.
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
