// Sliders: the label above, a sunken bar that fills up to the thumb, the
// thumb (a raised block across the bar, or a triangle under it pointing at
// it), hash marks along the bar and the limit labels below. Every part is
// laid out from the top of the slider's bounds by one function, which both
// the drawing and the slider's hit tests use.

#include "LookPainter.h"

#include <math.h>

#include <algorithm>

#include <View.h>

#include "LookColors.h"
#include "LookStrokes.h"

namespace {

using namespace LookColors;
using namespace LookStrokes;

constexpr float kBarThickness = 6;
constexpr float kHashLength = 4;
// Below the label, and above the limit labels.
constexpr float kLabelGap = 2;
constexpr float kLimitsGap = 1;
// Between the two limit labels at the least.
constexpr float kLimitsApart = 8;
// A block stands out of the bar by the same amount above and below; a
// triangle hangs from the bar's middle.
constexpr float kBlockWidth = 13;
constexpr float kBlockHeight = 16;
constexpr float kTriangleWidth = 13;
constexpr float kTriangleBelowBar = 7;

// Where the parts of a slider go, in its coordinates.
struct SliderLayout {
	BRect label;
	BRect bar;
	BRect thumb;
	BRect limits;
	float hashesAboveTop;
	float hashesBelowBottom;
	// The last row the slider needs.
	float bottom;
};

bool
has_text(const char* text)
{
	return text != nullptr && text[0] != '\0';
}

SliderLayout
lay_out(const BView* view, const LookPainter::SliderLook& slider)
{
	const BRect& b = slider.bounds;
	bool block = slider.thumb == LookPainter::Thumb::kBlock;
	float text = text_height(view);
	float thumbWidth = block ? kBlockWidth : kTriangleWidth;
	float half = floorf(thumbWidth / 2);
	float thumbAbove = block ? (kBlockHeight - kBarThickness) / 2 : 0;
	float thumbBelow = block ? thumbAbove : kTriangleBelowBar;

	SliderLayout layout;
	float y = b.top;
	layout.label = BRect(b.left, y, b.right, y + text - 1);
	if (has_text(slider.label))
		y += text + kLabelGap;
	y += std::max(thumbAbove, slider.hashesAbove ? kHashLength : 0.0f);
	layout.bar = BRect(b.left + half, y, b.right - half, y + kBarThickness - 1);
	layout.hashesAboveTop = y - kHashLength;
	y += kBarThickness;
	layout.hashesBelowBottom = y + kHashLength - 1;
	y += std::max(thumbBelow, slider.hashesBelow ? kHashLength : 0.0f);
	float position = std::min(std::max(slider.position, 0.0f), 1.0f);
	float centre = layout.bar.left + roundf(position * layout.bar.Width());
	float thumbTop =
		block ? layout.bar.top - thumbAbove : floorf((layout.bar.top + layout.bar.bottom) / 2);
	layout.thumb = BRect(centre - half, thumbTop, centre + half, layout.bar.bottom + thumbBelow);
	if (has_text(slider.minLabel) || has_text(slider.maxLabel))
		y += kLimitsGap + text;
	layout.limits = BRect(b.left, y - text, b.right, y - 1);
	layout.bottom = y - 1;
	return layout;
}

void
draw_bar(
	BView* view, const LookPainter::SliderLook& slider, const SliderLayout& layout, bool enabled)
{
	BRect bar = layout.bar;
	view->SetHighColor(slider.barColor);
	view->FillRect(bar);
	if (slider.fillColor != nullptr) {
		float centre = (layout.thumb.left + layout.thumb.right) / 2;
		view->SetHighColor(enabled ? *slider.fillColor : kBevelShadow);
		view->FillRect(BRect(bar.left + 1, bar.top + 1, centre, bar.bottom - 1));
	}
	bevel(view, bar, kBevelShadow, kBevelLight);
}

// Etched lines, evenly from one end of the bar to the other.
void
draw_hash_marks(BView* view, const LookPainter::SliderLook& slider, const SliderLayout& layout)
{
	int32 count = slider.hashCount;
	if (count <= 0 || !(slider.hashesAbove || slider.hashesBelow))
		return;
	BRect bar = layout.bar;
	for (int32 i = 0; i < count; i++) {
		float x = bar.left;
		if (count > 1)
			x += roundf(i * bar.Width() / (count - 1));
		if (slider.hashesAbove) {
			line(view, x, layout.hashesAboveTop, x, bar.top - 1, kBevelShadow);
			line(view, x + 1, layout.hashesAboveTop, x + 1, bar.top - 1, kBevelLight);
		}
		if (slider.hashesBelow) {
			line(view, x, bar.bottom + 1, x, layout.hashesBelowBottom, kBevelShadow);
			line(view, x + 1, bar.bottom + 1, x + 1, layout.hashesBelowBottom, kBevelLight);
		}
	}
}

// A triangle with its tip on the bar's middle: light on its left edge,
// shadow on its right one, outlined dark, or in the focus colour.
void
draw_triangle(BView* view, BRect thumb, uint32 state)
{
	bool enabled = (state & LookPainter::kEnabled) != 0;
	float centre = (thumb.left + thumb.right) / 2;
	BPoint tip(centre, thumb.top);
	BPoint left(thumb.left, thumb.bottom);
	BPoint right(thumb.right, thumb.bottom);
	BPoint corners[3] = {tip, right, left};
	view->SetHighColor(enabled ? kButtonFace : kPanel);
	view->FillPolygon(corners, 3);
	view->SetHighColor(kBevelLight);
	view->StrokeLine(tip + BPoint(0, 2), left + BPoint(2, -1));
	view->SetHighColor(kBevelShadow);
	view->StrokeLine(tip + BPoint(0, 2), right + BPoint(-2, -1));
	bool focused = (state & LookPainter::kFocused) != 0 && enabled;
	view->SetHighColor(focused ? kFocus : enabled ? kBevelDark : kBevelShadow);
	view->StrokePolygon(corners, 3);
}

} // namespace


