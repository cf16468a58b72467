#include "PwgRowEncoder.h"

#include <emmintrin.h>
#include <string.h>

#include <algorithm>

#include "BandTransform.h"
#include "PwgPixels.h"

namespace {

uint64
LoadPair(const uint32* words)
{
	uint64 pair;
	memcpy(&pair, words, sizeof(pair));
	return pair;
}

// The first index after at whose word differs from words[at], or count.
int32
RunEnd(const uint32* words, int32 at, int32 count)
{
	const uint32 word = words[at];
	int32 x = at + 1;
	// Paper: sixteen words a step, compared in vector registers.
	const __m128i four = _mm_set1_epi32((int)word);
	while (x + 16 <= count) {
		const __m128i* block = reinterpret_cast<const __m128i*>(words + x);
		__m128i same = _mm_and_si128(
			_mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(block), four),
				_mm_cmpeq_epi32(_mm_loadu_si128(block + 1), four)),
			_mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(block + 2), four),
				_mm_cmpeq_epi32(_mm_loadu_si128(block + 3), four)));
		if (_mm_movemask_epi8(same) != 0xffff)
			break;
		x += 16;
	}
	// The run's end: eight bytes, two pixels, a compare.
	const uint64 pair = word * 0x0000000100000001ull;
	while (x + 2 <= count && LoadPair(words + x) == pair)
		x += 2;
	if (x < count && words[x] == word)
		x++;
	return x;
}

// Where the distinct pixels starting at at end: the first index whose word
// its next repeats, or count. words[at] and words[at + 1] differ.
int32
LiteralEnd(const uint32* words, int32 at, int32 count)
{
	int32 x = at + 1;
	while (x + 1 < count && words[x] != words[x + 1])
		x++;
	return x + 1 < count ? x : count;
}

// Writes runs as they are found; adjacent runs of one word become one.
class RunWriter {
public:
	RunWriter(PwgPixelType type, uint8* out) : fType(type), fOut(out) {}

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
			if (length == 1) {
				*fOut++ = 0;
				Put(words[0]);
			} else {
				*fOut++ = (uint8)(257 - length);
				Convert(words, length);
			}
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
		switch (fType) {
			case PwgPixelType::kRgb:
				fOut[0] = (uint8)(word >> 16);
				fOut[1] = (uint8)(word >> 8);
				fOut[2] = (uint8)word;
				fOut += 3;
				break;
			case PwgPixelType::kGrayOfColor:
				*fOut++ = (uint8)BandTransform::Gray(word);
				break;
			case PwgPixelType::kGray:
				*fOut++ = (uint8)word;
				break;
		}
	}

	void Convert(const uint32* words, int32 count)
	{
		const uint8* bytes = reinterpret_cast<const uint8*>(words);
		switch (fType) {
			case PwgPixelType::kRgb:
				PwgPixels::ToRgb(bytes, fOut, count);
				fOut += 3 * count;
				break;
			case PwgPixelType::kGrayOfColor:
				PwgPixels::ToGray(bytes, fOut, count);
				fOut += count;
				break;
			case PwgPixelType::kGray:
				PwgPixels::FromGray(bytes, fOut, count);
				fOut += count;
				break;
		}
	}

	PwgPixelType fType;
	uint8* fOut;
	uint32 fWord = 0;
	int32 fPending = 0;
};



} // namespace


uint8*
PwgRowEncoder::Encode(const uint32* words, int32 first, int32 count, int32 columns,
	uint8* out) const
{
	RunWriter writer(fType, out);
	writer.Repeat(kWhite, first);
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
	writer.Repeat(kWhite, columns - first - count);
	return writer.Finish();
}
