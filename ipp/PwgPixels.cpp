#include "PwgPixels.h"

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


void
PwgPixels::ToGray(const uint8* words, uint8* gray, int32 count)
{
	for (int32 x = 0; x < count; x++)
		gray[x] = (uint8)((words[4 * x] + words[4 * x + 1] + words[4 * x + 2]) / 3);
}


void
PwgPixels::FromGray(const uint8* words, uint8* gray, int32 count)
{
	for (int32 x = 0; x < count; x++)
		gray[x] = words[4 * x];
}
