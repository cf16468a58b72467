/*
 * Paints push buttons, labels, bevels, borders, focus marks and the parts of scroll bars straight
 * into the view it is given. Nothing is kept between calls: the look follows from the frame, the
 * state bits and the view's current font, so a size measured with one font holds only while that
 * font is set. Each drawing method opens a StateScope before it changes the view's colours or
 * mode. Larger parts fill their face before they draw the bevel on it, and the label comes last
 * but for the focus mark, which needs the baseline point that DrawLabel returns.
 */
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

// Padding between a button's label and its frame.
constexpr float kButtonPadX = 12;
constexpr float kButtonPadY = 3;

} // namespace


void
LookPainter::DrawBevel(BView* view, BRect frame, Bevel kind)
{
	StateScope scope(view);
	if (kind == Bevel::kRaised)
		bevel(view, frame, kBevelLight, kBevelShadow);
	else
		bevel(view, frame, kBevelShadow, kBevelLight);
}


// Matches what DrawBorder paints: two nested bevels, one stroked line, or nothing for other
// styles. DrawBox uses it to keep a label's cleared ground off the right border.
float
LookPainter::BorderSize(border_style border)
{
	switch (border) {
		case B_FANCY_BORDER:
			return 2;
		case B_PLAIN_BORDER:
			return 1;
		default:
			return 0;
	}
}


void
LookPainter::DrawBorder(BView* view, BRect frame, border_style border)
{
	StateScope scope(view);
	if (border == B_PLAIN_BORDER) {
		view->SetHighColor(kBevelShadow);
		view->StrokeRect(frame);
	} else if (border == B_FANCY_BORDER) {
		bevel(view, frame, kBevelShadow, kBevelLight);
		// The inner bevel has the colours the other way round, which makes the pair read as a
		// groove rather than a step.
		bevel(view, frame.InsetByCopy(1, 1), kBevelLight, kBevelShadow);
	}
}


// Neither result pointer may be null. A label 45.3 wide with an ascent of 11.2 and a descent of
// 2.9 gives 46 + 24 = 70 by 15 + 6 = 21; the height is rounded up after the sum.
void
LookPainter::ButtonSize(const BView* view, const char* label, float* width, float* height)
{
	font_height metrics;
	view->GetFontHeight(&metrics);
	*width = ceilf(view->StringWidth(label != nullptr ? label : "")) + 2 * kButtonPadX;
	*height = ceilf(metrics.ascent + metrics.descent) + 2 * kButtonPadY;
}


// A dark frame (two pixels for the default button), the bevel, the face,
// then the label; pressing sinks the bevel and shifts the label by a pixel.
void
LookPainter::DrawButton(BView* view, BRect frame, const char* label, uint32 state)
{
	StateScope scope(view);
	bool enabled = (state & kEnabled) != 0;
	bool pressed = (state & kPressed) != 0 && enabled;
	BRect r = frame;
	rgb_color edge = enabled ? kBevelDark : kBevelShadow;
	if ((state & kDefault) != 0) {
		// The default button's second ring is taken from the face, not added outside: with a frame
		// from 0 to 80 the face runs from 2 to 78 instead of 1 to 79.
		soft_frame(view, r, enabled ? kFrame : kBevelShadow);
		r.InsetBy(1, 1);
		view->SetHighColor(enabled ? kFrame : kBevelShadow);
		view->StrokeRect(r);
	} else
		soft_frame(view, r, edge);
	r.InsetBy(1, 1);
	view->SetHighColor(pressed ? kPressedFace : kButtonFace);
	view->FillRect(r);
	// The second colour is the resting face, not kBevelLight, so the pressed bevel is softer than
	// the sunken one of DrawBevel.
	if (pressed)
		bevel(view, r, kBevelShadow, kButtonFace);
	else
		bevel(view, r, kBevelLight, kBevelShadow);
	// Only this copy is shifted when pressed; the face and bevel stay put. The focus mark follows,
	// since it starts from the point DrawLabel returns.
	BRect text = r;
	if (pressed)
		text.OffsetBy(1, 1);
	view->SetLowColor(pressed ? kPressedFace : kButtonFace);
	BPoint start = DrawLabel(view, label, text, B_ALIGN_CENTER, state);
	if ((state & kFocused) != 0 && enabled)
		DrawFocusMark(view, start, view->StringWidth(label != nullptr ? label : ""));
}


// Returns where the baseline starts. The frame only places the text and does not clip it: a text
// wider than the frame runs out at the right, at the left, or on both sides when centred.
BPoint
LookPainter::DrawLabel(BView* view, const char* text, BRect frame, alignment align, uint32 state)
{
	if (text == nullptr)
		text = "";
	StateScope scope(view);
	font_height metrics;
	view->GetFontHeight(&metrics);
	float width = view->StringWidth(text);
	float x = frame.left;
	// The right column belongs to the frame, hence the 1 added: from 0 to 79 a text 45.3 wide is
	// centred at (80 - 45.3) / 2, rounded down to 17.
	if (align == B_ALIGN_CENTER)
		x = floorf((frame.left + frame.right + 1 - width) / 2);
	else if (align == B_ALIGN_RIGHT)
		x = frame.right + 1 - width;
	float textHeight = metrics.ascent + metrics.descent;
	// Centres ascent and descent together, then steps down to the baseline: rows 0 to 20 with 11.2
	// and 2.9 give 3.45 + 11.2, rounded down to 14.
	float y = floorf((frame.top + frame.bottom + 1 - textHeight) / 2 + metrics.ascent);
	view->SetHighColor((state & kEnabled) != 0 ? kText : kDisabledText);
	// Leaves the face showing between the letters.
	view->SetDrawingMode(B_OP_OVER);
	view->DrawString(text, BPoint(x, y));
	return BPoint(x, y);
}


