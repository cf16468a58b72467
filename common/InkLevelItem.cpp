#include "InkLevelItem.h"

#include <math.h>

// Both images share this layout: a 4-byte colour, then the level.
static_assert(sizeof(InkLevelItem) == 8, "InkLevelItem layout changed");

InkLevelItem::InkLevelItem(rgb_color color, float level) :
	fColor(color)
{
	Level(level);
}

void
InkLevelItem::Level(float level)
{
	if (isnan(level) || level < 0)
		fLevel = 0;
	else if (level > 1)
		fLevel = 1;
	else
		fLevel = level;
}
