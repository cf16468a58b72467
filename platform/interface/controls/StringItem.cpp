/*
 * Hands the row's text and its enabled and selected state to the look painter, which both draws
 * the row and measures it.
 */
#include "StringItem.h"

#include <View.h>

#include "LookPainter.h"

BStringItem::BStringItem(const char* text, uint32 outlineLevel, bool expanded) :
	BListItem(outlineLevel, expanded),
	fText(text)
{
}


BStringItem::~BStringItem() = default;


void
BStringItem::SetText(const char* text)
{
	fText = text;
}


void
BStringItem::DrawItem(BView* owner, BRect frame, bool)
{
	uint32 state = 0;
	if (IsEnabled())
		state |= LookPainter::kEnabled;
	if (IsSelected())
		state |= LookPainter::kSelected;
	LookPainter::DrawListRow(owner, frame, fText.String(), state);
}


// Measures through the owner view, not the font passed in, and stores the result as the row's
// size.
void
BStringItem::Update(BView* owner, const BFont*)
{
	float width;
	float height;
	LookPainter::ListRowSize(owner, fText.String(), &width, &height);
	SetWidth(width);
	SetHeight(height);
}
