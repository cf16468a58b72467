/*
 * Draws a line of text through the look painter and repaints only when the text or alignment
 * really changes.
 */
#include "StringView.h"

#include "LookColors.h"
#include "LookPainter.h"


BStringView::BStringView(
	BRect frame, const char* name, const char* text, uint32 resizingMode, uint32 flags) :
	BView(frame, name, resizingMode, flags),
	fText(text)
{
	SetViewColor(LookColors::kPanel);
	SetLowColor(LookColors::kPanel);
}


BStringView::~BStringView() = default;


void
BStringView::Draw(BRect)
{
	LookPainter::DrawLabel(this, fText.String(), Bounds(), fAlignment, LookPainter::kEnabled);
}


void
BStringView::AttachedToWindow()
{
	if (Parent() != nullptr) {
		// Copied on attaching, since the parent is not known in the constructor.
		SetViewColor(Parent()->ViewColor());
		SetLowColor(Parent()->ViewColor());
	}
}


void
BStringView::SetText(const char* text)
{
	// Null compares as empty, so clearing an already empty view does not repaint.
	if (fText == (text != nullptr ? text : ""))
		return;
	fText = text;
	Invalidate();
}


void
BStringView::SetAlignment(alignment flag)
{
	if (flag == fAlignment)
		return;
	fAlignment = flag;
	Invalidate();
}


status_t
BStringView::ScriptInput(script_action, const char*, BInputPlan*)
{
	return B_UNSUPPORTED;
}
