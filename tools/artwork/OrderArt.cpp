// The page order pictures: stacks of sheets fanned out up and to the right,
// the number of each sheet in its top-right corner, which stays in sight on
// the sheets behind. Collated copies make two stacks of 1, 2, 3; uncollated
// ones three stacks of one page each. In reverse order the front sheet is
// the last page.

#include "Drawings.h"

#include <stdio.h>

#include <View.h>

#include "Sketch.h"

namespace {

const rgb_color kOutline = Rgb(64, 64, 64);
const rgb_color kNumber = Rgb(0, 0, 0);
const rgb_color kText = Rgb(172, 172, 172);

const float kSheetWidth = 21;
const float kSheetHeight = 31;
// Each sheet lies up to the right of the one in front of it: this far up,
// and far enough across for its number to show.
const float kStepY = 4;

void
DrawNumberedSheet(BView* view, BPoint leftTop, int32 number, bool front)
{
	BRect sheet(leftTop.x, leftTop.y, leftTop.x + kSheetWidth - 1, leftTop.y + kSheetHeight - 1);
	DrawSheet(view, sheet, kOutline);
	char text[4];
	snprintf(text, sizeof(text), "%d", (int)number);
	DrawCentredText(view, text, BPoint(sheet.right - 4, sheet.top + 7), 10, kNumber);
	if (!front)
		return;
	// Lines of text on the page in front.
	for (float y = sheet.top + 14; y <= sheet.bottom - 3; y += 4) {
		float right = y + 4 > sheet.bottom - 3 ? sheet.left + 10 : sheet.right - 4;
		StrokeLine(view, BPoint(sheet.left + 3, y), BPoint(right, y), kText);
	}
}

// A stack of pages, front page first in the list; the front sheet's
// top-left corner at front.
void
DrawStack(BView* view, BPoint front, float stepX, std::initializer_list<int32> pages)
{
	int32 count = (int32)pages.size();
	for (int32 i = count - 1; i >= 0; i--) {
		BPoint corner(front.x + stepX * i, front.y - kStepY * i);
		DrawNumberedSheet(view, corner, pages.begin()[i], i == 0);
	}
}

// Two stacks of three sheets, centred in the part of the picture the
// dialogs always show (about 96 x 50 pixels).
void
DrawCollated(BView* view, bool reverse)
{
	float top = 14;
	for (float left : {6.0f, 52.0f}) {
		if (reverse)
			DrawStack(view, BPoint(left, top), 9, {3, 2, 1});
		else
			DrawStack(view, BPoint(left, top), 9, {1, 2, 3});
	}
}

void
DrawUncollated(BView* view, bool reverse)
{
	float top = 13;
	float left = 2;
	for (int32 i = 0; i < 3; i++) {
		int32 page = reverse ? 3 - i : i + 1;
		DrawStack(view, BPoint(left + i * 33, top), 8, {page, page});
	}
}

} // namespace


void
DrawCollateNormal(BView* view)
{
	DrawCollated(view, false);
}


void
DrawCollateReverse(BView* view)
{
	DrawCollated(view, true);
}


void
DrawNoCollateNormal(BView* view)
{
	DrawUncollated(view, false);
}


void
DrawNoCollateReverse(BView* view)
{
	DrawUncollated(view, true);
}
