/*
 * Holds an item's state and sends its message when it is chosen. Changes of label, mark and
 * enabled state go through _Changed() to the menu and on to its field; an item in no menu tells
 * nobody.
 */
#include "MenuItem.h"

#include <Menu.h>
#include <MenuField.h>
#include <Message.h>
#include <Window.h>


BMenuItem::BMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers) :
	BInvoker(message, nullptr),
	fLabel(label),
	fShortcut(shortcut),
	fModifiers(modifiers)
{
}


BMenuItem::BMenuItem(BMenu* menu, BMessage* message) :
	BInvoker(message, nullptr),
	fLabel(menu != nullptr ? menu->Name() : nullptr),
	fSubmenu(menu)
{
}


BMenuItem::~BMenuItem() = default;


void
BMenuItem::_Changed()
{
	if (fMenu != nullptr)
		fMenu->_ItemChanged();
}


void
BMenuItem::SetLabel(const char* label)
{
	if (fLabel == label)
		return;
	fLabel = label;
	_Changed();
}


void
BMenuItem::SetMarked(bool marked)
{
	fMarked = marked;
	// The other marks go before _Changed(), so a field showing the marked label finds this item.
	if (fMenu != nullptr && marked)
		fMenu->_ItemMarked(this);
	_Changed();
}


void
BMenuItem::SetEnabled(bool enabled)
{
	if (enabled == fEnabled)
		return;
	fEnabled = enabled;
	_Changed();
}


void
BMenuItem::SetTrigger(char trigger)
{
	// Needs no notice, as the menu works out its triggers each time it opens.
	fTrigger = trigger;
}


void
BMenuItem::SetShortcut(char shortcut, uint32 modifiers)
{
	fShortcut = shortcut;
	fModifiers = modifiers;
}


char
BMenuItem::Shortcut(uint32* modifiers) const
{
	if (modifiers != nullptr)
		*modifiers = fModifiers;
	return fShortcut;
}


// An item without a target of its own speaks to the window of the field
// that shows its menu.
status_t
BMenuItem::Invoke(BMessage* message)
{
	BMessage copy;
	if (!CopyForInvoke(message, this, &copy))
		return B_BAD_VALUE;
	// The index is -1 for an item in no menu.
	copy.AddInt32("index", fMenu != nullptr ? fMenu->IndexOf(this) : -1);
	// A valid target of its own comes first; otherwise the item needs a field attached to a
	// window.
	if (Messenger().IsValid())
		return BInvoker::Invoke(&copy);
	BMenuField* field = fMenu != nullptr ? fMenu->_Field() : nullptr;
	if (field == nullptr || field->Window() == nullptr)
		return B_BAD_PORT_ID;
	return BMessenger(field->Window()).SendMessage(&copy, HandlerForReply());
}
