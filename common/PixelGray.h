#pragma once

// The grey of a B_RGB32 pixel word, as every monochrome job, band and
// preview shows it: the three colour bytes averaged (rounded down) into all
// three, alpha kept. White and black map to themselves.

#include <SupportDefs.h>

inline uint32
GrayOf(uint32 word)
{
	uint32 sum = (word & 0xff) + ((word >> 8) & 0xff) + ((word >> 16) & 0xff);
	return (word & 0xff000000u) | ((sum / 3) * 0x010101u);
}
