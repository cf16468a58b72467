/*
 * Draws a menu's current text in a box and brings the choice made in the pop-up back to the item.
 * _Open() copies the items into a MenuWindow, whose kMenuClosedMessage reaches _Closed() through
 * MessageReceived(). In between, fMenuWindow is the only record that the menu is open. Changes to
 * the menu arrive in _MenuChanged(), which updates the text held by fMenuItem.
 */
#include "MenuField.h"

#include <math.h>

#include <algorithm>

#include <Menu.h>
#include <MenuItem.h>
#include <Message.h>
#include <Window.h>

#include "LookPainter.h"
#include "MenuWindow.h"

namespace {

// Between the label and the box when the divider is not set.
const float kLabelGap = 5;

} // namespace


BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
	uint32 resizingMode, uint32 flags) :
	BControl(frame, name, label, nullptr, resizingMode, flags),
	fMenu(menu),
	fMenuItem(new BMenuItem(menu))
{
	// A label 40.3 pixels wide gives a divider of 41 + 5 = 46; without a label the box starts at
	// the left edge.
	if (Label() != nullptr)
		fDivider = ceilf(StringWidth(Label())) + kLabelGap;
	if (fMenu != nullptr)
		fMenu->_SetField(this);
	_MenuChanged();
}


BMenuField::~BMenuField()
{
	// fMenuItem is not in the menu's list and does not own the menu it stands for, so both are
	// deleted here.
	delete fMenuItem;
	delete fMenu;
}


// A menu left open when its field goes is closed.
void
BMenuField::DetachedFromWindow()
{
	if (fMenuWindow.IsValid())
		fMenuWindow.SendMessage(B_QUIT_REQUESTED);
	// Cleared without waiting for the window, so that a field attached again can open its menu.
	fMenuWindow = BMessenger();
}


// The box is as high as the look wants it, centred in the field's height.
BRect
BMenuField::_BoxFrame() const
{
	BRect bounds = Bounds();
	// The box is never higher than the field. A box of 20 in a height of 29 starts at 4.5, rounded
	// down to 4 to stay on whole pixels.
	float height = std::min(LookPainter::MenuFieldBoxHeight(this), bounds.Height());
	float top = floorf(bounds.top + (bounds.Height() - height) / 2);
	return BRect(bounds.left + fDivider, top, bounds.right, top + height);
}


void
BMenuField::Draw(BRect)
{
	uint32 state = _Opens() ? LookPainter::kEnabled : 0;
	BRect box = _BoxFrame();
	// The label is drawn before the pressed and focused flags are added, so only the enabled state
	// affects it.
	if (fDivider > 0 && Label() != nullptr) {
		BRect room(Bounds().left, box.top, box.left - 1, box.bottom);
		LookPainter::DrawLabel(this, Label(), room, fAlignment, state);
	}
	if (_IsOpen())
		state |= LookPainter::kPressed;
	if (IsFocusMarked())
		state |= LookPainter::kFocused;
	LookPainter::DrawMenuFieldBox(this, box, fMenuItem->Label(), state);
}


void
BMenuField::GetPreferredSize(float* width, float* height)
{
	if (width != nullptr) {
		const char* name = fMenu != nullptr ? fMenu->Name() : "";
		float box = LookPainter::MenuFieldBoxWidth(this, name);
		// Measures every item, so the box fits whichever label is chosen later.
		for (int32 i = 0; fMenu != nullptr && i < fMenu->CountItems(); i++) {
			box = std::max(box, LookPainter::MenuFieldBoxWidth(this, fMenu->ItemAt(i)->Label()));
		}
		*width = fDivider + box;
	}
	if (height != nullptr)
		*height = LookPainter::MenuFieldBoxHeight(this);
}


void
BMenuField::MouseDown(BPoint where)
{
	if (_Opens() && _BoxFrame().Contains(where))
		_Open();
}


void
BMenuField::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes == 1
		&& (bytes[0] == B_SPACE || bytes[0] == B_ENTER || bytes[0] == B_DOWN_ARROW
			|| bytes[0] == B_UP_ARROW)) {
		if (_Opens())
			_Open();
		// These keys are used up even when the field cannot open.
		return;
	}
	BView::KeyDown(bytes, numBytes);
}


