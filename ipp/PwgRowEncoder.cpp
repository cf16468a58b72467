#include "PwgRowEncoder.h"

#include <emmintrin.h>

#include <string.h>

#include <algorithm>

#include "BandTransform.h"
#include "PwgPixels.h"

namespace {

// Where the words of a row equal their right neighbours: bit i of block
// i / 64 set where word i is word i + 1, for i below count - 1. Worked out
// for the whole row first, sixteen words at a step in vector compares, so
// that paper, most of a page, goes at the speed of memory and each run is
// then found in a step or two.
class RepeatBits {
public:
	RepeatBits(const uint32* words, int32 count, uint64* blocks)
		:
		fCount(count),
		fBlocks(blocks)
	{
		int32 block = 0;
		for (; block * 64 + 65 <= count; block++) {
			// Memory keeps pace when it is asked a kilobyte ahead.
			for (int32 line = 0; line < 4; line++)
				_mm_prefetch(reinterpret_cast<const char*>(words + block * 64 + kAhead + 16 * line),
					_MM_HINT_T0);
			blocks[block] = Compute(words + block * 64);
		}
		for (; block * 64 < count; block++) {
			uint64 bits = 0;
			for (int32 i = block * 64; i + 1 < count && i < block * 64 + 64; i++)
				bits |= (uint64)(words[i] == words[i + 1]) << (i % 64);
			blocks[block] = bits;
		}
	}

	// The first index from at whose bit is set, else count.
	int32 NextSet(int32 at) const
	{
		if (at >= fCount)
			return fCount;
		int32 block = at / 64;
		uint64 bits = fBlocks[block] >> (at % 64);
		if (bits != 0)
			return at + __builtin_ctzll(bits);
		while (++block * 64 < fCount) {
			if (fBlocks[block] != 0)
				return block * 64 + __builtin_ctzll(fBlocks[block]);
		}
		return fCount;
	}

	// The first index from at whose bit is clear: count - 1 at most, as
	// the last word has no next.
	int32 NextClear(int32 at) const
	{
		int32 block = at / 64;
		uint64 bits = ~fBlocks[block] >> (at % 64);
		if (bits != 0)
			return at + __builtin_ctzll(bits);
		while (fBlocks[++block] == ~(uint64)0) {
		}
		return block * 64 + __builtin_ctzll(~fBlocks[block]);
	}

private:
	static uint64 Compute(const uint32* w)
	{
		uint64 bits = 0;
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

	static constexpr int32 kAhead = 256;

	int32 fCount;
	const uint64* fBlocks;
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

	// count distinct words, of which readable may be read.
	void Literal(const uint32* words, int32 count, int32 readable)
	{
		WritePending();
		while (count > 0) {
			int32 length = std::min(count, PwgRowEncoder::kMaxRun);
			*fOut++ = length == 1 ? 0 : (uint8)(257 - length);
			Convert(words, length, readable);
			words += length;
			count -= length;
			readable -= length;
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

	// The vector loops pay from a few pixels on; grey pixels go four at a
	// step where four words can be read, stored whole and kept as many as
	// there are.
	void Convert(const uint32* words, int32 count, int32 readable)
	{
		if (count < 8) {
			int32 i = 0;
			if (kType != PwgPixelType::kRgb) {
				for (; i < count && i + 4 <= readable; i += 4) {
					uint32 four = GrayOfFour(words + i);
					memcpy(fOut, &four, 4);
					fOut += std::min(4, count - i);
				}
			}
			for (; i < count; i++)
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

	// The grey bytes of four words.
	static uint32 GrayOfFour(const uint32* words)
	{
		__m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
		__m128i low = _mm_set1_epi32(0xff);
		__m128i gray = _mm_and_si128(four, low);
		if (kType == PwgPixelType::kGrayOfColor) {
			// The three colour bytes' sum, at most 765, over 3: a multiply
			// by 43691 / 2^17 in 16-bit lanes.
			__m128i sum = _mm_add_epi32(gray, _mm_and_si128(_mm_srli_epi32(four, 8), low));
			sum = _mm_add_epi32(sum, _mm_and_si128(_mm_srli_epi32(four, 16), low));
			gray = _mm_srli_epi16(_mm_mulhi_epu16(sum, _mm_set1_epi32(43691)), 1);
		}
		__m128i packed = _mm_packs_epi32(gray, gray);
		return (uint32)_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed));
	}

	uint8* fOut;
	uint32 fWord = 0;
	int32 fPending = 0;
};

template<PwgPixelType kType>
uint8*
EncodeAs(const uint32* words, int32 first, int32 count, int32 columns, uint64* blocks,
	uint8* out)
{
	RunWriter<kType> writer(out);
	writer.Repeat(PwgRowEncoder::kWhite, first);
	RepeatBits repeats(words, count, blocks);
	int32 x = 0;
	while (x < count) {
		// A pixel repeated runs to the first that differs from its next;
		// distinct pixels up to the first that its next repeats.
		int32 end = repeats.NextClear(x) + 1;
		if (end - x == 1 && end < count) {
			end = repeats.NextSet(x + 1);
			writer.Literal(words + x, end - x, count - x);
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
	uint8* out)
{
	size_t blocks = (size_t)(count + 63) / 64;
	if (fBlocks.size() < blocks)
		fBlocks.resize(blocks);
	switch (fType) {
		case PwgPixelType::kRgb:
			return EncodeAs<PwgPixelType::kRgb>(words, first, count, columns, fBlocks.data(),
				out);
		case PwgPixelType::kGrayOfColor:
			return EncodeAs<PwgPixelType::kGrayOfColor>(words, first, count, columns,
				fBlocks.data(), out);
		case PwgPixelType::kGray:
			break;
	}
	return EncodeAs<PwgPixelType::kGray>(words, first, count, columns, fBlocks.data(), out);
}
