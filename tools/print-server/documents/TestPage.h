#pragma once

// The built-in printer test page: text in the three system fonts at several
// sizes, hairlines and thick lines, colour bars and ramps, filled and
// stroked shapes, Bezier outlines, a photograph, registration marks and the
// page number. Between them they use every drawing call a picture records,
// so one page exercises the whole print path.

#include <Rect.h>
#include <SupportDefs.h>

class BView;

// Draws the page into view in printable's coordinates (points; printable is
// usually (0, 0, width, height)). The layout is scaled to fit, so any paper
// size gets the whole page.
void DrawTestPage(BView* view, BRect printable, int32 pageNumber);
