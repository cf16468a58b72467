#pragma once

// Written by make-artwork (tools/artwork/): change the drawing there and run
// it again instead of editing this file.
// clang-format off

#include <SupportDefs.h>

// Printer, sheet with the letter turned sideways, centred printable area.
// 115 x 115 pixels indexing the system colour map, row after row, each
// row padded to 116 bytes.
struct LandscapeCenteredBitmapSpace {
	static constexpr int32 kWidth = 115;
	static constexpr int32 kHeight = 115;
	static constexpr int32 kBytesPerRow = 116;
	static const uint8 kDataBits[kBytesPerRow * kHeight];
};
