/*
 * Defines the colour constants and the system colour map, and answers lookups in it. The first
 * call of system_colors builds the map once for the process; index_for_color then finds an entry
 * by table lookup instead of searching. The index table is computed from the colour list, so the
 * list has to be complete first.
 */
#include "GraphicsDefs.h"

#include <stdlib.h>
#include <string.h>

#include <mutex>

const rgb_color B_TRANSPARENT_COLOR = {0x77, 0x74, 0x77, 0x00};
const rgb_color B_TRANSPARENT_32_BIT = {0x77, 0x74, 0x77, 0x00};

const pattern B_SOLID_HIGH = {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}};
const pattern B_SOLID_LOW = {{0, 0, 0, 0, 0, 0, 0, 0}};
// 0xaa and 0x55 have opposite bits set, so alternating them gives a checkerboard.
const pattern B_MIXED_COLORS = {{0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55, 0xaa, 0x55}};

bool
pattern::operator==(const pattern& other) const
{
	return memcmp(data, other.data, sizeof(data)) == 0;
}

int32
bits_per_pixel(color_space space)
{
	switch (space) {
		case B_RGB32:
		case B_RGBA32:
			return 32;
		case B_RGB24:
			return 24;
		case B_RGB16:
		case B_RGB15:
		case B_RGBA15:
			return 16;
		case B_CMAP8:
		case B_GRAY8:
			return 8;
		case B_GRAY1:
			return 1;
		default:
			return 0;
	}
}

namespace {

const int kCubeSteps = 6;
const int kCubeSize = kCubeSteps * kCubeSteps * kCubeSteps;
const int kGreyCount = 255 - kCubeSize;

// The squared distance is enough for comparing candidates, and at most 3 * 255 * 255 it fits an
// int.
int
distance2(const rgb_color& a, int r, int g, int b)
{
	int dr = a.red - r;
	int dg = a.green - g;
	int db = a.blue - b;
	return dr * dr + dg * dg + db * db;
}

// Nearest of the cube and grey entries (never the transparent entry 255).
uint8
nearest_entry(const color_map& map, int r, int g, int b)
{
	// Adding 25 before dividing by 51 rounds each channel to the nearest cube step: 128 gives 153
	// / 51 = 3, which stands for 153.
	int cube = ((r + 25) / 51) * 36 + ((g + 25) / 51) * 6 + (b + 25) / 51;
	int best = cube;
	int bestDistance = distance2(map.color_list[cube], r, g, b);
	int grey = (r + g + b) / 3;
	int greyIndex = kCubeSize + (grey * (kGreyCount + 1)) / 255 - 1;
	// The division rounds down, so the neighbours are tried as well. Grey 216 gives greyIndex 248,
	// whose value is 210, while entry 249 holds exactly 216. The strict comparison below lets the
	// cube entry win a tie.
	for (int i = greyIndex - 1; i <= greyIndex + 1; i++) {
		if (i < kCubeSize || i >= 255)
			continue;
		int d = distance2(map.color_list[i], r, g, b);
		if (d < bestDistance) {
			bestDistance = d;
			best = i;
		}
	}
	return (uint8)best;
}

void
build_map(color_map& map)
{
	map.id = 1;
	for (int i = 0; i < kCubeSize; i++) {
		map.color_list[i] =
			make_color((uint8)(i / 36 * 51), (uint8)(i / 6 % 6 * 51), (uint8)(i % 6 * 51));
	}
	// Greys strictly between black and white, which the cube already has, in
	// even steps that land on the look's panel grey (216) and dark bevel
	// (108), so that pictures drawn on a panel blend into it exactly.
	for (int i = 0; i < kGreyCount; i++) {
		uint8 v = (uint8)((i + 1) * 255 / (kGreyCount + 1));
		map.color_list[kCubeSize + i] = make_color(v, v, v);
	}
	map.color_list[255] = B_TRANSPARENT_32_BIT;

	for (int i = 0; i < 32768; i++) {
		int r = (i >> 10) & 0x1f;
		int g = (i >> 5) & 0x1f;
		int b = i & 0x1f;
		// Widens five bits to eight by repeating the top bits, so that 31 becomes 255 and not 248.
		map.index_map[i] =
			nearest_entry(map, (r << 3) | (r >> 2), (g << 3) | (g >> 2), (b << 3) | (b >> 2));
	}
	for (int i = 0; i < 255; i++) {
		const rgb_color& c = map.color_list[i];
		map.inversion_map[i] = nearest_entry(map, 255 - c.red, 255 - c.green, 255 - c.blue);
	}
	// The transparent entry has no opposite colour and maps to itself.
	map.inversion_map[255] = 255;
}

} // namespace

const color_map*
system_colors()
{
	static color_map* sMap = nullptr;
	static std::once_flag sOnce;
	// Concurrent first callers wait here until the map is built. If the allocation fails, the flag
	// is spent all the same and later calls return null too.
	std::call_once(sOnce, [] {
		sMap = (color_map*)calloc(1, sizeof(color_map));
		if (sMap != nullptr)
			build_map(*sMap);
	});
	return sMap;
}

uint8
index_for_color(rgb_color color)
{
	// The comparison includes alpha, so the same red, green and blue with alpha 255 go through the
	// table, which ignores alpha.
	if (color == B_TRANSPARENT_32_BIT)
		return B_TRANSPARENT_MAGIC_CMAP8;
	const color_map* map = system_colors();
	if (map == nullptr)
		return 0;
	return map->index_map[((color.red >> 3) << 10) | ((color.green >> 3) << 5) | (color.blue >> 3)];
}

uint8
index_for_color(uint8 red, uint8 green, uint8 blue, uint8 alpha)
{
	return index_for_color(make_color(red, green, blue, alpha));
}
