#include "PwgRowEncoder.h"

#include <emmintrin.h>

#include <algorithm>

#include "BandTransform.h"
#include "PwgPixels.h"

namespace {

// Bit i set where word i of the sixteen at words is the word of four.
inline uint32
SameMask(const uint32* words, __m128i four)
{
	const __m128i* block = reinterpret_cast<const __m128i*>(words);
	uint32 mask = 0;
	for (int32 i = 0; i < 4; i++) {
		__m128i same = _mm_cmpeq_epi32(_mm_loadu_si128(block + i), four);
		mask |= (uint32)_mm_movemask_ps(_mm_castsi128_ps(same)) << (4 * i);
	}
	return mask;
}

// The first index after at whose word differs from words[at], or count:
// sixteen words at a compare, so that a short run ends in one step and a
// long one, paper, goes at the speed of memory.
inline __attribute__((always_inline)) int32
RunEnd(const uint32* words, int32 at, int32 count)
{
	const uint32 word = words[at];
	const __m128i four = _mm_set1_epi32((int)word);
	int32 x = at + 1;
	for (; x + 16 <= count; x += 16) {
		uint32 same = SameMask(words + x, four);
		if (same != 0xffff)
			return x + __builtin_ctz(~same);
	}
	while (x < count && words[x] == word)
		x++;
	return x;
}

// Where the distinct pixels starting at at end: the first index whose word
// its next repeats, or count. words[at] and words[at + 1] differ.
inline __attribute__((always_inline)) int32
LiteralEnd(const uint32* words, int32 at, int32 count)
{
	int32 x = at + 1;
	while (x + 1 < count && words[x] != words[x + 1])
		x++;
	return x + 1 < count ? x : count;
}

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
	int32 x = 0;
	while (x < count) {
		int32 end = RunEnd(words, x, count);
		if (end - x == 1 && end < count) {
			end = LiteralEnd(words, x, count);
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
