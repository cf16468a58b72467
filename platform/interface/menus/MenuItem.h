#pragma once

// An item of a menu: a label, a mark, an enabled state and a message it
// sends when it is chosen. Its target is the window of the field that
// shows its menu, unless one was set. An item may instead stand for a
// whole menu (its label then is the menu's name), as a menu field's own
// item does (BMenuField::MenuItem).

#include <Invoker.h>
#include <String.h>

class BMenu;

class _EXPORT BMenuItem : public BInvoker {
public:
	// Takes message over (it may be null: the item then sends nothing).
	BMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
	// The item stands for menu, which it does not own.
	BMenuItem(BMenu* menu, BMessage* message = nullptr);
	~BMenuItem() override;

	virtual void SetLabel(const char* label);
	const char* Label() const { return fLabel.String(); }
	// In a radio menu marking an item unmarks the others.
	virtual void SetMarked(bool marked);
	bool IsMarked() const { return fMarked; }
	// A disabled item is drawn dimmed and cannot be chosen.
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const { return fEnabled; }
	// The key that chooses the item in its open menu; 0 for the one the
	// menu gives it.
	virtual void SetTrigger(char trigger);
	char Trigger() const { return fTrigger; }
	virtual void SetShortcut(char shortcut, uint32 modifiers);
	char Shortcut(uint32* modifiers = nullptr) const;

	// The menu the item is in, and the menu it stands for.
	BMenu* Menu() const { return fMenu; }
	BMenu* Submenu() const { return fSubmenu; }

	// Sends a copy of the message with "when", "source" (this item) and
	// "index" (its place in its menu) added.
	status_t Invoke(BMessage* message = nullptr) override;

	// Platform-private: the menu that holds the item, set as it is added.
	void _SetMenu(BMenu* menu) { fMenu = menu; }
	void _SetMarkedNoNotify(bool marked) { fMarked = marked; }

private:
	void _Changed();

	BString fLabel;
	BMenu* fMenu = nullptr;
	BMenu* fSubmenu = nullptr;
	bool fMarked = false;
	bool fEnabled = true;
	char fTrigger = 0;
	char fShortcut = 0;
	uint32 fModifiers = 0;
};

// A separator is an item of its own kind, so that menus keep one list.
#include <SeparatorItem.h>