void
LookPainter::DrawSlider(BView* view, const SliderLook& slider, uint32 state)
{
	StateScope scope(view);
	bool enabled = (state & kEnabled) != 0;
	SliderLayout layout = lay_out(view, slider);
	if (has_text(slider.label))
		DrawLabel(view, slider.label, layout.label, B_ALIGN_LEFT, state);
	draw_bar(view, slider, layout, enabled);
	draw_hash_marks(view, slider, layout);
	if (slider.thumb == Thumb::kBlock)
		DrawScrollThumb(view, layout.thumb, B_HORIZONTAL, state);
	else
		draw_triangle(view, layout.thumb, state);
	if (has_text(slider.minLabel))
		DrawLabel(view, slider.minLabel, layout.limits, B_ALIGN_LEFT, state);
	if (has_text(slider.maxLabel))
		DrawLabel(view, slider.maxLabel, layout.limits, B_ALIGN_RIGHT, state);
}


BRect
LookPainter::SliderBar(const BView* view, const SliderLook& slider)
{
	return lay_out(view, slider).bar;
}


BRect
LookPainter::SliderThumb(const BView* view, const SliderLook& slider)
{
	return lay_out(view, slider).thumb;
}


float
LookPainter::SliderHeight(const BView* view, const SliderLook& slider)
{
	return lay_out(view, slider).bottom - slider.bounds.top;
}


float
LookPainter::SliderWidth(const BView* view, const SliderLook& slider)
{
	float limits = 0;
	if (has_text(slider.minLabel) || has_text(slider.maxLabel)) {
		limits = ceilf(view->StringWidth(slider.minLabel != nullptr ? slider.minLabel : ""))
			+ ceilf(view->StringWidth(slider.maxLabel != nullptr ? slider.maxLabel : ""))
			+ kLimitsApart;
	}
	float label = ceilf(view->StringWidth(slider.label != nullptr ? slider.label : ""));
	return std::max(std::max(label, limits), 4 * kBlockWidth);
}
