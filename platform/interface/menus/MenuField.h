#pragma once

// A label and a box that shows a menu's marked item (or the menu's name);
// a click on the box, or Space or an arrow key while the field has the
// focus, opens the menu in a pop-up window under the box. Choosing an item
// there marks it (in radio mode the others lose their mark) and invokes
// it; Escape or a click outside closes the menu without a choice. The
// label takes the room left of the divider, aligned as told.
//
// A field is a control for its label, its enabled state and the keyboard
// navigation; its value and message are unused. The field owns its menu.
// The menu's items and marks are read and changed only on the field's
// window's thread (or with it locked): the pop-up works on a copy and
// sends the choice back here.

#include <Control.h>
#include <Messenger.h>

class BMenu;
class BMenuItem;

class _EXPORT BMenuField : public BControl {
public:
	// Takes menu over.
	BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	~BMenuField() override;

	void Draw(BRect updateRect) override;
	void DetachedFromWindow() override;
	void MouseDown(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MessageReceived(BMessage* message) override;
	// The divider, then a box wide enough for each item and the menu's
	// name, as high as the look makes it.
	void GetPreferredSize(float* width, float* height) override;

	BMenu* Menu() const { return fMenu; }
	// The item that stands for the menu and holds the text the box shows.
	BMenuItem* MenuItem() const { return fMenuItem; }

	// Where the box starts, from the field's left.
	void SetDivider(float divider);
	float Divider() const { return fDivider; }
	// Of the label, within the room left of the divider.
	void SetAlignment(alignment label);
	alignment Alignment() const { return fAlignment; }

	// BScriptedControl: the label, or the menu's name for a field without
	// one; the text the box shows; whether it opens; `choose ITEM` clicks
	// the box, then the item in the menu that opens.
	const char* ScriptLabel() const override;
	BString ScriptValue() const override;
	bool ScriptEnabled() const override { return _Opens(); }
	status_t ScriptInput(script_action action, const char* argument, BInputPlan* plan) override;

	// Platform-private: the menu changed; the box, in the field's
	// coordinates; whether the menu is open.
	void _MenuChanged();
	BRect _BoxFrame() const;
	bool _IsOpen() const { return fMenuWindow.IsValid(); }

private:
	// A disabled field, or one whose menu is disabled, draws dimmed and
	// does not open.
	bool _Opens() const;
	void _Open();
	void _Closed(int32 index);

	BMenu* fMenu;
	BMenuItem* fMenuItem;
	float fDivider = 0;
	alignment fAlignment = B_ALIGN_LEFT;
	// The open menu's window; invalid while it is closed.
	BMessenger fMenuWindow;
};
