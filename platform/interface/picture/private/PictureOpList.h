#pragma once

// The content of a BPicture: its recorded calls in order, and everything
// they point to. A read picture's ops point into the bytes it was read from,
// which its list and the lists of the pictures nested in it share; a
// recording list copies each call's values into blocks of its own. Pictures
// that are copies of each other share one list until one of them records
// again; the copy then shares the bytes and blocks written so far, which
// never change, and writes into new blocks.

#include <memory>
#include <vector>

#include "PictureOp.h"

class PictureOpList {
public:
	PictureOpList() = default;
	PictureOpList(const PictureOpList& other);
	PictureOpList& operator=(const PictureOpList&) = delete;

	std::vector<PictureOp>& Ops() { return fOps; }
	const std::vector<PictureOp>& Ops() const { return fOps; }
	int32 CountOps() const { return (int32)fOps.size(); }
	bool IsEmpty() const { return fOps.empty(); }

	// A new call whose values are copied into the list, in flattened form.
	PictureOp& Append(uint32 code, const float* floats, size_t floatCount, const int32* ints,
		size_t intCount, const void* bytes, size_t byteCount);
	// The flattened bytes that read ops point into.
	void SetSource(std::shared_ptr<const uint8> source) { fSource = std::move(source); }
	// Keeps an attached picture or bitmap alive as long as the list.
	void Keep(std::shared_ptr<const void> object);

private:
	uint8* Allocate(size_t size);

	std::vector<PictureOp> fOps;
	std::shared_ptr<const uint8> fSource;
	// Attachments and recording blocks.
	std::vector<std::shared_ptr<const void>> fKept;
	// Room left in this list's own last block.
	uint8* fFree = nullptr;
	size_t fFreeSize = 0;
};
