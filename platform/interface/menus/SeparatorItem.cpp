/*
 * Disables the item on construction, then ignores requests to enable or mark it.
 */
#include "SeparatorItem.h"


BSeparatorItem::BSeparatorItem() :
	BMenuItem("", nullptr)
{
	// The override below does nothing, so the base method is named.
	BMenuItem::SetEnabled(false);
}


BSeparatorItem::~BSeparatorItem() = default;


void
BSeparatorItem::SetEnabled(bool)
{
}


void
BSeparatorItem::SetMarked(bool)
{
}
