#pragma once

// Draws a picture and maps it onto the system colour map.

#include <vector>

#include <SupportDefs.h>

struct Artwork;

// Rows of 4-byte multiples, as a B_CMAP8 bitmap of the picture's size keeps
// them.
int32 ArtworkBytesPerRow(const Artwork& art);

// The picture's colour-map indexes, row after row; the padding at the end
// of each row holds the background's index. Icon pixels that are less than
// half covered take the transparent index.
std::vector<uint8> RenderArtwork(const Artwork& art);
