#include "PwgRowEncoder.h"

#include <immintrin.h>

#include <string.h>

#include <algorithm>

#include "BandTransform.h"
#include "PwgPixels.h"

namespace {

// Bit i set where word i of 64 is word i + 1, sixteen words at a step in
// vector compares, four or eight at a compare.
inline __attribute__((always_inline)) uint64
SameBits(const uint32* w)
{
	uint64 bits = 0;
	for (int32 i = 0; i < 64; i += 4) {
		__m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + i));
		__m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(w + i + 1));
		bits |= (uint64)_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, b))) << i;
	}
	return bits;
}

__attribute__((target("avx2"))) uint64
SameBitsWide(const uint32* w)
{
	uint64 bits = 0;
	for (int32 i = 0; i < 64; i += 8) {
		__m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + i));
		__m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + i + 1));
		bits |= (uint64)_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(a, b))) << i;
	}
	return bits;
}

// Where the words of a row equal their right neighbours: bit i of block
// i / 64 set where word i is word i + 1, for i below count - 1. Worked out
// for the whole row first, so that paper, most of a page, goes at the
// speed of memory.
template <bool kWide>
void
RepeatBitsOf(const uint32* words, int32 count, uint64* blocks)
{
	// Memory keeps pace when it is asked a kilobyte ahead.
	const int32 kAhead = 256;
	int32 block = 0;
	for (; block * 64 + 65 <= count; block++) {
		const uint32* w = words + block * 64;
		for (int32 line = 0; line < 4; line++)
			_mm_prefetch(reinterpret_cast<const char*>(w + kAhead + 16 * line), _MM_HINT_T0);
		blocks[block] = kWide ? SameBitsWide(w) : SameBits(w);
	}
	for (; block * 64 < count; block++) {
		uint64 bits = 0;
		for (int32 i = block * 64; i + 1 < count && i < block * 64 + 64; i++)
			bits |= (uint64)(words[i] == words[i + 1]) << (i % 64);
		blocks[block] = bits;
	}
}

void
RepeatBits(const uint32* words, int32 count, uint64* blocks)
{
	// Chosen in code, not by the loader, which would run the choice before
	// a sanitizer's runtime is ready.
	static const bool kWide = __builtin_cpu_supports("avx2");
	(kWide ? RepeatBitsOf<true> : RepeatBitsOf<false>)(words, count, blocks);
}

// Writes runs as they are found, in the page's colour type; adjacent runs
// of one word become one.
template <PwgPixelType kType> class RunWriter {
public:
	explicit RunWriter(uint8* out) :
		fOut(out)
	{
	}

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
			*fOut++ = (uint8)(257 - length);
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

	// The runs of a row of count words whose repeat bits are blocks,
	// found from where each starts: a run of one word starts where its
	// first bit is set and the bit before is not, a run of distinct words
	// at a word on its own after a word that is not. The starts are worked
	// out 64 at a time and taken one by one, and a run of at most 128 of
	// one word or of kFew distinct words, kFew words from the end at the
	// latest, is written without a branch, as the runs of text and of
	// edges follow no pattern a branch could learn; its pixels are
	// converted kFew at a time.
	void Runs(const uint32* words, int32 count, const uint64* blocks);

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
			*fOut++ = (uint8)GrayOf(word);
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

	// Distinct words a run written without a branch may have.
	static constexpr int32 kFew = kType == PwgPixelType::kRgb ? 4 : 8;

	// The pixels of kFew words, stored whole.
	static void PutFew(const uint32* words, uint8* out)
	{
		if constexpr (kType == PwgPixelType::kRgb) {
			// R, G, B and a byte the next stores cover.
			for (int32 i = 0; i < kFew; i++) {
				uint32 rgb = __builtin_bswap32(words[i]) >> 8;
				memcpy(out + 3 * i, &rgb, 4);
			}
			return;
		}
		__m128i low = _mm_set1_epi32(0xff);
		__m128i gray[2];
		for (int32 i = 0; i < kFew / 4; i++) {
			__m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + 4 * i));
			if constexpr (kType == PwgPixelType::kGrayOfColor) {
				// The three colour bytes' sum, at most 765, over 3 below:
				// blue and red added in one multiply-add of 16-bit lanes.
				__m128i blueRed = _mm_madd_epi16(
					_mm_and_si128(four, _mm_set1_epi32(0x00ff00ff)), _mm_set1_epi16(1));
				gray[i] = _mm_add_epi32(blueRed, _mm_and_si128(_mm_srli_epi32(four, 8), low));
			} else {
				gray[i] = _mm_and_si128(four, low);
			}
		}
		__m128i packed = _mm_packs_epi32(gray[0], gray[kFew / 4 - 1]);
		if constexpr (kType == PwgPixelType::kGrayOfColor) {
			// Over 3: a multiply by 43691 / 2^17 in 16-bit lanes.
			packed = _mm_srli_epi16(_mm_mulhi_epu16(packed, _mm_set1_epi16((short)43691)), 1);
		}
		_mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(packed, packed));
	}

	uint8* fOut;
	uint32 fWord = 0;
	int32 fPending = 0;
};

