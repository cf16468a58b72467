/*
 * Keeps rows in a vector and stacks them by their heights, so a row's position is summed from the
 * top rather than stored. Selection lives in the rows themselves: mouse, keys and program calls go
 * through Select and the Deselect methods, which redraw and report once through _SelectionChanged,
 * the hook first and then the message. Adding, removing or resizing also runs _FixupScrollBar,
 * which ties the bar's range to the total height. ScriptInput selects nothing itself but plans the
 * click and keys that will.
 */
#include "ListView.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <ListItem.h>
#include <Message.h>
#include <ScrollBar.h>
#include <Window.h>

#include "LookColors.h"
#include "LookPainter.h"


BListView::BListView(
	BRect frame, const char* name, list_view_type type, uint32 resizingMode, uint32 flags) :
	BView(frame, name, resizingMode, flags),
	BInvoker(nullptr, nullptr),
	fType(type)
{
	SetViewColor(LookColors::kDocument);
	SetLowColor(LookColors::kDocument);
}


BListView::~BListView()
{
	for (BListItem* item : fItems)
		delete item;
	delete fSelectionMessage;
}


void
BListView::AttachedToWindow()
{
	// A valid target set before attaching is kept; otherwise the window becomes the target.
	if (!Messenger().IsValid())
		SetTarget(Window());
	_FixupScrollBar();
}


void
BListView::FrameResized(float, float)
{
	_FixupScrollBar();
}


bool
BListView::AddItem(BListItem* item)
{
	return AddItem(item, CountItems());
}


bool
BListView::AddItem(BListItem* item, int32 index)
{
	if (item == nullptr || index < 0 || index > CountItems())
		return false;
	BFont font;
	GetFont(&font);
	// Measured before insertion, because _FixupScrollBar adds up the heights straight after.
	item->Update(this, &font);
	fItems.insert(fItems.begin() + index, item);
	_FixupScrollBar();
	Invalidate();
	if (item->IsSelected())
		_SelectionChanged();
	return true;
}


BListItem*
BListView::RemoveItem(int32 index)
{
	BListItem* item = ItemAt(index);
	if (item == nullptr)
		return nullptr;
	fItems.erase(fItems.begin() + index);
	_FixupScrollBar();
	Invalidate();
	if (item->IsSelected()) {
		// The row leaves unselected, and it is already out of the list when the change is
		// reported.
		item->Deselect();
		_SelectionChanged();
	}
	return item;
}


bool
BListView::RemoveItem(BListItem* item)
{
	return RemoveItem(IndexOf(item)) != nullptr;
}


void
BListView::MakeEmpty()
{
	// Asked before the rows are deleted, as the selection is stored in them.
	bool selected = CurrentSelection() >= 0;
	for (BListItem* item : fItems)
		delete item;
	fItems.clear();
	_FixupScrollBar();
	Invalidate();
	if (selected)
		_SelectionChanged();
}


BListItem*
BListView::ItemAt(int32 index) const
{
	return index >= 0 && index < CountItems() ? fItems[index] : nullptr;
}


int32
BListView::IndexOf(BListItem* item) const
{
	auto found = std::find(fItems.begin(), fItems.end(), item);
	return found != fItems.end() ? (int32)(found - fItems.begin()) : -1;
}


int32
BListView::IndexOf(BPoint point) const
{
	float top = 0;
	for (int32 i = 0; i < CountItems(); i++) {
		// The bottom is exclusive: with two rows 20 high, y 19.5 is still row 0 and 20 is row 1.
		// Only y counts; x is not checked.
		float bottom = top + fItems[i]->Height();
		if (point.y >= top && point.y < bottom)
			return i;
		top = bottom;
	}
	return -1;
}


// Rows lie one under the other from the top, as wide as the list.
BRect
BListView::ItemFrame(int32 index) const
{
	if (index < 0 || index >= CountItems())
		return BRect();
	float top = 0;
	for (int32 i = 0; i < index; i++)
		top += fItems[i]->Height();
	BRect bounds = Bounds();
	// BRect edges are inclusive, hence the - 1: rows 20 high give 0 to 19, then 20 to 39.
	return BRect(bounds.left, top, bounds.right, top + fItems[index]->Height() - 1);
}


float
BListView::_TotalHeight() const
{
	float total = 0;
	for (BListItem* item : fItems)
		total += item->Height();
	return total;
}


