/*
 * Keeps the items in a plain vector and passes every change of the list, the marks or the modes to
 * the field that shows the menu. Changes end in _ItemChanged(), which lets the field refresh its
 * text and redraw. In radio mode a new mark goes through _ItemMarked() first, so the field finds
 * one marked item when it looks.
 */
#include "Menu.h"

#include <ctype.h>
#include <string.h>

#include <algorithm>

#include <MenuField.h>
#include <MenuItem.h>
#include <Messenger.h>


BMenu::BMenu(const char* name, menu_layout) :
	BView(BRect(0, 0, 0, 0), name, B_FOLLOW_NONE, B_WILL_DRAW)
{
}


BMenu::~BMenu()
{
	for (BMenuItem* item : fItems)
		delete item;
}


bool
BMenu::AddItem(BMenuItem* item)
{
	return AddItem(item, CountItems());
}


bool
BMenu::AddItem(BMenuItem* item, int32 index)
{
	// An index equal to CountItems() appends. Refusing an item that already has a menu keeps each
	// item in one list, so that it is deleted once.
	if (item == nullptr || item->Menu() != nullptr || index < 0 || index > CountItems())
		return false;
	fItems.insert(fItems.begin() + index, item);
	item->_SetMenu(this);
	if (item->IsMarked())
		_ItemMarked(item);
	_ItemChanged();
	return true;
}


bool
BMenu::AddSeparatorItem()
{
	return AddItem(new BSeparatorItem);
}


BMenuItem*
BMenu::RemoveItem(int32 index)
{
	BMenuItem* item = ItemAt(index);
	if (item == nullptr)
		return nullptr;
	fItems.erase(fItems.begin() + index);
	item->_SetMenu(nullptr);
	_ItemChanged();
	return item;
}


bool
BMenu::RemoveItem(BMenuItem* item)
{
	// An item that is not here has index -1, for which ItemAt() gives null, so the result is
	// false.
	return RemoveItem(IndexOf(item)) != nullptr;
}


BMenuItem*
BMenu::ItemAt(int32 index) const
{
	return index >= 0 && index < CountItems() ? fItems[index] : nullptr;
}


int32
BMenu::IndexOf(BMenuItem* item) const
{
	auto found = std::find(fItems.begin(), fItems.end(), item);
	return found != fItems.end() ? (int32)(found - fItems.begin()) : -1;
}


BMenuItem*
BMenu::FindMarked() const
{
	for (BMenuItem* item : fItems) {
		if (item->IsMarked())
			return item;
	}
	return nullptr;
}


BMenuItem*
BMenu::FindItem(const char* label) const
{
	for (BMenuItem* item : fItems) {
		if (label != nullptr && strcmp(item->Label(), label) == 0)
			return item;
	}
	return nullptr;
}


BMenuItem*
BMenu::FindItem(uint32 command) const
{
	for (BMenuItem* item : fItems) {
		if (item->Message() != nullptr && item->Command() == command)
			return item;
	}
	return nullptr;
}


status_t
BMenu::SetTargetForItems(BHandler* target)
{
	for (BMenuItem* item : fItems) {
		// Stops at the first failure; the items before it keep the new target.
		status_t status = item->SetTarget(target);
		if (status != B_OK)
			return status;
	}
	return B_OK;
}


status_t
BMenu::SetTargetForItems(BMessenger messenger)
{
	for (BMenuItem* item : fItems)
		item->SetTarget(messenger);
	return B_OK;
}


// Turning radio mode on leaves only the first marked item marked.
void
BMenu::SetRadioMode(bool on)
{
	fRadioMode = on;
	// With the mode turned off _ItemMarked() returns at once and all marks stay.
	if (BMenuItem* marked = FindMarked())
		_ItemMarked(marked);
	_ItemChanged();
}


void
BMenu::SetLabelFromMarked(bool on)
{
	fLabelFromMarked = on;
	_ItemChanged();
}


void
BMenu::SetEnabled(bool enabled)
{
	if (enabled == fEnabled)
		return;
	fEnabled = enabled;
	_ItemChanged();
}


void
BMenu::InvalidateLayout()
{
	_ItemChanged();
}


// Items with a trigger of their own keep it; the others take, in order,
// the first letter or digit of their label that is still free.
std::vector<int32>
BMenu::_Triggers() const
{
	std::vector<int32> triggers(fItems.size(), -1);
	bool taken[256] = {};
	// Items' own triggers are claimed first, so an earlier item cannot take a later one's key. If
	// "Print" has its own 'p', a "Paste" above it gets 'a', offset 1. An own trigger missing from
	// the label leaves -1, and the second pass skips that item too.
	for (size_t i = 0; i < fItems.size(); i++) {
		char trigger = (char)tolower((uint8)fItems[i]->Trigger());
		if (trigger == 0)
			continue;
		const char* label = fItems[i]->Label();
		for (const char* c = label; *c != '\0'; c++) {
			if (tolower((uint8)*c) == (uint8)trigger) {
				triggers[i] = (int32)(c - label);
				taken[(uint8)trigger] = true;
				break;
			}
		}
	}
	for (size_t i = 0; i < fItems.size(); i++) {
		if (fItems[i]->Trigger() != 0 || dynamic_cast<BSeparatorItem*>(fItems[i]) != nullptr)
			continue;
		const char* label = fItems[i]->Label();
		for (const char* c = label; *c != '\0'; c++) {
			uint8 key = (uint8)tolower((uint8)*c);
			// Bytes from 0x80 up belong to multi-byte UTF-8 characters and cannot be a key alone.
			if (key < 0x80 && isalnum(key) && !taken[key]) {
				triggers[i] = (int32)(c - label);
				taken[key] = true;
				break;
			}
		}
	}
	return triggers;
}


void
BMenu::_ItemChanged()
{
	if (fField != nullptr)
		fField->_MenuChanged();
}


void
BMenu::_ItemMarked(BMenuItem* item)
{
	if (!fRadioMode)
		return;
	for (BMenuItem* other : fItems) {
		// Unmarked without notice, since each caller ends with one _ItemChanged() for the whole
		// change.
		if (other != item)
			other->_SetMarkedNoNotify(false);
	}
}
