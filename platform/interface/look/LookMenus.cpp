// The look of menu fields, open menus and list rows, built like the scroll
// bar's parts: a dark outline, a bevel and a face, in the palette of
// LookColors.h.

#include "LookPainter.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <Region.h>
#include <View.h>

#include "LookColors.h"
#include "LookStrokes.h"

namespace {

using namespace LookColors;
using namespace LookStrokes;

// Room left of a menu item's label for its mark, and right of it.
constexpr float kMarkRoom = 20;
constexpr float kItemPadRight = 12;
// Counted twice in MenuItemSize, once above the text and once below.
constexpr float kItemPadY = 3;
// A menu field's label starts this far into its box; the arrow has this
// much room at the box's right.
constexpr float kBoxTextInset = 6;
constexpr float kArrowRoom = 18;
constexpr float kBoxPadY = 4;
constexpr float kRowPadY = 2;
constexpr float kRowTextInset = 4;
constexpr float kSeparatorHeight = 8;

// A check mark of two strokes, 9 by 7 pixels from leftTop.
void
draw_mark(BView* view, BPoint leftTop, rgb_color color)
{
	// The colour stays set on return and the pen is left at 1, whatever it was before, so call
	// this between a push and a pop, as DrawMenuItem does.
	view->SetHighColor(color);
	view->SetPenSize(2);
	view->StrokeLine(leftTop + BPoint(0.5f, 3.5f), leftTop + BPoint(3.5f, 6.5f));
	view->StrokeLine(leftTop + BPoint(3.5f, 6.5f), leftTop + BPoint(8.5f, 0.5f));
	view->SetPenSize(1);
}

// The text clipped to frame, with the trigger byte underlined; where the
// text starts.
BPoint
draw_clipped_label(BView* view, const char* text, BRect frame, int32 trigger, uint32 state)
{
	// The clipping gets a state of its own so that the pop ends it. A text too long for frame is
	// cut at its edge instead of running into the arrow or the padding.
	view->PushState();
	BRegion clip(frame);
	view->ConstrainClippingRegion(&clip);
	BPoint start = LookPainter::DrawLabel(view, text, frame, B_ALIGN_LEFT, state);
	// The trigger is a byte offset, not a character index. Callers without one pass -1, and an
	// offset at or past the end draws no line.
	if (text != nullptr && trigger >= 0 && trigger < (int32)strlen(text)) {
		// Takes in the UTF-8 continuation bytes, which have 10 as their top bits, so that the
		// whole character is underlined: for 0xc3 0xa9 the length becomes 2. The terminating null
		// fails the test and ends the loop.
		int32 length = 1;
		while (((uint8)text[trigger + length] & 0xc0) == 0x80)
			length++;
		float x = start.x + view->StringWidth(text, trigger);
		float width = view->StringWidth(text + trigger, length);
		view->SetHighColor((state & LookPainter::kEnabled) != 0 ? kText : kDisabledText);
		// Both end pixels belong to the line, hence the 1 taken off: a character 6.4 wide is
		// underlined from x to x + 6, seven pixels.
		view->StrokeLine(BPoint(x, start.y + 2), BPoint(x + ceilf(width) - 1, start.y + 2));
	}
	view->PopState();
	return start;
}

} // namespace


float
LookPainter::MenuFieldBoxHeight(const BView* view)
{
	// Taken as the Height() of a BRect, which is one less than its rows, a text height of 15 gives
	// 24, or 25 rows: the text, four rows on each side of it and two of outline.
	return text_height(view) + 2 * kBoxPadY + 1;
}


float
LookPainter::MenuFieldBoxWidth(const BView* view, const char* label)
{
	return ceilf(view->StringWidth(label != nullptr ? label : "")) + kBoxTextInset + kArrowRoom;
}


void
LookPainter::DrawMenuFieldBox(BView* view, BRect frame, const char* label, uint32 state)
{
	view->PushState();
	bool enabled = (state & kEnabled) != 0;
	// A disabled field is drawn raised even if kPressed is set.
	bool pressed = (state & kPressed) != 0 && enabled;
	view->SetHighColor(enabled ? kBevelDark : kBevelShadow);
	view->StrokeRect(frame);
	BRect face = frame.InsetByCopy(1, 1);
	view->SetHighColor(pressed ? kPressedFace : kButtonFace);
	// The fill covers the edge of the face too, so the bevel has to follow it.
	view->FillRect(face);
	DrawBevel(view, face, pressed ? Bevel::kSunken : Bevel::kRaised);

	// The arrow is centred in its room: with face.right at 99, cx is 90, the upper corners lie at
	// 86 and 95 and the tip at 90.5.
	float cx = floorf(face.right - kArrowRoom / 2);
	float cy = floorf((face.top + face.bottom) / 2);
	BPoint arrow[3] = {BPoint(cx - 4, cy - 2), BPoint(cx + 5, cy - 2), BPoint(cx + 0.5f, cy + 3)};
	view->SetHighColor(enabled ? kText : kDisabledText);
	view->FillPolygon(arrow, 3);

	BRect text(face.left + kBoxTextInset, face.top, face.right - kArrowRoom, face.bottom);
	view->SetLowColor(pressed ? kPressedFace : kButtonFace);
	BPoint start = draw_clipped_label(view, label, text, -1, state);
	if ((state & kFocused) != 0 && enabled && label != nullptr) {
		// The label's clipping has ended by now, so the width is limited here: with start.x at 7
		// and text.right at 75 the mark is at most 69 wide.
		DrawFocusMark(view, start, std::min(view->StringWidth(label), text.right + 1 - start.x));
	}
	view->PopState();
}


