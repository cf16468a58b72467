#pragma once

// The menu of a menu field: in radio mode, with the field showing the
// marked item's label, unless told otherwise.

#include <Menu.h>

class _EXPORT BPopUpMenu : public BMenu {
public:
	BPopUpMenu(const char* name, bool radioMode = true, bool labelFromMarked = true,
		menu_layout layout = B_ITEMS_IN_COLUMN);
	~BPopUpMenu() override;
};
