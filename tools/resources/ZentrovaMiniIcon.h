#pragma once

// Written by make-artwork (tools/artwork/): change the drawing there and run
// it again instead of editing this file.
// clang-format off

#include <SupportDefs.h>

// The driver's mini icon: a printer with a printed sheet.
// 16 x 16 pixels indexing the system colour map, row after row, each
// row padded to 16 bytes.
struct ZentrovaMiniIconSpace {
	static constexpr int32 kWidth = 16;
	static constexpr int32 kHeight = 16;
	static constexpr int32 kBytesPerRow = 16;
	static const uint8 kDataBits[kBytesPerRow * kHeight];
};
