#include "PwgRowEncoder.h"

#include <emmintrin.h>

#include <algorithm>

#include "BandTransform.h"
#include "PwgPixels.h"

namespace {

// Where the words of a row equal their right neighbours: bit i of block
// i / 64 is set where word i is the word i + 1, for i below count - 1. A
// block is worked out when the scan first reaches it, sixteen words at a
// step in vector compares, so that paper, most of a page, goes at the speed
// of memory and each run is then found in a step or two.
class RepeatBits {
public:
	RepeatBits(const uint32* words, int32 count) : fWords(words), fCount(count) {}

	// The first index from at whose bit is set, else count.
	int32 NextSet(int32 at) { return Next(at, 0); }
	// The first index from at whose bit is clear; count - 1 at most.
	int32 NextClear(int32 at) { return Next(at, ~(uint64)0); }

private:
	int32 Next(int32 at, uint64 flip)
	{
		int32 block = at / 64;
		uint64 bits = (Block(block) ^ flip) >> (at % 64) << (at % 64);
		while (bits == 0 && (block + 1) * 64 < fCount)
			bits = Block(++block) ^ flip;
		return bits == 0 ? fCount : std::min(fCount, block * 64 + __builtin_ctzll(bits));
	}

	uint64 Block(int32 block)
	{
		if (block != fBlock) {
			fBlock = block;
			fBits = Compute(block * 64);
		}
		return fBits;
	}

	uint64 Compute(int32 base) const
	{
		const uint32* w = fWords + base;
		uint64 bits = 0;
		if (base + 65 <= fCount) {
			for (int32 i = 0; i < 64; i += 16) {
				uint32 same = 0;
				for (int32 j = 0; j < 16; j += 4) {
					__m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + i + j));
					__m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + i + j + 1));
					same |= (uint32)_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, b))) << j;
				}
				bits |= (uint64)same << i;
			}
			return bits;
		}
		for (int32 i = 0; base + i + 1 < fCount && i < 64; i++)
			bits |= (uint64)(w[i] == w[i + 1]) << i;
		return bits;
	}

	const uint32* fWords;
	int32 fCount;
	int32 fBlock = -1;
	uint64 fBits = 0;
};

// Writes runs as they are found, in the page's colour type; adjacent runs
// of one word become one.
template<PwgPixelType kType>
class RunWriter {
public:
	explicit RunWriter(uint8* out) : fOut(out) {}

	void Repeat(uint32 word, int32 count)
	{
		if (count <= 0)
			return;
		if (fPending > 0 && word != fWord)
			WritePending();
		fWord = word;
		fPending += count;
	}

	void Literal(const uint32* words, int32 count)
	{
		WritePending();
		while (count > 0) {
			int32 length = std::min(count, PwgRowEncoder::kMaxRun);
			*fOut++ = length == 1 ? 0 : (uint8)(257 - length);
			Convert(words, length);
			words += length;
			count -= length;
		}
	}

	uint8* Finish()
	{
		WritePending();
		return fOut;
	}

private:
	void WritePending()
	{
		while (fPending > 0) {
			int32 length = std::min(fPending, PwgRowEncoder::kMaxRun);
			*fOut++ = (uint8)(length - 1);
			Put(fWord);
			fPending -= length;
		}
	}

	void Put(uint32 word)
	{
		if (kType == PwgPixelType::kRgb) {
			fOut[0] = (uint8)(word >> 16);
			fOut[1] = (uint8)(word >> 8);
			fOut[2] = (uint8)word;
			fOut += 3;
		} else if (kType == PwgPixelType::kGrayOfColor) {
			*fOut++ = (uint8)BandTransform::Gray(word);
		} else {
			*fOut++ = (uint8)word;
		}
	}

	// The vector loops pay from a few pixels on.
	void Convert(const uint32* words, int32 count)
	{
		if (count < 8) {
			for (int32 i = 0; i < count; i++)
				Put(words[i]);
			return;
		}
		const uint8* bytes = reinterpret_cast<const uint8*>(words);
		if (kType == PwgPixelType::kRgb)
			PwgPixels::ToRgb(bytes, fOut, count);
		else if (kType == PwgPixelType::kGrayOfColor)
			PwgPixels::ToGray(bytes, fOut, count);
		else
			PwgPixels::FromGray(bytes, fOut, count);
		fOut += count * (kType == PwgPixelType::kRgb ? 3 : 1);
	}

	uint8* fOut;
	uint32 fWord = 0;
	int32 fPending = 0;
};

template<PwgPixelType kType>
uint8*
EncodeAs(const uint32* words, int32 first, int32 count, int32 columns, uint8* out)
{
	RunWriter<kType> writer(out);
	writer.Repeat(PwgRowEncoder::kWhite, first);
	RepeatBits repeats(words, count);
	int32 x = 0;
	while (x < count) {
		// A pixel repeated runs to the first that differs from its next;
		// distinct pixels up to the first that its next repeats.
		int32 end = repeats.NextClear(x) + 1;
		if (end - x == 1 && end < count) {
			end = repeats.NextSet(x + 1);
			writer.Literal(words + x, end - x);
		} else {
			writer.Repeat(words[x], end - x);
		}
		x = end;
	}
	writer.Repeat(PwgRowEncoder::kWhite, columns - first - count);
	return writer.Finish();
}

} // namespace


uint8*
PwgRowEncoder::Encode(const uint32* words, int32 first, int32 count, int32 columns,
	uint8* out) const
{
	switch (fType) {
		case PwgPixelType::kRgb:
			return EncodeAs<PwgPixelType::kRgb>(words, first, count, columns, out);
		case PwgPixelType::kGrayOfColor:
			return EncodeAs<PwgPixelType::kGrayOfColor>(words, first, count, columns, out);
		case PwgPixelType::kGray:
			break;
	}
	return EncodeAs<PwgPixelType::kGray>(words, first, count, columns, out);
}
