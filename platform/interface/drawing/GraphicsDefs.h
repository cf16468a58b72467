#pragma once

// Colours, colour spaces, patterns and drawing modes shared by views,
// bitmaps and pictures.

#include <SupportDefs.h>

struct rgb_color {
	uint8 red = 0;
	uint8 green = 0;
	uint8 blue = 0;
	uint8 alpha = 0;

	rgb_color& set_to(uint8 r, uint8 g, uint8 b, uint8 a = 255)
	{
		red = r;
		green = g;
		blue = b;
		alpha = a;
		return *this;
	}
	bool operator==(const rgb_color& other) const
	{
		return red == other.red && green == other.green && blue == other.blue
			&& alpha == other.alpha;
	}
	bool operator!=(const rgb_color& other) const { return !(*this == other); }
};

inline rgb_color
make_color(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255)
{
	rgb_color color;
	return color.set_to(red, green, blue, alpha);
}

// Pixels of this colour are skipped when a bitmap is drawn in B_OP_OVER, and
// a view colour of this value means "do not erase".
extern _EXPORT const rgb_color B_TRANSPARENT_COLOR;
extern _EXPORT const rgb_color B_TRANSPARENT_32_BIT;
#define B_TRANSPARENT_MAGIC_CMAP8 0xff
#define B_TRANSPARENT_8_BIT B_TRANSPARENT_MAGIC_CMAP8

enum color_space {
	B_NO_COLOR_SPACE = 0x0000,
	B_RGB32 = 0x0008,
	B_RGBA32 = 0x2008,
	B_RGB24 = 0x0003,
	B_RGB16 = 0x0005,
	B_RGB15 = 0x0010,
	B_RGBA15 = 0x2010,
	B_CMAP8 = 0x0004,
	B_GRAY8 = 0x0002,
	B_GRAY1 = 0x0001,
};

// Bits per pixel of a colour space, 0 for an unknown one.
_EXPORT int32 bits_per_pixel(color_space space);

struct _EXPORT pattern {
	uint8 data[8];

	bool operator==(const pattern& other) const;
	bool operator!=(const pattern& other) const { return !(*this == other); }
};

extern _EXPORT const pattern B_SOLID_HIGH;
extern _EXPORT const pattern B_SOLID_LOW;
extern _EXPORT const pattern B_MIXED_COLORS;

enum drawing_mode {
	B_OP_COPY,
	B_OP_OVER,
	B_OP_ERASE,
	B_OP_INVERT,
	B_OP_ADD,
	B_OP_SUBTRACT,
	B_OP_BLEND,
	B_OP_MIN,
	B_OP_MAX,
	B_OP_SELECT,
	B_OP_ALPHA,
};

enum source_alpha {
	B_PIXEL_ALPHA = 0,
	B_CONSTANT_ALPHA,
};

enum alpha_function {
	B_ALPHA_OVERLAY = 0,
	B_ALPHA_COMPOSITE,
};

struct color_map {
	int32 id;
	rgb_color color_list[256];
	uint8 inversion_map[256];
	uint8 index_map[32768];
};

// The fixed system colour map B_CMAP8 bitmaps index: a 6 x 6 x 6 colour
// cube, then a ramp of greys (216, the panel grey, among them), with the
// last entry reserved for B_TRANSPARENT_32_BIT.
_EXPORT const color_map* system_colors();
// Index of the map entry nearest to color (by its 15-bit RGB value).
_EXPORT uint8 index_for_color(rgb_color color);
_EXPORT uint8 index_for_color(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255);
