// What groups controls: boxes with their labels, and the tabs and frame of
// tab views.

#include "LookPainter.h"

#include <math.h>

#include <algorithm>

#include <Font.h>
#include <View.h>

#include "LookColors.h"
#include "LookStrokes.h"

namespace {

using namespace LookColors;
using namespace LookStrokes;

// Where a box's label starts, and the gap kept clear on each side of it.
constexpr float kBoxLabelInset = 10;
constexpr float kBoxLabelGap = 3;
// Room between a tab's label and its sides, and above and below it.
constexpr float kTabPadX = 12;
constexpr float kTabPadY = 4;
// How much lower than the tab in front the others stand.
constexpr float kTabStep = 2;

} // namespace


// The border's top runs through the middle of the label, which is cleared
// to the box's own colour.
void
LookPainter::DrawBox(BView* view, BRect frame, border_style border, const char* label)
{
	StateScope scope(view);
	view->SetFont(be_bold_font);
	bool labelled = label != nullptr && label[0] != '\0';
	float textHeight = text_height(view);
	BRect edge = frame;
	if (labelled)
		edge.top += floorf(textHeight / 2);
	DrawBorder(view, edge, border);
	if (!labelled)
		return;
	float left = frame.left + kBoxLabelInset;
	BRect text(
		left, frame.top, left + ceilf(view->StringWidth(label)) - 1, frame.top + textHeight - 1);
	view->SetHighColor(view->ViewColor());
	view->FillRect(BRect(text.left - kBoxLabelGap, text.top,
		std::min(text.right + kBoxLabelGap, frame.right - BorderSize(border)), text.bottom));
	view->SetLowColor(view->ViewColor());
	DrawLabel(view, label, text, B_ALIGN_LEFT, kEnabled);
}


float
LookPainter::TabHeight(const BView* view)
{
	return text_height(view) + 2 * kTabPadY + kTabStep;
}


float
LookPainter::TabWidth(const BView* view, const char* label)
{
	return ceilf(view->StringWidth(label != nullptr ? label : "")) + 2 * kTabPadX;
}


// Light left and top, shadow and dark right, rounded by its missing
// corner pixels; a tab behind the one in front stands lower and is closed
// below by the frame's top line.
void
LookPainter::DrawTab(BView* view, BRect frame, const char* label, uint32 state)
{
	StateScope scope(view);
	bool front = (state & kOn) != 0;
	BRect r = frame;
	if (!front)
		r.top += kTabStep;
	view->SetHighColor(kPanel);
	view->FillRect(BRect(r.left + 1, r.top + 1, r.right - 1, r.bottom));
	line(view, r.left, r.bottom, r.left, r.top + 1, kBevelLight);
	line(view, r.left + 1, r.top, r.right - 1, r.top, kBevelLight);
	line(view, r.right, r.top + 1, r.right, r.bottom, kBevelDark);
	line(view, r.right - 1, r.top + 1, r.right - 1, r.bottom, kBevelShadow);
	view->SetLowColor(kPanel);
	BRect text(r.left + 1, r.top + 1, r.right - 2, r.bottom);
	BPoint start = DrawLabel(view, label, text, B_ALIGN_CENTER, state);
	if ((state & kFocused) != 0 && (state & kEnabled) != 0)
		DrawFocusMark(view, start, view->StringWidth(label != nullptr ? label : ""));
}


// A raised frame of one pixel, open under the tab in front.
void
LookPainter::DrawTabFrame(BView* view, BRect frame, BRect front)
{
	StateScope scope(view);
	line(view, frame.left, frame.bottom, frame.left, frame.top, kBevelLight);
	line(view, frame.left + 1, frame.top, frame.right, frame.top, kBevelLight);
	line(view, frame.right, frame.top + 1, frame.right, frame.bottom, kBevelDark);
	line(view, frame.left + 1, frame.bottom, frame.right - 1, frame.bottom, kBevelDark);
	if (front.IsValid())
		line(view, front.left + 1, frame.top, front.right - 2, frame.top, kPanel);
}
