#include "PwgPixels.h"

// Byte loops that the compiler vectorizes; a shuffle makes the RGB loop
// several times faster where the processor has one.
#define PWG_PIXEL_LOOP __attribute__((target_clones("default", "ssse3")))


PWG_PIXEL_LOOP void
PwgPixels::ToRgb(const uint8* words, uint8* rgb, int32 count)
{
	for (int32 x = 0; x < count; x++) {
		rgb[3 * x] = words[4 * x + 2];
		rgb[3 * x + 1] = words[4 * x + 1];
		rgb[3 * x + 2] = words[4 * x];
	}
}


PWG_PIXEL_LOOP void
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
