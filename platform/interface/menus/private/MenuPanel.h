#pragma once

// The items of an open menu, the one view of its pop-up window
// (MenuWindow.h). It shows a copy of the menu's items taken when the menu
// opened, so that the pop-up's thread never reads the menu, which belongs
// to the field's window; the choice goes back to the field as a message,
// and the field marks and invokes the item on its own thread. The pointer
// highlights an item and a release over it chooses it; Up, Down, Home and
// End move the highlight, Enter or Space choose it, a trigger key chooses
// its item and Escape closes the menu without a choice.

#include <vector>

#include <Messenger.h>
#include <ScriptedControl.h>
#include <String.h>
#include <View.h>

// Sent to the field when its menu closed: "index" is the chosen item's,
// -1 when nothing was chosen.
const uint32 kMenuClosedMessage = '_MNC';

// One item as the open menu shows it.
struct MenuEntry {
	BString label;
	// The byte of the label underlined as the trigger, -1 for none.
	int32 trigger = -1;
	bool separator = false;
	bool enabled = true;
	bool marked = false;
};

class MenuPanel : public BView, public BScriptedControl {
public:
	MenuPanel(const char* name, const std::vector<MenuEntry>& entries, bool triggers,
		const BMessenger& field);

	// The size that holds every item, at least minWidth wide.
	BRect PreferredFrame(float minWidth) const;

	// Puts the highlight on the item, or on none for -1 or an item that
	// cannot be chosen.
	void Highlight(int32 index);
	// Tells the field that the menu closed with index chosen (-1 for none),
	// once whatever happens after.
	void Report(int32 index);
	// Reports, then quits the window.
	void Finish(int32 index);

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void MouseMoved(BPoint where, uint32 transit, const BMessage* dragMessage) override;
	void MouseUp(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;

	// BScriptedControl: the menu's name; the marked item's label; `choose`
	// clicks an enabled item.
	BView* ScriptView() override { return this; }
	const char* ScriptLabel() const override { return Name(); }
	BString ScriptValue() const override;
	bool ScriptEnabled() const override { return true; }
	status_t ScriptInput(script_action action, const char* argument, BInputPlan* plan) override;

private:
	float _Height(int32 index) const;
	BRect _ItemFrame(int32 index) const;
	int32 _IndexAt(BPoint where) const;
	bool _Choosable(int32 index) const;
	// The next choosable item from index in direction, or index itself.
	int32 _Step(int32 index, int32 direction) const;
	int32 _TriggerItem(char key) const;

	std::vector<MenuEntry> fEntries;
	bool fTriggers;
	BMessenger fField;
	int32 fHighlight = -1;
	bool fReported = false;
};
