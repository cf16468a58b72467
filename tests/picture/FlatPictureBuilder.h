#pragma once

// Writes flattened pictures byte by byte, so tests can hand the reader data
// that no recording would produce: wrong counts, hostile sizes, deep nests.

#include <vector>

#include <SupportDefs.h>

class FlatPictureBuilder {
public:
	FlatPictureBuilder& Op(uint32 code, std::vector<float> floats = {},
		std::vector<int32> ints = {}, std::vector<uint8> bytes = {});
	FlatPictureBuilder& NestedOp(
		uint32 code, std::vector<float> floats, const std::vector<uint8>& picture);
	FlatPictureBuilder& BitmapOp(std::vector<float> floats, std::vector<float> bounds,
		int32 colorSpace, int32 bytesPerRow, uint32 length, uint32 actualBytes);
	// Any header field can be overridden to test the reader's checks.
	FlatPictureBuilder& Header(
		uint32 magic, uint32 version, uint64 totalSize, uint32 opCount, uint32 reserved);
	FlatPictureBuilder& RawAttachment(uint32 kind);

	std::vector<uint8> Build() const;

	static std::vector<uint8> Nest(int32 levels);

private:
	void OpHeader(uint32 code, size_t floats, size_t ints, size_t bytes, uint32 kind);
	void PutUInt32(uint32 value);
	void PutFloat(float value);

	std::vector<uint8> fOps;
	uint32 fCount = 0;
	bool fCustomHeader = false;
	uint32 fMagic = 0, fVersion = 0, fOpCount = 0, fReserved = 0;
	uint64 fTotalSize = 0;
};
