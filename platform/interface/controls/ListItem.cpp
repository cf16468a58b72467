/*
 * Gives a row default measurements: the height that LookPainter::ListRowSize reports and the
 * owner's width, discarding the measured width.
 */
#include "ListItem.h"

#include <View.h>

#include "LookPainter.h"


BListItem::BListItem(uint32 outlineLevel, bool expanded) :
	fOutlineLevel(outlineLevel),
	fExpanded(expanded)
{
}


BListItem::~BListItem() = default;


void
BListItem::Update(BView* owner, const BFont*)
{
	float width;
	LookPainter::ListRowSize(owner, nullptr, &width, &fHeight);
	fWidth = owner->Bounds().Width();
}