void
LookPainter::DrawFocusMark(BView* view, BPoint baseline, float width)
{
	// Put this way round, the test also turns away a NaN. A width of 0 would give a line ending
	// one pixel left of its start.
	if (!(width > 0))
		return;
	StateScope scope(view);
	float y = baseline.y + 2;
	line(view, baseline.x, y, baseline.x + ceilf(width) - 1, y, kFocus);
}


void
LookPainter::DrawScrollTrough(BView* view, BRect frame)
{
	StateScope scope(view);
	view->SetHighColor(kTrough);
	view->FillRect(frame);
	// The second colour is the trough's own, so only the shadow half of the bevel shows.
	bevel(view, frame, kBevelShadow, kTrough);
}


// A raised plate with three grip lines across its middle, outlined in the
// focus colour while it has the keyboard.
void
LookPainter::DrawScrollThumb(BView* view, BRect frame, orientation posture, uint32 state)
{
	StateScope scope(view);
	bool enabled = (state & kEnabled) != 0;
	view->SetHighColor(enabled ? kPanel : kTrough);
	view->FillRect(frame.InsetByCopy(1, 1));
	view->SetHighColor((state & kFocused) != 0 && enabled ? kFocus : kBevelDark);
	view->StrokeRect(frame);
	bevel(view, frame.InsetByCopy(1, 1), kBevelLight, kBevelShadow);
	if (!enabled)
		return;
	float cx = floorf((frame.left + frame.right) / 2);
	float cy = floorf((frame.top + frame.bottom) / 2);
	// Grips lie at -3, 0 and 3 from the middle. The size test gives the same answer on each pass,
	// so a thumb under 12 long gets none of them rather than a few.
	for (int i = -1; i <= 1; i++) {
		float d = 3.0f * i;
		if (posture == B_VERTICAL) {
			if (frame.Height() < 12)
				break;
			line(view, frame.left + 3, cy + d, frame.right - 4, cy + d, kBevelShadow);
			// The light line sits one pixel down and right of the shadow, which makes the grip
			// look cut in: across 0 to 14 the shadow runs from 3 to 10, the light from 4 to 11.
			line(view, frame.left + 4, cy + d + 1, frame.right - 3, cy + d + 1, kBevelLight);
		} else {
			if (frame.Width() < 12)
				break;
			line(view, cx + d, frame.top + 3, cx + d, frame.bottom - 4, kBevelShadow);
			line(view, cx + d + 1, frame.top + 4, cx + d + 1, frame.bottom - 3, kBevelLight);
		}
	}
}


// A small button with a solid triangle pointing the arrow's way.
void
LookPainter::DrawScrollArrow(BView* view, BRect frame, Arrow arrow, uint32 state)
{
	StateScope scope(view);
	bool enabled = (state & kEnabled) != 0;
	bool pressed = (state & kPressed) != 0 && enabled;
	view->SetHighColor(pressed ? kPressedFace : kPanel);
	view->FillRect(frame.InsetByCopy(1, 1));
	view->SetHighColor(kBevelDark);
	view->StrokeRect(frame);
	BRect inner = frame.InsetByCopy(1, 1);
	if (pressed)
		bevel(view, inner, kBevelShadow, kPanel);
	else
		bevel(view, inner, kBevelLight, kBevelShadow);
	float cx = (frame.left + frame.right + 1) / 2;
	float cy = (frame.top + frame.bottom + 1) / 2;
	// In a frame from 0 to 14, cx and cy are 7.5 and s is 3.5. The up arrow then has its base from
	// 3.5 to 10.5 at y 9.25 and its tip at (7, 4.75). The other cases are the same triangle
	// turned, two base corners first and then the tip.
	float s = floorf(std::min(frame.Width(), frame.Height()) / 4) + 0.5f;
	BPoint points[3];
	switch (arrow) {
		case Arrow::kUp:
			points[0] = BPoint(cx - s - 0.5f, cy + s / 2);
			points[1] = BPoint(cx + s - 0.5f, cy + s / 2);
			points[2] = BPoint(cx - 0.5f, cy - s / 2 - 1);
			break;
		case Arrow::kDown:
			points[0] = BPoint(cx - s - 0.5f, cy - s / 2 - 1);
			points[1] = BPoint(cx + s - 0.5f, cy - s / 2 - 1);
			points[2] = BPoint(cx - 0.5f, cy + s / 2);
			break;
		case Arrow::kLeft:
			points[0] = BPoint(cx + s / 2, cy - s - 0.5f);
			points[1] = BPoint(cx + s / 2, cy + s - 0.5f);
			points[2] = BPoint(cx - s / 2 - 1, cy - 0.5f);
			break;
		case Arrow::kRight:
			points[0] = BPoint(cx - s / 2 - 1, cy - s - 0.5f);
			points[1] = BPoint(cx - s / 2 - 1, cy + s - 0.5f);
			points[2] = BPoint(cx + s / 2, cy - 0.5f);
			break;
	}
	// Moves the triangle with the press, as DrawButton does its label.
	if (pressed) {
		for (BPoint& p : points)
			p += BPoint(1, 1);
	}
	view->SetHighColor(enabled ? kText : kDisabledText);
	view->FillPolygon(points, 3);
}
