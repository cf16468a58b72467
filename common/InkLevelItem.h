#pragma once

// One ink of a printer model: the colour it is shown in and how full it is.
// Part of the ink record exchanged with the model add-on, which works on the
// driver's instances with its own build of this class: do not reorder, add
// or remove fields.

#include <GraphicsDefs.h>

class InkLevelItem {
public:
	// The level is clamped as Level(float) does.
	InkLevelItem(rgb_color color, float level);

	float Level() const { return fLevel; }
	// Keeps the level within 0 (empty) ... 1 (full). A level that is not a
	// number counts as not reported and is stored as 0, the value of an
	// ink nobody has filled in yet.
	void Level(float level);

	rgb_color Color() const { return fColor; }
	void Color(rgb_color color) { fColor = color; }

private:
	rgb_color fColor;
	float fLevel = 0;
};
