#include "PwgPixels.h"

#include <emmintrin.h>

namespace {

// Byte loops that the compiler vectorizes; the RGB loop runs several times
// faster with a byte shuffle, where the processor has one.
inline __attribute__((always_inline)) void
RgbLoop(const uint8* words, uint8* rgb, int32 count)
{
	for (int32 x = 0; x < count; x++) {
		rgb[3 * x] = words[4 * x + 2];
		rgb[3 * x + 1] = words[4 * x + 1];
		rgb[3 * x + 2] = words[4 * x];
	}
}

__attribute__((target("ssse3"))) void
RgbShuffled(const uint8* words, uint8* rgb, int32 count)
{
	RgbLoop(words, rgb, count);
}

void
RgbPlain(const uint8* words, uint8* rgb, int32 count)
{
	RgbLoop(words, rgb, count);
}

} // namespace


void
PwgPixels::ToRgb(const uint8* words, uint8* rgb, int32 count)
{
	// Chosen in code, not by the loader, which would run the choice before
	// a sanitizer's runtime is ready.
	static const bool kShuffle = __builtin_cpu_supports("ssse3");
	(kShuffle ? RgbShuffled : RgbPlain)(words, rgb, count);
}


// Sixteen words at a step: the three colour bytes' sum, at most 765, over
// 3 as a multiply by 43691 / 2^17 in 16-bit lanes; paper, most of a page,
// is only compared.
void
PwgPixels::ToGray(const uint8* words, uint8* gray, int32 count)
{
	const __m128i low = _mm_set1_epi32(0xff);
	const __m128i blueRed = _mm_set1_epi32(0x00ff00ff);
	const __m128i ones = _mm_set1_epi16(1);
	const __m128i third = _mm_set1_epi16((short)43691);
	auto sums = [&](const uint8* four) {
		__m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
		__m128i br = _mm_madd_epi16(_mm_and_si128(v, blueRed), ones);
		return _mm_add_epi32(br, _mm_and_si128(_mm_srli_epi32(v, 8), low));
	};
	auto thirds = [&](const uint8* eight) {
		__m128i sum = _mm_packs_epi32(sums(eight), sums(eight + 16));
		return _mm_srli_epi16(_mm_mulhi_epu16(sum, third), 1);
	};
	int32 x = 0;
	for (; x + 16 <= count; x += 16) {
		const __m128i* four = reinterpret_cast<const __m128i*>(words + 4 * x);
		__m128i all = _mm_and_si128(_mm_and_si128(_mm_loadu_si128(four), _mm_loadu_si128(four + 1)),
			_mm_and_si128(_mm_loadu_si128(four + 2), _mm_loadu_si128(four + 3)));
		if (_mm_movemask_epi8(_mm_cmpeq_epi32(all, _mm_set1_epi32(-1))) == 0xffff) {
			_mm_storeu_si128(reinterpret_cast<__m128i*>(gray + x), _mm_set1_epi32(-1));
			continue;
		}
		__m128i sixteen = _mm_packus_epi16(thirds(words + 4 * x), thirds(words + 4 * x + 32));
		_mm_storeu_si128(reinterpret_cast<__m128i*>(gray + x), sixteen);
	}
	for (; x < count; x++)
		gray[x] = (uint8)((words[4 * x] + words[4 * x + 1] + words[4 * x + 2]) / 3);
}


void
PwgPixels::FromGray(const uint8* words, uint8* gray, int32 count)
{
	for (int32 x = 0; x < count; x++)
		gray[x] = words[4 * x];
}
