/*
 * Fills the list with heap-allocated items and deletes them again on destruction. The indexed
 * accessors go through Item() and test its result for null, so a bad index needs no range check of
 * its own.
 */
#include "InkLevelGroup.h"

// Both images share this layout: the list and nothing else.
static_assert(sizeof(InkLevelGroup) == sizeof(BList), "InkLevelGroup layout changed");

InkLevelGroup::InkLevelGroup(int32 count) :
	BList(count)
{
	for (int32 i = 0; i < count; i++) {
		InkLevelItem* item = new InkLevelItem(B_TRANSPARENT_32_BIT, 0);
		if (!AddItem(item)) {
			// The list did not take the item, so it is freed here; CountInks() then reports fewer
			// than count.
			delete item;
			break;
		}
	}
}

InkLevelGroup::~InkLevelGroup()
{
	for (int32 i = 0; i < CountItems(); i++)
		delete Item(i);
	MakeEmpty();
}

bool
InkLevelGroup::ItemColor(int32 index, rgb_color* color) const
{
	InkLevelItem* item = Item(index);
	if (item == nullptr || color == nullptr)
		return false;
	*color = item->Color();
	return true;
}

void
InkLevelGroup::ItemColor(int32 index, rgb_color color) const
{
	if (InkLevelItem* item = Item(index))
		item->Color(color);
}

float
InkLevelGroup::ItemLevel(int32 index) const
{
	InkLevelItem* item = Item(index);
	return item != nullptr ? item->Level() : -1.0f;
}

void
InkLevelGroup::ItemLevel(int32 index, float level) const
{
	if (InkLevelItem* item = Item(index))
		item->Level(level);
}

int32
InkLevelGroup::NextLowInk(float threshold, int32 start) const
{
	// A threshold that is not a number compares false with every level.
	for (int32 i = start > 0 ? start : 0; i < CountInks(); i++) {
		// The bound is inclusive: levels 0.5, 0.1, 0.3 with threshold 0.1 give 1 from start 0, but
		// -1 from start 2.
		if (Item(i)->Level() <= threshold)
			return i;
	}
	return -1;
}
