// The printing mode pictures: a paint can with its wire handle, paint
// running over the rim. In colour its label has red, green and blue
// stripes and the paint is yellow; in monochrome everything is grey.

#include "Drawings.h"

#include <View.h>

#include "Sketch.h"

namespace {

struct CanColours {
	rgb_color stripes[3];
	rgb_color paint;
};

const rgb_color kOutline = Rgb(51, 51, 51);
const rgb_color kMetalLight = Rgb(242, 242, 242);
const rgb_color kMetalDark = Rgb(140, 140, 140);

const float kLeft = 7;
const float kRight = 24;
const float kTop = 10;
const float kBottom = 26;

// Metal or a coloured stripe across the can, lit from the left.
void
FillCylinder(BView* view, float top, float bottom, rgb_color colour)
{
	rgb_color light = Mix(colour, Rgb(255, 255, 255), 0.3f);
	rgb_color dark = Mix(colour, Rgb(0, 0, 0), 0.35f);
	FillBands(view, BRect(kLeft, top, kLeft + 5, bottom), dark, light, 3, B_HORIZONTAL);
	FillBands(view, BRect(kLeft + 6, top, kRight, bottom), light, dark, 6, B_HORIZONTAL);
}

void
DrawCan(BView* view, const CanColours& colours)
{
	// Handle.
	view->SetHighColor(kOutline);
	view->SetPenSize(1.5);
	view->StrokeArc(BPoint(15.5f, 10), 9.5f, 8, 0, 180);
	view->SetPenSize(1);

	// Body with its round foot, the label's stripes, then the outline.
	view->SetHighColor(kMetalDark);
	view->FillEllipse(BRect(kLeft, kBottom - 3, kRight, kBottom + 3));
	FillCylinder(view, kTop, kBottom, Rgb(200, 200, 200));
	for (int i = 0; i < 3; i++) {
		float top = kTop + 4 + i * 4;
		FillCylinder(view, top, top + 3, colours.stripes[i]);
	}
	view->SetHighColor(kOutline);
	view->StrokeArc(BRect(kLeft, kBottom - 3, kRight, kBottom + 3), 180, 180);
	StrokeLine(view, BPoint(kLeft, kTop), BPoint(kLeft, kBottom), kOutline);
	StrokeLine(view, BPoint(kRight, kTop), BPoint(kRight, kBottom), kOutline);

	// The open top: rim, paint inside, and paint running down the front.
	BRect rim(kLeft, kTop - 3, kRight, kTop + 3);
	view->SetHighColor(kMetalLight);
	view->FillEllipse(rim);
	view->SetHighColor(colours.paint);
	view->FillEllipse(rim.InsetByCopy(1.5f, 1));
	view->FillRoundRect(BRect(17, kTop, 19, kTop + 8), 1, 1);
	view->FillEllipse(BRect(16.5f, kTop + 6, 19.5f, kTop + 10));
	view->FillRoundRect(BRect(10, kTop, 11, kTop + 4), 0.5, 0.5);
	view->SetHighColor(kOutline);
	view->StrokeEllipse(rim);
}

} // namespace


void
DrawModeColor(BView* view)
{
	DrawCan(view, {{Rgb(230, 0, 0), Rgb(0, 190, 0), Rgb(0, 80, 255)}, Rgb(255, 204, 0)});
}


void
DrawModeMono(BView* view)
{
	DrawCan(view, {{Rgb(70, 70, 70), Rgb(150, 150, 150), Rgb(100, 100, 100)}, Rgb(90, 90, 90)});
}