void
BListView::Select(int32 index, bool extend)
{
	BListItem* item = ItemAt(index);
	if (item == nullptr || !item->IsEnabled())
		return;
	// A change means that the row was not selected or that another gets deselected below;
	// selecting the sole selected row again sends nothing.
	bool changed = !item->IsSelected();
	if (!extend || fType == B_SINGLE_SELECTION_LIST) {
		for (BListItem* other : fItems) {
			if (other != item && other->IsSelected()) {
				other->Deselect();
				changed = true;
			}
		}
	}
	item->Select();
	if (changed) {
		Invalidate();
		_SelectionChanged();
	}
}


void
BListView::Deselect(int32 index)
{
	BListItem* item = ItemAt(index);
	if (item == nullptr || !item->IsSelected())
		return;
	item->Deselect();
	Invalidate();
	_SelectionChanged();
}


void
BListView::DeselectAll()
{
	bool changed = false;
	for (BListItem* item : fItems) {
		if (item->IsSelected()) {
			item->Deselect();
			changed = true;
		}
	}
	if (changed) {
		Invalidate();
		_SelectionChanged();
	}
}


int32
BListView::CurrentSelection(int32 index) const
{
	for (int32 i = 0; i < CountItems(); i++) {
		// The index drops only at selected rows, since && skips the decrement otherwise: with rows
		// 1 and 4 selected, index 1 passes row 1 and returns 4.
		if (fItems[i]->IsSelected() && index-- == 0)
			return i;
	}
	return -1;
}


bool
BListView::IsItemSelected(int32 index) const
{
	BListItem* item = ItemAt(index);
	return item != nullptr && item->IsSelected();
}


void
BListView::ScrollToSelection()
{
	// Without a selection ItemFrame gets -1 and returns a default BRect, which is not valid.
	BRect frame = ItemFrame(CurrentSelection());
	if (!frame.IsValid())
		return;
	BRect bounds = Bounds();
	if (frame.top < bounds.top)
		ScrollTo(bounds.left, frame.top);
	else if (frame.bottom > bounds.bottom)
		ScrollTo(bounds.left, frame.bottom - bounds.Height());
}


void
BListView::SetSelectionMessage(BMessage* message)
{
	if (message != fSelectionMessage)
		delete fSelectionMessage;
	fSelectionMessage = message;
}


uint32
BListView::SelectionCommand() const
{
	return fSelectionMessage != nullptr ? fSelectionMessage->what : 0;
}


void
BListView::SelectionChanged()
{
}


void
BListView::_SelectionChanged()
{
	SelectionChanged();
	if (fSelectionMessage != nullptr)
		Invoke(fSelectionMessage);
}


status_t
BListView::Invoke(BMessage* message)
{
	BMessage copy;
	if (!CopyForInvoke(message, this, &copy))
		return B_BAD_VALUE;
	// Adds one "index" per selected row, in ascending order, and none when nothing is selected.
	for (int32 i = 0; CurrentSelection(i) >= 0; i++)
		copy.AddInt32("index", CurrentSelection(i));
	return BInvoker::Invoke(&copy);
}


// The bar's range is how far the rows reach below the list's height.
void
BListView::_FixupScrollBar()
{
	BScrollBar* bar = ScrollBar(B_VERTICAL);
	if (bar == nullptr)
		return;
	// Height() is one less than the pixels covered. Bounds 0 to 99 show 100; with rows totalling
	// 250 the range is 0 to 150 and the proportion 0.4.
	float visible = Bounds().Height() + 1;
	float total = _TotalHeight();
	bar->SetRange(0, std::max(0.0f, total - visible));
	bar->SetProportion(total > 0 ? visible / total : 1);
	float step = IsEmpty() ? 1 : fItems[0]->Height();
	// A large step keeps one row of the old page in sight, but is never smaller than a small step.
	bar->SetSteps(step, std::max(step, visible - step));
}


void
BListView::Draw(BRect updateRect)
{
	for (int32 i = 0; i < CountItems(); i++) {
		BRect frame = ItemFrame(i);
		if (frame.Intersects(updateRect))
			fItems[i]->DrawItem(this, frame, true);
	}
	int32 selected = CurrentSelection();
	if (selected >= 0 && IsFocus() && Window() != nullptr && Window()->IsActive())
		LookPainter::DrawListFocus(this, ItemFrame(selected));
}


