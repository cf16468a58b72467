#pragma once

// Helpers the drawings share, on top of BView's own calls. Coordinates are
// the view's: a point is a pixel centre, and a filled shape covers the
// pixels its outline passes through.

#include <initializer_list>

#include <GraphicsDefs.h>
#include <InterfaceDefs.h>
#include <Rect.h>

class BView;

inline rgb_color
Rgb(uint8 r, uint8 g, uint8 b, uint8 a = 255)
{
	return make_color(r, g, b, a);
}

rgb_color Mix(rgb_color from, rgb_color to, float share);

void FillPolygon(BView* view, std::initializer_list<BPoint> points, rgb_color colour);
void StrokePolygon(BView* view, std::initializer_list<BPoint> points, rgb_color colour,
	float width = 1, bool closed = true);
void StrokeLine(BView* view, BPoint from, BPoint to, rgb_color colour, float width = 1);

// A shade from one colour to another in count even bands, left to right
// (B_HORIZONTAL) or top to bottom (B_VERTICAL).
void FillBands(
	BView* view, BRect rect, rgb_color from, rgb_color to, int32 count, orientation direction);

// Text in the bold system font at size, its box centred on centre.
void DrawCentredText(BView* view, const char* text, BPoint centre, float size, rgb_color colour);
// The same, turned by quarterTurns quarters of a turn counter-clockwise.
void DrawTurnedText(
	BView* view, const char* text, BPoint centre, float size, rgb_color colour, int32 quarterTurns);

// A white sheet with an outline; fold is the size of its folded top-right
// corner (0: none).
void DrawSheet(BView* view, BRect rect, rgb_color outline, float fold = 0);
