#pragma once

// The inks of a printer model, one InkLevelItem each, as the job setup
// dialog hands them to the model add-on: inkinfo fills in the colours,
// inklevel the levels. The group owns its items; their number is fixed when
// the group is built. The add-on works on the driver's instance with its own
// build of this class, so the layout (a BList and nothing else) must stay as
// it is, and the group adds no virtual operations of its own.

#include <List.h>

#include "InkLevelItem.h"

class InkLevelGroup : public BList {
public:
	// count items, each transparent and empty.
	explicit InkLevelGroup(int32 count);
	~InkLevelGroup() override;

	int32 CountInks() const { return CountItems(); }

	// The accessors change items, never the list, hence const. An index
	// without an item reads as false or -1 and writes nothing.
	bool ItemColor(int32 index, rgb_color* color) const;
	void ItemColor(int32 index, rgb_color color) const;
	float ItemLevel(int32 index) const;
	void ItemLevel(int32 index, float level) const;

	// The first ink from start on whose level is at or below threshold;
	// -1 when there is none. A negative start counts from 0.
	int32 NextLowInk(float threshold, int32 start) const;

private:
	InkLevelGroup(const InkLevelGroup&) = delete;
	InkLevelGroup& operator=(const InkLevelGroup&) = delete;

	InkLevelItem* Item(int32 index) const { return static_cast<InkLevelItem*>(ItemAt(index)); }
};
