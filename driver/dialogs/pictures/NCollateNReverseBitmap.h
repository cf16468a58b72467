#pragma once

// Written by make-artwork (tools/artwork/): change the drawing there and run
// it again instead of editing this file.
// clang-format off

#include <SupportDefs.h>

// Three uncollated stacks 1-1, 2-2, 3-3, pages in normal order.
// 105 x 55 pixels indexing the system colour map, row after row, each
// row padded to 108 bytes.
struct NCollateNReverseBitmapSpace {
	static constexpr int32 kWidth = 105;
	static constexpr int32 kHeight = 55;
	static constexpr int32 kBytesPerRow = 108;
	static const uint8 kDataBits[kBytesPerRow * kHeight];
};
