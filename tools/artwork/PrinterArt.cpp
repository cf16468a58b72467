// The printable area pictures: a desktop printer seen from the front, with
// the sheet it prints standing out of its paper slot. On the sheet, the
// printable area in blue and a letter in it, upright for portrait and turned
// a quarter for landscape. The standard area leaves a wide margin at the
// bottom of the sheet; the centred one leaves equal margins above and below,
// marked with arrows of equal length.

#include "Drawings.h"

#include <View.h>

#include "Sketch.h"

namespace {

const rgb_color kOutline = Rgb(64, 64, 64);
const rgb_color kBodyTop = Rgb(229, 229, 229);
const rgb_color kBodyFront = Rgb(197, 197, 197);
const rgb_color kBodyDark = Rgb(146, 146, 146);
const rgb_color kSlot = Rgb(38, 38, 38);
const rgb_color kArea = Rgb(204, 255, 255);
const rgb_color kAreaEdge = Rgb(0, 102, 204);
const rgb_color kLetter = Rgb(0, 0, 0);
const rgb_color kMarker = Rgb(204, 0, 0);

// The sheet, in pixel centres.
const BRect kSheet(33, 2, 81, 68);

void
DrawPrinter(BView* view)
{
	// Shadow on the desk.
	view->SetHighColor(235, 235, 235);
	view->FillEllipse(BRect(4, 101, 110, 112));

	// Top face, the paper slot across it, the front face.
	FillPolygon(view, {BPoint(17, 64), BPoint(97, 64), BPoint(107, 75), BPoint(7, 75)}, kBodyTop);
	StrokePolygon(view, {BPoint(17, 64), BPoint(97, 64), BPoint(107, 75), BPoint(7, 75)}, kOutline);
	view->SetHighColor(kSlot);
	view->FillRoundRect(BRect(28, 67, 86, 70), 1.5, 1.5);

	view->SetHighColor(kBodyFront);
	view->FillRoundRect(BRect(7, 75, 107, 104), 3, 3);
	FillBands(view, BRect(8, 99, 106, 103), kBodyFront, kBodyDark, 3, B_VERTICAL);
	view->SetHighColor(kOutline);
	view->StrokeRoundRect(BRect(7, 75, 107, 104), 3, 3);

	// Output slot with its tray, and the control panel on the right.
	view->SetHighColor(kSlot);
	view->FillRoundRect(BRect(16, 84, 82, 88), 2, 2);
	FillPolygon(
		view, {BPoint(18, 88), BPoint(80, 88), BPoint(84, 95), BPoint(14, 95)}, Rgb(240, 240, 240));
	StrokePolygon(
		view, {BPoint(18, 88), BPoint(80, 88), BPoint(84, 95), BPoint(14, 95)}, kBodyDark);
	view->SetHighColor(kBodyDark);
	view->FillRoundRect(BRect(89, 81, 101, 93), 2, 2);
	view->SetHighColor(0, 204, 0);
	view->FillEllipse(BRect(92, 84, 97, 89));
}

// A small arrow from a margin's edge to the area, pointing at the area.
void
DrawMarginArrow(BView* view, float x, float from, float to)
{
	float tip = to > from ? 1 : -1;
	StrokeLine(view, BPoint(x, from), BPoint(x, to - 2 * tip), kMarker);
	FillPolygon(
		view, {BPoint(x - 2, to - 2 * tip), BPoint(x + 2, to - 2 * tip), BPoint(x, to)}, kMarker);
}

void
DrawSheetWithArea(BView* view, bool portrait, bool standard)
{
	DrawSheet(view, kSheet, kOutline);
	// Margins: four pixels at the sides and the top for the standard area,
	// with the rest at the bottom; the centred area splits the same space
	// evenly above and below.
	float height = 40;
	float top = standard ? kSheet.top + 5 : kSheet.top + (kSheet.Height() - height) / 2;
	BRect area(kSheet.left + 5, top, kSheet.right - 5, top + height);
	view->SetHighColor(kArea);
	view->FillRect(area);
	view->SetHighColor(kAreaEdge);
	view->StrokeRect(area);
	if (!standard) {
		float x = kSheet.right - 9;
		DrawMarginArrow(view, x, kSheet.top + 1, area.top - 1);
		DrawMarginArrow(view, x, kSheet.bottom - 1, area.bottom + 1);
	}
	BPoint centre((area.left + area.right) / 2 + 0.5f, (area.top + area.bottom) / 2 + 0.5f);
	if (portrait)
		DrawCentredText(view, "A", centre, 34, kLetter);
	else
		DrawTurnedText(view, "A", centre, 34, kLetter, 1);
}

void
DrawPrintStyle(BView* view, bool portrait, bool standard)
{
	DrawPrinter(view);
	DrawSheetWithArea(view, portrait, standard);
	// The front lip of the paper slot, in front of the sheet's foot.
	view->SetHighColor(kSlot);
	view->FillRoundRect(BRect(28, 68, 86, 70), 1.5, 1.5);
}

} // namespace


void
DrawPortraitStandard(BView* view)
{
	DrawPrintStyle(view, true, true);
}


void
DrawPortraitCentered(BView* view)
{
	DrawPrintStyle(view, true, false);
}


void
DrawLandscapeStandard(BView* view)
{
	DrawPrintStyle(view, false, true);
}


void
DrawLandscapeCentered(BView* view)
{
	DrawPrintStyle(view, false, false);
}