template <PwgPixelType kType>
void
RunWriter<kType>::Runs(const uint32* words, int32 count, const uint64* blocks)
{
	WritePending();
	uint8* out = fOut;
	int32 start = 0;
	auto run = [&](int32 next) {
		int32 length = next - start;
		uint32 repeat = (uint32)(blocks[(uint32)start / 64] >> ((uint32)start % 64)) & 1;
		if (__builtin_expect(
				start + kFew > count || length > (repeat != 0 ? PwgRowEncoder::kMaxRun : kFew),
				0)) {
			fOut = out;
			if (repeat != 0 || length == 1) {
				// The last run may join the white after it.
				Repeat(words[start], length);
				if (next < count)
					WritePending();
			} else {
				Literal(words + start, length);
			}
			out = fOut;
		} else {
			out[0] = (uint8)(repeat != 0 ? length - 1 : 257 - length);
			PutFew(words + start, out + 1);
			out += 1 + (repeat != 0 ? 1 : length) * PwgRowEncoder::BytesOf(kType);
		}
		start = next;
	};
	// Bit 63 of the block before: whether its last word repeats, is on
	// its own.
	uint64 sameLast = 0;
	uint64 singleLast = 0;
	for (int32 block = 0; block * 64 < count; block++) {
		uint64 same = blocks[block];
		uint64 sameBefore = same << 1 | sameLast;
		uint64 single = ~same & ~sameBefore;
		uint64 starts = (same & ~sameBefore) | (single & ~(single << 1 | singleLast));
		sameLast = same >> 63;
		singleLast = single >> 63;
		// The first word starts the first run; none start past the row.
		if (block == 0)
			starts &= ~(uint64)1;
		if (count - block * 64 < 64)
			starts &= ((uint64)1 << (count - block * 64)) - 1;
		for (; starts != 0; starts &= starts - 1)
			run(block * 64 + __builtin_ctzll(starts));
	}
	run(count);
	fOut = out;
}

template <PwgPixelType kType>
uint8*
EncodeAs(const uint32* words, int32 first, int32 count, int32 columns, uint64* blocks, uint8* out)
{
	RunWriter<kType> writer(out);
	writer.Repeat(PwgRowEncoder::kWhite, first);
	if (count > 0) {
		RepeatBits(words, count, blocks);
		writer.Runs(words, count, blocks);
	}
	writer.Repeat(PwgRowEncoder::kWhite, columns - first - count);
	return writer.Finish();
}

} // namespace


uint8*
PwgRowEncoder::Encode(const uint32* words, int32 first, int32 count, int32 columns, uint8* out)
{
	size_t blocks = (size_t)(count + 63) / 64;
	if (fBlocks.size() < blocks)
		fBlocks.resize(blocks);
	switch (fType) {
		case PwgPixelType::kRgb:
			return EncodeAs<PwgPixelType::kRgb>(words, first, count, columns, fBlocks.data(), out);
		case PwgPixelType::kGrayOfColor:
			return EncodeAs<PwgPixelType::kGrayOfColor>(
				words, first, count, columns, fBlocks.data(), out);
		case PwgPixelType::kGray:
			break;
	}
	return EncodeAs<PwgPixelType::kGray>(words, first, count, columns, fBlocks.data(), out);
}
