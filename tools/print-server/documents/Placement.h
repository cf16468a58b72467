#pragma once

// Where a page, or the content of one, goes: a uniform scale, then a shift,
// so that a point p goes to offset + scale * p.

#include <Rect.h>

class BView;

struct Placement {
	BPoint offset;
	float scale = 1;

	BRect Apply(BRect rect) const;
	// Makes the view's coordinates those of the placed page: its origin
	// and scale in the view's current state.
	void Use(BView* view) const;

	// box scaled by scale with its centre on area's.
	static Placement Centred(BRect box, BRect area, float scale);
	// The largest scale at which box fits area.
	static float FitScale(BRect box, BRect area);
};
