#pragma once

// Written by make-artwork (tools/artwork/): change the drawing there and run
// it again instead of editing this file.
// clang-format off

#include <SupportDefs.h>

// A grey paint can.
// 32 x 32 pixels indexing the system colour map, row after row, each
// row padded to 32 bytes.
struct PrintingModeMonoBitmapSpace {
	static constexpr int32 kWidth = 32;
	static constexpr int32 kHeight = 32;
	static constexpr int32 kBytesPerRow = 32;
	static const uint8 kDataBits[kBytesPerRow * kHeight];
};