void
BListView::MakeFocus(bool focus)
{
	if (focus != IsFocus())
		Invalidate();
	BView::MakeFocus(focus);
}


void
BListView::MouseDown(BPoint where)
{
	MakeFocus(true);
	int32 index = IndexOf(where);
	if (index < 0) {
		DeselectAll();
		return;
	}
	int32 clicks = 1;
	if (Window() != nullptr && Window()->CurrentMessage() != nullptr)
		Window()->CurrentMessage()->FindInt32("clicks", &clicks);
	// The second click of a pair finds the row selected by the first and invokes; on a disabled,
	// unselected row it goes on to Select, which refuses it.
	if (clicks >= 2 && IsItemSelected(index)) {
		Invoke();
		return;
	}
	int32 modifiers = 0;
	if (Window() != nullptr && Window()->CurrentMessage() != nullptr)
		Window()->CurrentMessage()->FindInt32("modifiers", &modifiers);
	Select(index, (modifiers & B_SHIFT_KEY) != 0);
}


int32
BListView::_Step(int32 index, int32 direction) const
{
	for (int32 i = index + direction; i >= 0 && i < CountItems(); i += direction) {
		if (fItems[i]->IsEnabled())
			return i;
	}
	return -1;
}


void
BListView::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes != 1) {
		BView::KeyDown(bytes, numBytes);
		return;
	}
	int32 selected = CurrentSelection();
	int32 next = -1;
	switch (bytes[0]) {
		case B_DOWN_ARROW:
			next = _Step(selected, 1);
			break;
		case B_UP_ARROW:
			// Up with nothing selected starts past the end, giving the last enabled row; Down
			// starts from -1 and gives the first.
			next = _Step(selected < 0 ? CountItems() : selected, -1);
			break;
		case B_HOME:
			next = _Step(-1, 1);
			break;
		case B_END:
			next = _Step(CountItems(), -1);
			break;
		case B_ENTER:
		case B_SPACE:
			if (selected >= 0)
				Invoke();
			return;
		default:
			BView::KeyDown(bytes, numBytes);
			return;
	}
	// With no enabled row that way, the key is used up without a change.
	if (next >= 0) {
		Select(next);
		ScrollToSelection();
	}
}


BString
BListView::ScriptValue() const
{
	BStringItem* item = dynamic_cast<BStringItem*>(ItemAt(CurrentSelection()));
	return item != nullptr ? item->Text() : "";
}


status_t
BListView::ScriptInput(script_action action, const char* argument, BInputPlan* plan)
{
	if (action != B_SCRIPT_SELECT)
		return B_UNSUPPORTED;
	int32 target = -1;
	for (int32 i = 0; i < CountItems() && target < 0; i++) {
		BStringItem* item = dynamic_cast<BStringItem*>(fItems[i]);
		if (item != nullptr && item->IsEnabled() && strcmp(item->Text(), argument) == 0)
			target = i;
	}
	if (target < 0)
		return B_BAD_VALUE;
	// The rows wholly in sight follow one another: the target when it is
	// one of them, else the one of them nearest to it.
	BRect bounds = Bounds();
	int32 first = -1;
	int32 last = -1;
	for (int32 i = 0; i < CountItems(); i++) {
		BRect frame = ItemFrame(i);
		if (frame.top >= bounds.top && frame.bottom <= bounds.bottom && fItems[i]->IsEnabled()) {
			if (first < 0)
				first = i;
			last = i;
		}
	}
	if (first < 0)
		return B_BAD_VALUE;
	// Clamps target between first and last. With rows 2 to 5 in sight and target 9, row 5 is
	// clicked and Down follows four times if the rows between are enabled.
	int32 start = std::min(std::max(target, first), last);
	BRect frame = ItemFrame(start);
	plan->Click(
		BPoint(floorf((frame.left + frame.right) / 2), floorf((frame.top + frame.bottom) / 2)));
	int32 direction = target > start ? 1 : -1;
	// Stepping with _Step mirrors KeyDown, which skips disabled rows. The target is enabled, so
	// the walk reaches it.
	for (int32 i = start; i != target; i = _Step(i, direction))
		plan->Key(direction > 0 ? "Down" : "Up");
	return B_OK;
}
