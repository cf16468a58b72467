#pragma once

// Maps drawn colours onto the system colour map, each to its nearest entry.
// The drawings shade in bands of their own rather than leaving gradients to
// a dither, which makes a grainy pattern at these sizes.

#include <GraphicsDefs.h>

class ColourMapper {
public:
	ColourMapper();

	// The entry nearest to colour, by a distance that weighs the channels
	// as the eye does; never the transparent entry.
	uint8 Nearest(rgb_color colour) const;

private:
	const color_map* fMap = nullptr;
};
