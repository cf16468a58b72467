#pragma once

// Written by make-artwork (tools/artwork/): change the drawing there and run
// it again instead of editing this file.
// clang-format off

#include <SupportDefs.h>

// Ink falling onto a page, pale and sparse.
// 68 x 68 pixels indexing the system colour map, row after row, each
// row padded to 68 bytes.
struct QualityPoorBitmapSpace {
	static constexpr int32 kWidth = 68;
	static constexpr int32 kHeight = 68;
	static constexpr int32 kBytesPerRow = 68;
	static const uint8 kDataBits[kBytesPerRow * kHeight];
};