float
LookPainter::MenuFrameSize()
{
	// One pixel of outline and one of bevel, as DrawMenuFrame draws them; change the two together.
	return 2;
}


void
LookPainter::DrawMenuFrame(BView* view, BRect frame)
{
	view->PushState();
	view->SetHighColor(kBevelDark);
	view->StrokeRect(frame);
	// Only the edge is painted. Items and separators fill their own frames.
	DrawBevel(view, frame.InsetByCopy(1, 1), Bevel::kRaised);
	view->PopState();
}


// Both results are written without a test, so neither pointer may be null. A label 40.3 wide and a
// text height of 15 give 73 by 21.
void
LookPainter::MenuItemSize(const BView* view, const char* label, float* width, float* height)
{
	*width = kMarkRoom + ceilf(view->StringWidth(label != nullptr ? label : "")) + kItemPadRight;
	*height = text_height(view) + 2 * kItemPadY;
}


void
LookPainter::DrawMenuItem(BView* view, BRect frame, const char* label, int32 trigger, uint32 state)
{
	view->PushState();
	// A disabled item is not highlighted, though its mark is still drawn, in the disabled colour.
	bool selected = (state & kSelected) != 0 && (state & kEnabled) != 0;
	rgb_color face = selected ? kSelection : kButtonFace;
	view->SetHighColor(face);
	view->FillRect(frame);
	view->SetLowColor(face);
	if ((state & kMarked) != 0) {
		// The mark is 7 high, so it starts 3 above the middle row: a frame from 0 to 20 puts it at
		// 7 to 13.
		float top = floorf((frame.top + frame.bottom) / 2) - 3;
		draw_mark(
			view, BPoint(frame.left + 6, top), (state & kEnabled) != 0 ? kText : kDisabledText);
	}
	draw_clipped_label(view, label,
		BRect(frame.left + kMarkRoom, frame.top, frame.right - 4, frame.bottom), trigger, state);
	view->PopState();
}


float
LookPainter::MenuSeparatorHeight()
{
	return kSeparatorHeight;
}


void
LookPainter::DrawMenuSeparator(BView* view, BRect frame)
{
	view->PushState();
	view->SetHighColor(kButtonFace);
	view->FillRect(frame);
	// The two lines straddle the middle: in rows 0 to 7 the shadow falls on 3 and the light on 4,
	// with three rows clear on either side.
	float y = floorf((frame.top + frame.bottom) / 2);
	view->SetHighColor(kBevelShadow);
	view->StrokeLine(BPoint(frame.left + 4, y), BPoint(frame.right - 4, y));
	view->SetHighColor(kBevelLight);
	view->StrokeLine(BPoint(frame.left + 4, y + 1), BPoint(frame.right - 4, y + 1));
	view->PopState();
}


// The pointers must not be null here either. The side insets are the ones DrawListRow takes off
// its frame.
void
LookPainter::ListRowSize(const BView* view, const char* text, float* width, float* height)
{
	*width = ceilf(view->StringWidth(text != nullptr ? text : "")) + 2 * kRowTextInset;
	*height = text_height(view) + 2 * kRowPadY;
}


void
LookPainter::DrawListRow(BView* view, BRect frame, const char* text, uint32 state)
{
	view->PushState();
	// Unlike a menu item, a disabled row still shows its selection; only its text changes colour.
	rgb_color face = (state & kSelected) != 0 ? kSelection : kDocument;
	view->SetHighColor(face);
	view->FillRect(frame);
	view->SetLowColor(face);
	BRect room(frame.left + kRowTextInset, frame.top, frame.right - kRowTextInset, frame.bottom);
	draw_clipped_label(view, text, room, -1, state);
	view->PopState();
}


void
LookPainter::DrawListFocus(BView* view, BRect frame)
{
	view->PushState();
	view->SetHighColor(kFocus);
	// Rows fill their whole frame, so an outline that shares pixels with them has to be drawn
	// after them.
	view->StrokeRect(frame);
	view->PopState();
}
