#pragma once

// A menu: an ordered list of items, which it owns. In radio mode marking
// one item unmarks the others. A menu is shown by the menu field that
// holds it (MenuField.h): the field opens it in a pop-up window, and a
// choice there marks the item and invokes it. Keyboard triggers let a key
// choose an item in the open menu: an item's own (SetTrigger), else the
// first letter or digit of its label that no earlier item took.
//
// A menu belongs to its field's window once the field is attached; it is
// then changed with that window locked, as every view is.

#include <View.h>

#include <vector>

class BMenuField;
class BMenuItem;
class BMessenger;

enum menu_layout {
	B_ITEMS_IN_ROW = 0,
	B_ITEMS_IN_COLUMN,
	B_ITEMS_IN_MATRIX,
};

class _EXPORT BMenu : public BView {
public:
	// FIXME: items are always laid out in a column.
	BMenu(const char* name, menu_layout layout = B_ITEMS_IN_COLUMN);
	~BMenu() override;

	// Takes the item over; false (and the item stays the caller's) for an
	// item that is in a menu already or an index beyond the end.
	bool AddItem(BMenuItem* item);
	bool AddItem(BMenuItem* item, int32 index);
	bool AddSeparatorItem();
	// The item is the caller's again.
	BMenuItem* RemoveItem(int32 index);
	bool RemoveItem(BMenuItem* item);

	BMenuItem* ItemAt(int32 index) const;
	int32 CountItems() const { return (int32)fItems.size(); }
	// -1 for an item of another menu.
	int32 IndexOf(BMenuItem* item) const;
	// The first marked item, or null.
	BMenuItem* FindMarked() const;
	// The first item with that label, or with that message command.
	BMenuItem* FindItem(const char* label) const;
	BMenuItem* FindItem(uint32 command) const;
	// Aims every item at target.
	status_t SetTargetForItems(BHandler* target);
	status_t SetTargetForItems(BMessenger messenger);

	virtual void SetRadioMode(bool on);
	bool IsRadioMode() const { return fRadioMode; }
	// Whether the field shows the marked item's label (else the menu's name).
	virtual void SetLabelFromMarked(bool on);
	bool IsLabelFromMarked() const { return fLabelFromMarked; }
	// A disabled menu does not open.
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const { return fEnabled; }
	void SetTriggersEnabled(bool enabled) { fTriggersEnabled = enabled; }
	bool AreTriggersEnabled() const { return fTriggersEnabled; }
	// The open menu measures its items each time it opens, so this only
	// has the field drawn anew.
	void InvalidateLayout();

	// Platform-private: for each item the byte of its label that is its
	// trigger, -1 for none; the field that shows the menu; what the items
	// tell their menu.
	std::vector<int32> _Triggers() const;
	BMenuField* _Field() const { return fField; }
	void _SetField(BMenuField* field) { fField = field; }
	void _ItemChanged();
	void _ItemMarked(BMenuItem* item);

private:
	std::vector<BMenuItem*> fItems;
	BMenuField* fField = nullptr;
	bool fRadioMode = false;
	bool fLabelFromMarked = false;
	bool fEnabled = true;
	bool fTriggersEnabled = true;
};
