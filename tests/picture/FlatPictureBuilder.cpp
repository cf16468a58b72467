/*
 * Assembles a flattened picture in memory. Each op method appends a header of counts and then its
 * payload to one byte vector, and Build puts the picture header in front. Counts normally follow
 * from the vectors passed in, while Header, BitmapOp and RawAttachment let the claims differ from
 * the bytes that follow.
 */
#include "FlatPictureBuilder.h"

#include <string.h>

#include <PictureFormat.h>
#include <PictureOp.h>

void
FlatPictureBuilder::PutUInt32(uint32 value)
{
	// Lowest byte first on any host: 0x01020304 is stored as 04 03 02 01.
	for (int i = 0; i < 4; i++)
		fOps.push_back((uint8)(value >> (8 * i)));
}


void
FlatPictureBuilder::PutFloat(float value)
{
	uint32 bits;
	memcpy(&bits, &value, 4);
	PutUInt32(bits);
}


void
FlatPictureBuilder::OpHeader(uint32 code, size_t floats, size_t ints, size_t bytes, uint32 kind)
{
	// Five 32-bit words, so an op without payload takes 20 bytes. The order is fixed: code, float
	// count, int count, byte count, attachment kind.
	PutUInt32(code);
	PutUInt32((uint32)floats);
	PutUInt32((uint32)ints);
	PutUInt32((uint32)bytes);
	PutUInt32(kind);
	fCount++;
}


FlatPictureBuilder&
FlatPictureBuilder::Op(
	uint32 code, std::vector<float> floats, std::vector<int32> ints, std::vector<uint8> bytes)
{
	OpHeader(code, floats.size(), ints.size(), bytes.size(), PictureFormat::kAttachNone);
	for (float f : floats)
		PutFloat(f);
	for (int32 i : ints)
		PutUInt32((uint32)i);
	fOps.insert(fOps.end(), bytes.begin(), bytes.end());
	return *this;
}


FlatPictureBuilder&
FlatPictureBuilder::NestedOp(
	uint32 code, std::vector<float> floats, const std::vector<uint8>& picture)
{
	OpHeader(code, floats.size(), 0, 0, PictureFormat::kAttachPicture);
	for (float f : floats)
		PutFloat(f);
	fOps.insert(fOps.end(), picture.begin(), picture.end());
	return *this;
}


FlatPictureBuilder&
FlatPictureBuilder::BitmapOp(std::vector<float> floats, std::vector<float> bounds, int32 colorSpace,
	int32 bytesPerRow, uint32 length, uint32 actualBytes)
{
	OpHeader(kPicDrawBitmap, floats.size(), 0, 0, PictureFormat::kAttachBitmap);
	for (float f : floats)
		PutFloat(f);
	for (float f : bounds)
		PutFloat(f);
	PutUInt32((uint32)colorSpace);
	PutUInt32((uint32)bytesPerRow);
	PutUInt32(length);
	// The bytes written follow actualBytes, not the length recorded just above, so a test can
	// claim 32 bytes and supply 16.
	fOps.insert(fOps.end(), actualBytes, 0x80);
	return *this;
}


FlatPictureBuilder&
FlatPictureBuilder::RawAttachment(uint32 kind)
{
	// Only the kind is recorded; no attachment bytes follow it.
	OpHeader(kPicPushState, 0, 0, 0, kind);
	return *this;
}


FlatPictureBuilder&
FlatPictureBuilder::Header(
	uint32 magic, uint32 version, uint64 totalSize, uint32 opCount, uint32 reserved)
{
	fCustomHeader = true;
	fMagic = magic;
	fVersion = version;
	fTotalSize = totalSize;
	fOpCount = opCount;
	fReserved = reserved;
	return *this;
}


std::vector<uint8>
FlatPictureBuilder::Build() const
{
	// A second builder serves as scratch space for the header words, which leaves this one
	// unchanged, so Build can be called again after more ops.
	FlatPictureBuilder header;
	uint64 total = PictureFormat::kHeaderSize + fOps.size();
	header.PutUInt32(fCustomHeader ? fMagic : PictureFormat::kMagic);
	header.PutUInt32(fCustomHeader ? fVersion : PictureFormat::kVersion);
	uint64 size = fCustomHeader ? fTotalSize : total;
	header.PutUInt32((uint32)size);
	header.PutUInt32((uint32)(size >> 32));
	header.PutUInt32(fCustomHeader ? fOpCount : fCount);
	header.PutUInt32(fCustomHeader ? fReserved : 0);
	std::vector<uint8> out = header.fOps;
	out.insert(out.end(), fOps.begin(), fOps.end());
	return out;
}


std::vector<uint8>
FlatPictureBuilder::Nest(int32 levels)
{
	// The innermost picture fills a rectangle; each level draws the one inside.
	std::vector<uint8> data = FlatPictureBuilder()
								  .Op(kPicFillRect, {0, 0, 3, 3}, {}, std::vector<uint8>(8, 0xff))
								  .Build();
	// Starts at 1 because the innermost picture counts as a level: Nest(3) wraps it twice, moving
	// its fill to (2, 2).
	for (int32 i = 1; i < levels; i++)
		data = FlatPictureBuilder().NestedOp(kPicDrawPicture, {1, 1}, data).Build();
	return data;
}
