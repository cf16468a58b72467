#pragma once

// Maps drawn colours onto the system colour map: each pixel to its nearest
// entry, or with ordered dithering to a mix of two entries.

#include <GraphicsDefs.h>

class ColourMapper {
public:
	ColourMapper();

	// The entry nearest to colour, by a distance that weighs the channels
	// as the eye does; never the transparent entry.
	uint8 Nearest(rgb_color colour) const;
	// The entry for the pixel at (x, y): of the nearest entry and the one
	// that best mixes with it towards colour, the second on the share of
	// the pixels of a 4 x 4 ordered pattern that the mix asks for.
	uint8 Dithered(rgb_color colour, int32 x, int32 y) const;

	rgb_color Colour(uint8 index) const { return fMap->color_list[index]; }

private:
	const color_map* fMap = nullptr;
};
