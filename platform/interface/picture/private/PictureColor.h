#pragma once

// Colours as stored in a picture: one int, red in the low byte, then green,
// blue and alpha.

#include "GraphicsDefs.h"

class PictureColor {
public:
	static int32 Pack(rgb_color color)
	{
		return (int32)((uint32)color.red | (uint32)color.green << 8 | (uint32)color.blue << 16
			| (uint32)color.alpha << 24);
	}

	static rgb_color Unpack(int32 packed)
	{
		uint32 bits = (uint32)packed;
		return make_color(
			(uint8)bits, (uint8)(bits >> 8), (uint8)(bits >> 16), (uint8)(bits >> 24));
	}
};
