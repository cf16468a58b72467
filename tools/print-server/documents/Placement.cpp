/*
 * Works out a scale and a shift and applies them, to a rectangle in Apply or to a view's state in
 * Use.
 */
#include "Placement.h"

#include <View.h>

BRect
Placement::Apply(BRect rect) const
{
	return BRect(offset.x + scale * rect.left, offset.y + scale * rect.top,
		offset.x + scale * rect.right, offset.y + scale * rect.bottom);
}


Placement
Placement::Centred(BRect box, BRect area, float scale)
{
	Placement placement;
	placement.scale = scale;
	// Half the spare room goes on each side: a box 100 wide at scale 2 in an area from 0 to 300
	// gets offset 50.
	placement.offset.x = area.left + (area.Width() - box.Width() * scale) / 2 - box.left * scale;
	placement.offset.y = area.top + (area.Height() - box.Height() * scale) / 2 - box.top * scale;
	return placement;
}


float
Placement::FitScale(BRect box, BRect area)
{
	// Written as negations so that a NaN size also gives 1.
	if (!(box.Width() > 0) || !(box.Height() > 0))
		return 1;
	float across = area.Width() / box.Width();
	float down = area.Height() / box.Height();
	return across < down ? across : down;
}


// The view maps p to scale * (p + origin).
void
Placement::Use(BView* view) const
{
	view->SetScale(scale);
	// Offset 50 at scale 2 needs origin 25, as 2 * (p + 25) = 2p + 50.
	view->SetOrigin(offset.x / scale, offset.y / scale);
}
