// The driver image's icons: a printer with a printed sheet standing out of
// it, on a transparent ground, outlined so that it reads on any desktop.

#include "Drawings.h"

#include <View.h>

#include "Sketch.h"

namespace {

const rgb_color kOutline = Rgb(38, 38, 38);
const rgb_color kBodyTop = Rgb(235, 235, 235);
const rgb_color kBodyFront = Rgb(191, 191, 191);
const rgb_color kInks[] = { Rgb(0, 204, 255), Rgb(255, 0, 204), Rgb(255, 204, 0) };

// The icon drawn on a grid of size pixels: every coordinate is in 32ths.
void
DrawPrinterIcon(BView* view, float size)
{
	float u = size / 32;
	auto at = [u](float x, float y) { return BPoint(x * u, y * u); };
	auto box = [u](float l, float t, float r, float b) {
		return BRect(l * u, t * u, r * u, b * u);
	};

	// The sheet, with three lines of colour printed on it.
	BRect sheet = box(8, 1, 23, 17);
	view->SetHighColor(255, 255, 255);
	view->FillRect(sheet);
	view->SetHighColor(kOutline);
	view->StrokeRect(sheet);
	for (int i = 0; i < 3; i++) {
		float y = 4 + i * 3.5f;
		StrokeLine(view, at(11, y), at(i == 2 ? 17 : 20, y), kInks[i], size >= 32 ? 2 : 1);
	}

	// Top face, front face, output slot and light.
	FillPolygon(view, { at(6, 14), at(25, 14), at(30, 19), at(1, 19) }, kBodyTop);
	StrokePolygon(view, { at(6, 14), at(25, 14), at(30, 19), at(1, 19) }, kOutline);
	StrokeLine(view, at(8, 16), at(23, 16), kOutline, size >= 32 ? 2 : 1);
	view->SetHighColor(kBodyFront);
	view->FillRect(box(1, 19, 30, 28));
	view->SetHighColor(kOutline);
	view->StrokeRect(box(1, 19, 30, 28));
	view->FillRect(box(5, 22, 21, 24));
	view->SetHighColor(0, 204, 0);
	view->FillRect(box(25, 22, 27, 24));
}

}	// namespace


void
DrawLargeIcon(BView* view)
{
	DrawPrinterIcon(view, 32);
}


void
DrawMiniIcon(BView* view)
{
	DrawPrinterIcon(view, 16);
}
