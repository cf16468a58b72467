// The alert icons of the look, drawn with shapes so that they need no
// image data: information (a blue disc with an i), idea (a light bulb),
// warning (a yellow triangle with an exclamation mark), stop (a red
// octagon with a bar).

#include "LookPainter.h"

#include <math.h>

#include <View.h>

namespace {

constexpr rgb_color kInk = {0, 0, 0, 255};
constexpr rgb_color kWhite = {255, 255, 255, 255};

// Each icon is laid out as offsets from o in a square of 32 pixels. The disc here has its centre
// at (16, 16) and a radius of 14.5, so it reaches from 1.5 to 30.5.
void
info(BView* view, BPoint o)
{
	BPoint c = o + BPoint(16, 16);
	view->SetHighColor(48, 104, 208);
	view->FillEllipse(c, 14.5f, 14.5f);
	view->SetHighColor(24, 52, 124);
	view->StrokeEllipse(c, 14.5f, 14.5f);
	view->SetHighColor(kWhite);
	view->FillEllipse(o + BPoint(16, 9), 2.5f, 2.5f);
	view->FillRoundRect(BRect(o.x + 13.5f, o.y + 13, o.x + 18.5f, o.y + 25), 1.5f, 1.5f);
}

void
idea(BView* view, BPoint o)
{
	BPoint c = o + BPoint(16, 12.5f);
	view->SetHighColor(255, 216, 40);
	view->FillEllipse(c, 10.5f, 10.5f);
	// The neck starts at 18, inside the disc that ends at 23, so the two yellow fills join without
	// a gap. The outline is stroked after both, or the neck would cover part of it.
	BPoint neck[4] = {
		o + BPoint(10.5f, 18), o + BPoint(21.5f, 18), o + BPoint(20, 23), o + BPoint(12, 23)};
	view->FillPolygon(neck, 4);
	view->SetHighColor(150, 110, 0);
	view->StrokeEllipse(c, 10.5f, 10.5f);
	view->SetHighColor(kWhite);
	view->FillEllipse(o + BPoint(12.5f, 9), 3, 3);
	view->SetHighColor(120, 120, 120);
	view->FillRoundRect(BRect(o.x + 11, o.y + 23, o.x + 21, o.y + 29), 2, 2);
	view->SetHighColor(200, 200, 200);
	view->StrokeLine(o + BPoint(12, 25), o + BPoint(20, 25));
	view->StrokeLine(o + BPoint(12, 27), o + BPoint(20, 27));
}

void
warning(BView* view, BPoint o)
{
	BPoint triangle[3] = {o + BPoint(16, 1.5f), o + BPoint(30.5f, 29), o + BPoint(1.5f, 29)};
	view->SetHighColor(255, 204, 0);
	view->FillPolygon(triangle, 3);
	view->SetHighColor(140, 96, 0);
	view->StrokePolygon(triangle, 3);
	view->SetHighColor(kInk);
	view->FillRoundRect(BRect(o.x + 14.5f, o.y + 9, o.x + 17.5f, o.y + 21), 1.5f, 1.5f);
	view->FillEllipse(o + BPoint(16, 25), 2, 2);
}

void
stop(BView* view, BPoint o)
{
	BPoint octagon[8];
	for (int i = 0; i < 8; i++) {
		// The half step of 22.5 degrees gives the octagon flat sides instead of points at the top
		// and right: corners 0 and 7 both lie at x = 29.4, 5.5 below and above the centre.
		double angle = M_PI / 8 + i * M_PI / 4;
		octagon[i] = o + BPoint(16 + 14.5f * (float)cos(angle), 16 + 14.5f * (float)sin(angle));
	}
	view->SetHighColor(208, 36, 36);
	view->FillPolygon(octagon, 8);
	view->SetHighColor(112, 0, 0);
	view->StrokePolygon(octagon, 8);
	view->SetHighColor(kWhite);
	view->FillRect(BRect(o.x + 7, o.y + 14, o.x + 24, o.y + 17));
}

} // namespace


void
LookPainter::DrawIcon(BView* view, Icon icon, BPoint leftTop)
{
	// The icons set colours freely and rely on this push to shield the caller's state. No case may
	// return early, or the pop at the end would be missed.
	view->PushState();
	view->SetDrawingMode(B_OP_OVER);
	switch (icon) {
		case Icon::kInfo:
			info(view, leftTop);
			break;
		case Icon::kIdea:
			idea(view, leftTop);
			break;
		case Icon::kWarning:
			warning(view, leftTop);
			break;
		case Icon::kStop:
			stop(view, leftTop);
			break;
		case Icon::kNone:
			break;
	}
	view->PopState();
}
