#pragma once

// A line between groups of items of a menu. It has no label, is never
// enabled, and cannot be marked or chosen.

#include <MenuItem.h>

class _EXPORT BSeparatorItem : public BMenuItem {
public:
	BSeparatorItem();
	~BSeparatorItem() override;

	// A separator stays disabled.
	void SetEnabled(bool enabled) override;
	void SetMarked(bool marked) override;
};
