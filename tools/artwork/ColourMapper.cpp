#include "ColourMapper.h"

#include <float.h>

namespace {

// Entries 0 to 254; the last one is the transparent colour.
const int kEntries = 255;

struct Channels {
	double r;
	double g;
	double b;
};

Channels
ToChannels(rgb_color c)
{
	return {(double)c.red, (double)c.green, (double)c.blue};
}

// The "red mean" distance: cheap, and much closer to what the eye sees
// than plain RGB distance, so greens and blues keep their weight.
double
Distance(Channels a, Channels b)
{
	double mean = (a.r + b.r) / 2;
	double dr = a.r - b.r;
	double dg = a.g - b.g;
	double db = a.b - b.b;
	return (2 + mean / 256) * dr * dr + 4 * dg * dg + (2 + (255 - mean) / 256) * db * db;
}

} // namespace


ColourMapper::ColourMapper() :
	fMap(system_colors())
{
}


uint8
ColourMapper::Nearest(rgb_color colour) const
{
	Channels wanted = ToChannels(colour);
	int best = 0;
	double bestDistance = DBL_MAX;
	for (int i = 0; i < kEntries; i++) {
		double d = Distance(ToChannels(fMap->color_list[i]), wanted);
		if (d < bestDistance) {
			bestDistance = d;
			best = i;
		}
	}
	return (uint8)best;
}
