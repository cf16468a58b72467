#include "ColourMapper.h"

#include <float.h>

namespace {

// Entries 0 to 254; the last one is the transparent colour.
const int kEntries = 255;

struct Rgb {
	double r;
	double g;
	double b;
};

Rgb ToRgb(rgb_color c)
{
	return { (double)c.red, (double)c.green, (double)c.blue };
}

// The "red mean" distance: cheap, and much closer to what the eye sees
// than plain RGB distance, so greens and blues keep their weight.
double Distance(Rgb a, Rgb b)
{
	double mean = (a.r + b.r) / 2;
	double dr = a.r - b.r;
	double dg = a.g - b.g;
	double db = a.b - b.b;
	return (2 + mean / 256) * dr * dr + 4 * dg * dg + (2 + (255 - mean) / 256) * db * db;
}

const int kBayer[4][4] = {
	{ 0, 8, 2, 10 },
	{ 12, 4, 14, 6 },
	{ 3, 11, 1, 9 },
	{ 15, 7, 13, 5 },
};

}	// namespace


ColourMapper::ColourMapper()
	:
	fMap(system_colors())
{
}


uint8
ColourMapper::Nearest(rgb_color colour) const
{
	Rgb wanted = ToRgb(colour);
	int best = 0;
	double bestDistance = DBL_MAX;
	for (int i = 0; i < kEntries; i++) {
		double d = Distance(ToRgb(fMap->color_list[i]), wanted);
		if (d < bestDistance) {
			bestDistance = d;
			best = i;
		}
	}
	return (uint8)best;
}


uint8
ColourMapper::Dithered(rgb_color colour, int32 x, int32 y) const
{
	Rgb wanted = ToRgb(colour);
	uint8 first = Nearest(colour);
	Rgb a = ToRgb(fMap->color_list[first]);
	// For every other entry b, the share t of b (at most half, a being the
	// nearest) that brings the mix a + t (b - a) closest to the colour; the
	// pair that gets closest wins. A mix of far-apart entries shows as a
	// pattern, so the spread counts against it.
	int second = first;
	double share = 0;
	double bestScore = Distance(a, wanted);
	for (int i = 0; i < kEntries; i++) {
		Rgb b = ToRgb(fMap->color_list[i]);
		Rgb step = { b.r - a.r, b.g - a.g, b.b - a.b };
		double length = step.r * step.r + step.g * step.g + step.b * step.b;
		if (length == 0)
			continue;
		double t = ((wanted.r - a.r) * step.r + (wanted.g - a.g) * step.g
			+ (wanted.b - a.b) * step.b) / length;
		if (t <= 0)
			continue;
		if (t > 0.5)
			t = 0.5;
		Rgb mix = { a.r + t * step.r, a.g + t * step.g, a.b + t * step.b };
		double score = Distance(mix, wanted) + 0.1 * t * (1 - t) * Distance(a, b);
		if (score < bestScore) {
			bestScore = score;
			second = i;
			share = t;
		}
	}
	double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16;
	return share > threshold ? (uint8)second : first;
}
