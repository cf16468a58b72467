// The driver image's icons: a printer with a printed sheet standing out of
// it, on a transparent ground, outlined so that it reads on any desktop.
// Icons are small enough to be drawn pixel by pixel: boxes on whole pixels,
// with the slanted edges of the large icon's top face the only smoothed
// ones.

#include "Drawings.h"

#include <View.h>

#include "Sketch.h"

namespace {

const rgb_color kOutline = Rgb(38, 38, 38);
const rgb_color kPaper = Rgb(255, 255, 255);
const rgb_color kBodyTop = Rgb(235, 235, 235);
const rgb_color kBodyFront = Rgb(191, 191, 191);
const rgb_color kBodyLight = Rgb(223, 223, 223);
const rgb_color kBodyDark = Rgb(153, 153, 153);
const rgb_color kLight = Rgb(0, 204, 0);
const rgb_color kInks[] = {Rgb(0, 204, 255), Rgb(255, 0, 204), Rgb(255, 204, 0)};

void
Box(BView* view, BRect rect, rgb_color colour)
{
	view->SetHighColor(colour);
	view->FillRect(rect);
}

void
Frame(BView* view, BRect rect, rgb_color fill)
{
	Box(view, rect, fill);
	view->SetHighColor(kOutline);
	view->StrokeRect(rect);
}

} // namespace


void
DrawLargeIcon(BView* view)
{
	// The sheet with three printed lines, its foot in the paper slot.
	Frame(view, BRect(8, 2, 23, 17), kPaper);
	Box(view, BRect(11, 5, 20, 6), kInks[0]);
	Box(view, BRect(11, 8, 20, 9), kInks[1]);
	Box(view, BRect(11, 11, 17, 12), kInks[2]);

	// Top face, slot, front face with its lit top edge and shaded foot.
	FillPolygon(view, {BPoint(5, 15), BPoint(26, 15), BPoint(30, 19), BPoint(1, 19)}, kBodyTop);
	StrokePolygon(view, {BPoint(5, 15), BPoint(26, 15), BPoint(30, 19), BPoint(1, 19)}, kOutline);
	Box(view, BRect(8, 16, 23, 17), kOutline);
	Frame(view, BRect(1, 19, 30, 29), kBodyFront);
	Box(view, BRect(2, 20, 29, 20), kBodyLight);
	Box(view, BRect(2, 28, 29, 28), kBodyDark);
	// Output slot and power light.
	Box(view, BRect(5, 23, 20, 25), kOutline);
	Box(view, BRect(24, 23, 26, 25), kLight);
}


void
DrawMiniIcon(BView* view)
{
	Frame(view, BRect(4, 1, 11, 8), kPaper);
	Box(view, BRect(6, 3, 9, 3), kInks[0]);
	Box(view, BRect(6, 5, 9, 5), kInks[1]);
	Box(view, BRect(6, 7, 8, 7), kInks[2]);

	Frame(view, BRect(1, 8, 14, 14), kBodyFront);
	Box(view, BRect(2, 9, 13, 9), kBodyLight);
	Box(view, BRect(3, 11, 9, 12), kOutline);
	Box(view, BRect(11, 11, 12, 12), kLight);
}
