#pragma once

// A label and a box that shows a menu's marked item (or the menu's name);
// a click on the box, or Space or an arrow key while the field has the
// focus, opens the menu in a pop-up window under the box. Choosing an item
// there marks it (in radio mode the others lose their mark) and invokes
// it; Escape or a click outside closes the menu without a choice. The
// label takes the room left of the divider, aligned as told.
//
// The field owns its menu. The menu's items and marks are read and changed
// only on the field's window's thread (or with it locked): the pop-up works
// on a copy and sends the choice back here.

#include <Messenger.h>
#include <ScriptedControl.h>
#include <String.h>
#include <View.h>

class BMenu;
class BMenuItem;

class _EXPORT BMenuField : public BView, public BScriptedControl {
public:
	// Takes menu over.
	BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
	~BMenuField() override;

	void Draw(BRect updateRect) override;
	void AttachedToWindow() override;
	void DetachedFromWindow() override;
	void MouseDown(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MakeFocus(bool focus = true) override;
	void MessageReceived(BMessage* message) override;

	BMenu* Menu() const { return fMenu; }
	// The item that stands for the menu and holds the text the box shows.
	BMenuItem* MenuItem() const { return fMenuItem; }

	void SetLabel(const char* label);
	const char* Label() const { return fLabel.String(); }
	// Where the box starts, from the field's left.
	void SetDivider(float divider);
	float Divider() const { return fDivider; }
	// Of the label, within the room left of the divider.
	void SetAlignment(alignment label);
	alignment Alignment() const { return fAlignment; }
	// A disabled field (or one whose menu is disabled) draws dimmed, does
	// not open and leaves the keyboard navigation.
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const;

	// BScriptedControl: the label, or the menu's name for a field without
	// one; the text the box shows; `choose ITEM` clicks the box, then the
	// item in the menu that opens.
	BView* ScriptView() override { return this; }
	const char* ScriptLabel() const override;
	BString ScriptValue() const override;
	bool ScriptEnabled() const override { return IsEnabled(); }
	status_t ScriptInput(script_action action, const char* argument,
		BInputPlan* plan) override;

	// Platform-private: the menu changed; the box, in the field's
	// coordinates; whether the menu is open.
	void _MenuChanged();
	BRect _BoxFrame() const;
	bool _IsOpen() const { return fMenuWindow.IsValid(); }

private:
	void _Open();
	void _Closed(int32 index);

	BMenu* fMenu;
	BMenuItem* fMenuItem;
	BString fLabel;
	float fDivider = 0;
	alignment fAlignment = B_ALIGN_LEFT;
	bool fEnabled = true;
	// Whether the flags asked for keyboard navigation (see BControl).
	bool fNavigable;
	// The open menu's window; invalid while it is closed.
	BMessenger fMenuWindow;
};
