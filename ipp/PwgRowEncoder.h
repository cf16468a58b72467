#pragma once

// One row of a PWG Raster page in the format's compression: runs of one
// pixel repeated and runs of distinct pixels, 1 to 128 pixels each, every
// run led by its count byte. Encoded straight from the rasterizer's 32-bit
// words (B, G, R, A in memory): a pixel is converted to the page's colour
// type only where it is written. Where the row's words equal their next is
// found sixteen at a step in vector compares, so that paper, most of a
// page, costs little, and where its runs start 64 at a time, so that the
// short runs of text and edges are written with few branches.

#include <stddef.h>

#include <vector>

#include <SupportDefs.h>

// What a word becomes on the page.
enum class PwgPixelType {
	// R, G and B.
	kRgb,
	// The rasterizer's grey of a colour word.
	kGrayOfColor,
	// One colour byte of a word that is grey already.
	kGray,
};

class PwgRowEncoder {
public:
	explicit PwgRowEncoder(PwgPixelType type = PwgPixelType::kRgb) :
		fType(type)
	{
	}

	// Bytes of a pixel on the page.
	int32 Channels() const { return BytesOf(fType); }
	static constexpr int32 BytesOf(PwgPixelType type) { return type == PwgPixelType::kRgb ? 3 : 1; }
	// The most bytes a row of columns pixels can take, with the room the
	// encoder's whole vector stores may reach past its end.
	size_t MaxBytes(int32 columns) const
	{
		return (size_t)columns * (1 + Channels()) + kStoreSlack;
	}

	// Encodes a row of columns pixels into out: white up to column first,
	// then the count words, then white to the end. Returns the end of what
	// it wrote, at most MaxBytes(columns) bytes on.
	uint8* Encode(const uint32* words, int32 first, int32 count, int32 columns, uint8* out);

	// Paper, outside the rasterizer's frame.
	static constexpr uint32 kWhite = 0xffffffff;
	// Bytes a store may reach past what it keeps.
	static constexpr size_t kStoreSlack = 16;
	// The most pixels of one run.
	static constexpr int32 kMaxRun = 128;

private:
	PwgPixelType fType;
	// Room for a row's repeat bits, 64 words a block.
	std::vector<uint64> fBlocks;
};
