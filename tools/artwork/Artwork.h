#pragma once

// The pictures make-artwork draws: where each one's source goes, its size,
// what it is drawn on and the drawing itself.

#include <vector>

#include <GraphicsDefs.h>

class BView;

struct Artwork {
	// Holder of the data and the path of its files (without extension),
	// relative to the source tree.
	const char* holder;
	const char* path;
	// One line for the header's comment: what the picture shows.
	const char* shows;
	int32 width;
	int32 height;
	// The colour the picture is drawn on; B_TRANSPARENT_32_BIT for icons,
	// whose background stays transparent.
	rgb_color background;
	// Draws the picture into a view of its size over the background.
	void (*draw)(BView* view);
};

const std::vector<Artwork>& AllArtwork();
