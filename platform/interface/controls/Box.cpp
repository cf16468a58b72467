/*
 * Draws the border and label over the whole bounds through LookPainter, and invalidates the view
 * when the border, label or size changes.
 */
#include "Box.h"

#include "LookColors.h"
#include "LookPainter.h"


BBox::BBox(BRect frame, const char* name, uint32 resizingMode, uint32 flags, border_style border) :
	BView(frame, name, resizingMode, flags),
	fBorder(border)
{
	SetViewColor(LookColors::kPanel);
	SetLowColor(LookColors::kPanel);
}


BBox::~BBox() = default;


void
BBox::Draw(BRect)
{
	LookPainter::DrawBox(this, Bounds(), fBorder, Label());
}


void
BBox::FrameResized(float, float)
{
	Invalidate();
}


void
BBox::SetBorder(border_style border)
{
	// Setting the same border again costs no redraw.
	if (border == fBorder)
		return;
	fBorder = border;
	Invalidate();
}


void
BBox::SetLabel(const char* label)
{
	// Null compares as the empty string, so clearing an absent label returns early.
	if (fLabel == (label != nullptr ? label : ""))
		return;
	fLabel = label;
	Invalidate();
}
