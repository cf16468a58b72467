// The marks of check boxes and radio buttons: a sunken white square with a
// tick, a sunken white disc with a dot, each followed by the label.

#include "LookPainter.h"

#include <math.h>

#include <algorithm>

#include <View.h>

#include "LookColors.h"
#include "LookStrokes.h"

namespace {

using namespace LookColors;
using namespace LookStrokes;

// The mark and the gap after it, in proportion to the text beside them.
struct ChoiceMetrics {
	float text;
	float mark;
	float gap;
};

ChoiceMetrics
choice_metrics(const BView* view)
{
	float text = text_height(view);
	float mark = text;
	return {text, mark, roundf(mark * 0.4f)};
}

// The mark's square at the left of frame, vertically centred.
BRect
mark_frame(const ChoiceMetrics& m, BRect frame)
{
	float top = floorf((frame.top + frame.bottom + 1 - m.mark) / 2);
	return BRect(frame.left, top, frame.left + m.mark - 1, top + m.mark - 1);
}

rgb_color
face_color(uint32 state)
{
	if ((state & LookPainter::kEnabled) == 0)
		return kPanel;
	return (state & LookPainter::kPressed) != 0 ? kPressedFace : kDocument;
}

rgb_color
ink_color(uint32 state)
{
	return (state & LookPainter::kEnabled) != 0 ? kText : kDisabledText;
}

// The label after the mark, with the focus mark under it.
void
choice_label(BView* view, const ChoiceMetrics& m, BRect frame, const char* label, uint32 state)
{
	BRect text(frame.left + m.mark + m.gap, frame.top, frame.right, frame.bottom);
	BPoint start = LookPainter::DrawLabel(view, label, text, B_ALIGN_LEFT, state);
	if ((state & LookPainter::kFocused) != 0 && (state & LookPainter::kEnabled) != 0)
		LookPainter::DrawFocusMark(view, start, view->StringWidth(label != nullptr ? label : ""));
}

} // namespace


void
LookPainter::ChoiceSize(const BView* view, const char* label, float* width, float* height)
{
	ChoiceMetrics m = choice_metrics(view);
	if (width != nullptr)
		*width = m.mark + m.gap + ceilf(view->StringWidth(label != nullptr ? label : "")) - 1;
	if (height != nullptr)
		*height = std::max(m.text, m.mark) - 1;
}


// Two pixels of sunken bevel round the face; the tick is two strokes.
void
LookPainter::DrawCheckBox(BView* view, BRect frame, const char* label, uint32 state)
{
	StateScope scope(view);
	ChoiceMetrics m = choice_metrics(view);
	BRect r = mark_frame(m, frame);
	bevel(view, r, kBevelShadow, kBevelLight);
	bevel(view, r.InsetByCopy(1, 1), kBevelDark, kPanel);
	BRect face = r.InsetByCopy(2, 2);
	view->SetHighColor(face_color(state));
	view->FillRect(face);
	if ((state & kOn) != 0) {
		BRect t = face.InsetByCopy(1, 1);
		float middle = floorf((t.top + t.bottom) / 2) + 1;
		float knee = t.left + floorf(t.Width() / 3);
		view->SetHighColor(ink_color(state));
		view->SetPenSize(2);
		view->StrokeLine(BPoint(t.left, middle), BPoint(knee, t.bottom));
		view->StrokeLine(BPoint(knee, t.bottom), BPoint(t.right, t.top));
	}
	choice_label(view, m, frame, label, state);
}


// Rings drawn as arcs, two pixels of sunken bevel as the square has.
void
LookPainter::DrawRadioButton(BView* view, BRect frame, const char* label, uint32 state)
{
	StateScope scope(view);
	ChoiceMetrics m = choice_metrics(view);
	BRect r = mark_frame(m, frame);
	BPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
	float radius = m.mark / 2;
	view->SetHighColor(face_color(state));
	view->FillEllipse(centre, radius, radius);
	view->SetHighColor(kBevelShadow);
	view->StrokeArc(centre, radius - 0.5f, radius - 0.5f, 45, 180);
	view->SetHighColor(kBevelLight);
	view->StrokeArc(centre, radius - 0.5f, radius - 0.5f, 225, 180);
	view->SetHighColor(kBevelDark);
	view->StrokeArc(centre, radius - 1.5f, radius - 1.5f, 45, 180);
	view->SetHighColor(kPanel);
	view->StrokeArc(centre, radius - 1.5f, radius - 1.5f, 225, 180);
	if ((state & kOn) != 0) {
		float dot = floorf(m.mark / 4) + 0.5f;
		view->SetHighColor(ink_color(state));
		view->FillEllipse(centre, dot, dot);
	}
	choice_label(view, m, frame, label, state);
}
