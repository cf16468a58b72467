#pragma once

// The pixel loops that turn rows of the rasterizer's 32-bit words (B, G, R,
// A in memory) into PWG Raster rows: 8-bit sRGB, or 8-bit grey. Compiled to
// run vectorized, since every pixel of every page passes through them.

#include <SupportDefs.h>

struct PwgPixels {
	// R, G, B of each word.
	static void ToRgb(const uint8* words, uint8* rgb, int32 count);
	// The rasterizer's grey of each word: its three colour bytes averaged,
	// rounded down.
	static void ToGray(const uint8* words, uint8* gray, int32 count);
	// One colour byte of each word, for words that are grey already.
	static void FromGray(const uint8* words, uint8* gray, int32 count);
};
