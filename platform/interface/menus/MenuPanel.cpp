/*
 * Lays out, draws and runs an open menu from its own copy of the entries. Layout, drawing and hit
 * testing share one set of row heights, so a row is found where it was painted. Pointer and key
 * handlers turn input into an index, which goes to Highlight to move the selection or to Finish to
 * end the menu. Finish sends the result to the field once, then quits the window.
 */
#include "MenuPanel.h"

#include <ctype.h>
#include <math.h>

#include <algorithm>

#include <Message.h>
#include <Window.h>

#include "LookColors.h"
#include "LookPainter.h"


MenuPanel::MenuPanel(const char* name, const std::vector<MenuEntry>& entries, bool triggers,
	const BMessenger& field) :
	BView(BRect(0, 0, 0, 0), name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
	fEntries(entries),
	fTriggers(triggers),
	fField(field)
{
	SetViewColor(B_TRANSPARENT_32_BIT);
	SetLowColor(LookColors::kButtonFace);
}


float
MenuPanel::_Height(int32 index) const
{
	if (fEntries[index].separator)
		return LookPainter::MenuSeparatorHeight();
	float width;
	float height;
	LookPainter::MenuItemSize(this, fEntries[index].label.String(), &width, &height);
	return height;
}


BRect
MenuPanel::PreferredFrame(float minWidth) const
{
	float frame = LookPainter::MenuFrameSize();
	float width = minWidth;
	float height = 2 * frame;
	for (int32 i = 0; i < (int32)fEntries.size(); i++) {
		float itemWidth;
		float itemHeight;
		LookPainter::MenuItemSize(this, fEntries[i].label.String(), &itemWidth, &itemHeight);
		width = std::max(width, itemWidth + 2 * frame);
		height += _Height(i);
	}
	// BRect edges are inclusive, hence the - 1: a 2 pixel frame around two 20 pixel items gives a
	// height of 44 and a bottom of 43.
	return BRect(0, 0, ceilf(width) - 1, ceilf(height) - 1);
}


BRect
MenuPanel::_ItemFrame(int32 index) const
{
	float frame = LookPainter::MenuFrameSize();
	BRect bounds = Bounds();
	float top = bounds.top + frame;
	for (int32 i = 0; i < index; i++)
		top += _Height(i);
	// The top is the sum of all rows above, so index must be a valid entry.
	return BRect(bounds.left + frame, top, bounds.right - frame, top + _Height(index) - 1);
}


int32
MenuPanel::_IndexAt(BPoint where) const
{
	for (int32 i = 0; i < (int32)fEntries.size(); i++) {
		BRect frame = _ItemFrame(i);
		// The + 1 covers the whole last pixel: a row with top 2 and bottom 21 still takes y =
		// 21.5, leaving no gap before the next row at 22.
		if (where.y >= frame.top && where.y < frame.bottom + 1 && where.x >= frame.left
			&& where.x < frame.right + 1)
			return i;
	}
	return -1;
}


bool
MenuPanel::_Choosable(int32 index) const
{
	return index >= 0 && index < (int32)fEntries.size() && !fEntries[index].separator
		&& fEntries[index].enabled;
}


void
MenuPanel::Highlight(int32 index)
{
	if (!_Choosable(index))
		index = -1;
	// Pointer moves within one row stop here and cause no redraw.
	if (index == fHighlight)
		return;
	if (fHighlight >= 0)
		Invalidate(_ItemFrame(fHighlight));
	fHighlight = index;
	if (index >= 0)
		Invalidate(_ItemFrame(index));
}


int32
MenuPanel::_Step(int32 index, int32 direction) const
{
	// The start itself is not tested, so -1 and the entry count are valid starts. When nothing is
	// choosable that way, the start comes back, and Highlight turns one outside the list into no
	// highlight.
	for (int32 i = index + direction; i >= 0 && i < (int32)fEntries.size(); i += direction) {
		if (_Choosable(i))
			return i;
	}
	return index;
}


int32
MenuPanel::_TriggerItem(char key) const
{
	if (!fTriggers)
		return -1;
	for (int32 i = 0; i < (int32)fEntries.size(); i++) {
		const MenuEntry& entry = fEntries[i];
		// Case is ignored and the first match wins. The uint8 casts matter because tolower is
		// undefined for negative char values.
		if (entry.trigger >= 0 && _Choosable(i)
			&& tolower((uint8)entry.label.ByteAt(entry.trigger)) == tolower((uint8)key))
			return i;
	}
	return -1;
}


void
MenuPanel::Report(int32 index)
{
	// Quitting or losing activation can report again after a choice; only the first report reaches
	// the field.
	if (fReported)
		return;
	fReported = true;
	BMessage closed(kMenuClosedMessage);
	closed.AddInt32("index", _Choosable(index) ? index : -1);
	fField.SendMessage(&closed);
}


void
MenuPanel::Finish(int32 index)
{
	// The report must go out before the window quits, and callers do nothing more after Finish.
	Report(index);
	Window()->Quit();
}


void
MenuPanel::Draw(BRect)
{
	LookPainter::DrawMenuFrame(this, Bounds());
	for (int32 i = 0; i < (int32)fEntries.size(); i++) {
		const MenuEntry& entry = fEntries[i];
		BRect frame = _ItemFrame(i);
		if (entry.separator) {
			LookPainter::DrawMenuSeparator(this, frame);
			continue;
		}
		uint32 state = 0;
		if (entry.enabled)
			state |= LookPainter::kEnabled;
		if (entry.marked)
			state |= LookPainter::kMarked;
		if (i == fHighlight)
			state |= LookPainter::kSelected;
		LookPainter::DrawMenuItem(
			this, frame, entry.label.String(), fTriggers ? entry.trigger : -1, state);
	}
}


void
MenuPanel::MouseDown(BPoint where)
{
	Highlight(_IndexAt(where));
}


void
MenuPanel::MouseMoved(BPoint where, uint32 transit, const BMessage*)
{
	if (transit == B_INSIDE_VIEW || transit == B_ENTERED_VIEW)
		Highlight(_IndexAt(where));
}


// A release over an item chooses it, whether the button was pressed here
// or on the field and dragged here.
void
MenuPanel::MouseUp(BPoint where)
{
	int32 index = _IndexAt(where);
	// A release over a separator, a disabled item or the frame leaves the menu open.
	if (_Choosable(index))
		Finish(index);
}


void
MenuPanel::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes != 1)
		return;
	int32 count = (int32)fEntries.size();
	switch (bytes[0]) {
		case B_DOWN_ARROW:
			Highlight(_Step(fHighlight, 1));
			break;
		case B_UP_ARROW:
			// With no highlight, Up starts past the end: of 5 entries it tries 4 first. Down needs
			// no such case, as -1 + 1 is already the first entry.
			Highlight(_Step(fHighlight < 0 ? count : fHighlight, -1));
			break;
		case B_HOME:
			Highlight(_Step(-1, 1));
			break;
		case B_END:
			Highlight(_Step(count, -1));
			break;
		case B_ENTER:
		case B_SPACE:
			if (fHighlight >= 0)
				Finish(fHighlight);
			break;
		case B_ESCAPE:
			Finish(-1);
			break;
		default: {
			int32 index = _TriggerItem(bytes[0]);
			if (index >= 0)
				Finish(index);
			break;
		}
	}
}


BString
MenuPanel::ScriptValue() const
{
	for (const MenuEntry& entry : fEntries) {
		if (entry.marked)
			return entry.label;
	}
	return "";
}


status_t
MenuPanel::ScriptInput(script_action action, const char* argument, BInputPlan* plan)
{
	if (action != B_SCRIPT_CHOOSE)
		return B_UNSUPPORTED;
	for (int32 i = 0; i < (int32)fEntries.size(); i++) {
		if (_Choosable(i) && fEntries[i].label == argument) {
			BRect frame = _ItemFrame(i);
			// The click lands on the row's centre in the panel's coordinates, rounded down to
			// whole pixels.
			plan->Click(BPoint(
				floorf((frame.left + frame.right) / 2), floorf((frame.top + frame.bottom) / 2)));
			return B_OK;
		}
	}
	return B_BAD_VALUE;
}
