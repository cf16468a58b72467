/*
 * Draws a picture into an off-screen 32-bit bitmap already filled with its background, then asks
 * the mapper for a colour-map index for each pixel. The index buffer starts out full of the
 * background's index, so row padding and skipped pixels need no further write. The drawing has to
 * be synced before the pixels are read back.
 */
#include "Renderer.h"

#include <Bitmap.h>
#include <View.h>

#include "Artwork.h"
#include "ColourMapper.h"

namespace {

uint32
Pixel(rgb_color c)
{
	return ((uint32)c.alpha << 24) | ((uint32)c.red << 16) | ((uint32)c.green << 8) | c.blue;
}

// The drawn colour of a 32-bit pixel (premultiplied, as cairo leaves it),
// straight again.
rgb_color
Straight(uint32 p)
{
	uint32 a = p >> 24;
	// With no coverage there is no colour to recover, and the division by a would fail.
	if (a == 0)
		return make_color(0, 0, 0, 0);
	auto channel = [a](uint32 v) { return (uint8)(v * 255 / a); };
	return make_color(
		channel((p >> 16) & 0xff), channel((p >> 8) & 0xff), channel(p & 0xff), (uint8)a);
}

} // namespace


int32
ArtworkBytesPerRow(const Artwork& art)
{
	// Rounds up: a width of 21 gives 24 / 4 * 4 = 24, and 24 stays 24.
	return (art.width + 3) / 4 * 4;
}


std::vector<uint8>
RenderArtwork(const Artwork& art)
{
	BBitmap bitmap(BRect(0, 0, art.width - 1, art.height - 1), B_RGBA32, true);
	BView* view = new BView(bitmap.Bounds(), "artwork", B_FOLLOW_NONE, B_WILL_DRAW);
	bitmap.AddChild(view);
	bool transparent = art.background == B_TRANSPARENT_32_BIT;
	uint32* pixels = (uint32*)bitmap.Bits();
	int32 stride = bitmap.BytesPerRow() / 4;
	for (int32 i = 0; i < stride * art.height; i++)
		pixels[i] = transparent ? 0 : Pixel(art.background);
	art.draw(view);
	view->Sync();

	ColourMapper mapper;
	uint8 background = transparent ? B_TRANSPARENT_MAGIC_CMAP8 : mapper.Nearest(art.background);
	int32 bytesPerRow = ArtworkBytesPerRow(art);
	std::vector<uint8> indexes((size_t)bytesPerRow * art.height, background);
	for (int32 y = 0; y < art.height; y++) {
		for (int32 x = 0; x < art.width; x++) {
			rgb_color colour = Straight(pixels[y * stride + x]);
			if (transparent && colour.alpha < 128)
				continue;
			indexes[(size_t)y * bytesPerRow + x] = mapper.Nearest(colour);
		}
	}
	return indexes;
}