void
BMenuField::MessageReceived(BMessage* message)
{
	if (message->what == kMenuClosedMessage) {
		// Stays -1 when the message carries no index, which _Closed() takes as no choice.
		int32 index = -1;
		message->FindInt32("index", &index);
		_Closed(index);
		return;
	}
	BControl::MessageReceived(message);
}


// The pop-up shows a copy of the items, with the marked one highlighted.
void
BMenuField::_Open()
{
	// _Opens() is true for a field without a menu, so the null check is needed here.
	if (_IsOpen() || fMenu == nullptr || Window() == nullptr)
		return;
	std::vector<int32> triggers = fMenu->_Triggers();
	std::vector<MenuEntry> entries;
	int32 highlight = -1;
	for (int32 i = 0; i < fMenu->CountItems(); i++) {
		BMenuItem* item = fMenu->ItemAt(i);
		MenuEntry entry;
		entry.label = item->Label();
		entry.trigger = triggers[i];
		entry.separator = dynamic_cast<BSeparatorItem*>(item) != nullptr;
		entry.enabled = item->IsEnabled();
		entry.marked = item->IsMarked();
		// The first marked item wins; -1 highlights none.
		if (entry.marked && highlight < 0)
			highlight = i;
		entries.push_back(entry);
	}
	MenuWindow* window = new MenuWindow(fMenu->Name(), entries, fMenu->AreTriggersEnabled(),
		ConvertToScreen(_BoxFrame()), BMessenger(this));
	window->Panel()->Highlight(highlight);
	// Taken before Show(), after which the window runs in its own thread and may quit, so the
	// pointer is not used again.
	fMenuWindow = BMessenger(window);
	window->Show();
	Invalidate();
}


// The item may have gone or changed while the menu was open; only one
// that is still there and enabled is chosen.
void
BMenuField::_Closed(int32 index)
{
	fMenuWindow = BMessenger();
	Invalidate();
	BMenuItem* item = fMenu != nullptr ? fMenu->ItemAt(index) : nullptr;
	if (item == nullptr || !item->IsEnabled())
		return;
	// Marking comes first: it updates the box's text through _MenuChanged(), so the receiver of
	// the message finds the new choice in place.
	item->SetMarked(true);
	item->Invoke();
}


void
BMenuField::_MenuChanged()
{
	if (fMenu != nullptr && fMenu->IsLabelFromMarked()) {
		BMenuItem* marked = fMenu->FindMarked();
		// fMenuItem is in no menu, so SetLabel() notifies nobody and does not lead back here.
		fMenuItem->SetLabel(marked != nullptr ? marked->Label() : fMenu->Name());
	}
	Invalidate();
}


void
BMenuField::SetDivider(float divider)
{
	// NaN and infinity leave the divider as it was; -3 becomes 0 and 46.7 becomes 46.
	if (!isfinite(divider))
		return;
	fDivider = floorf(std::max(divider, 0.0f));
	Invalidate();
}


void
BMenuField::SetAlignment(alignment label)
{
	fAlignment = label;
	Invalidate();
}


bool
BMenuField::_Opens() const
{
	return IsEnabled() && (fMenu == nullptr || fMenu->IsEnabled());
}


const char*
BMenuField::ScriptLabel() const
{
	if (Label() != nullptr || fMenu == nullptr)
		return Label();
	return fMenu->Name();
}


BString
BMenuField::ScriptValue() const
{
	return fMenuItem->Label();
}


// Only an item a person could choose is planned for.
status_t
BMenuField::ScriptInput(script_action action, const char* argument, BInputPlan* plan)
{
	if (action != B_SCRIPT_CHOOSE)
		return B_UNSUPPORTED;
	BMenuItem* item = fMenu != nullptr ? fMenu->FindItem(argument) : nullptr;
	if (item == nullptr || !item->IsEnabled() || !_Opens())
		return B_BAD_VALUE;
	BRect box = _BoxFrame();
	// The centre of the box is a point MouseDown() accepts; the choice itself is planned for the
	// window this click opens.
	plan->Click(BPoint(floorf((box.left + box.right) / 2), floorf((box.top + box.bottom) / 2)));
	plan->InNewWindow(B_SCRIPT_CHOOSE, argument);
	return B_OK;
}
