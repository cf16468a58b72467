/*
 * Keeps a row of tabs above a container that shows the selected tab's view. AddTab puts views into
 * the container, hiding those that come after the first tab, and Select hides one view and shows
 * another. fSelection is the tab in front, while fFocusTab is the one the arrow keys move; the two
 * can differ until Space or Enter selects. Drawing, clicks and scripted selection share TabFrame,
 * so they agree on where a tab lies.
 */
#include "TabView.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <Window.h>

#include "LookColors.h"
#include "LookPainter.h"

namespace {

// Where the first tab starts.
const float kTabsLeft = 4;

bool
is_within(const BView* view, const BView* ancestor)
{
	for (; view != nullptr; view = view->Parent()) {
		if (view == ancestor)
			return true;
	}
	return false;
}

} // namespace


// The container fills the frame inside its one-pixel edge, below the tabs.
BTabView::BTabView(
	BRect frame, const char* name, button_width width, uint32 resizingMode, uint32 flags) :
	BView(frame, name, resizingMode, flags),
	fTabWidth(width),
	fTabHeight(LookPainter::TabHeight(this))
{
	SetViewColor(LookColors::kPanel);
	SetLowColor(LookColors::kPanel);
	BRect bounds = Bounds();
	fContainer = new BView(BRect(1, fTabHeight + 1, bounds.right - 1, bounds.bottom - 1),
		"view container", B_FOLLOW_ALL_SIDES, 0);
	fContainer->SetViewColor(LookColors::kPanel);
	AddChild(fContainer);
}


BTabView::~BTabView()
{
	// Deletes only the tabs; their views are children of the container and belong to the view
	// tree.
	for (BTab* tab : fTabs)
		delete tab;
}


void
BTabView::AddTab(BView* target, BTab* tab)
{
	if (tab == nullptr)
		tab = new BTab;
	if (target != nullptr)
		tab->fView = target;
	tab->fTabView = this;
	fTabs.push_back(tab);
	if (tab->fView != nullptr) {
		// Hidden before it joins the container, so it does not show over the selected view.
		if (fSelection >= 0)
			tab->fView->Hide();
		fContainer->AddChild(tab->fView);
	}
	if (fSelection < 0)
		fSelection = fFocusTab = 0;
	_InvalidateTabs();
}


BTab*
BTabView::TabAt(int32 index) const
{
	return index >= 0 && index < CountTabs() ? fTabs[index] : nullptr;
}


BView*
BTabView::ViewForTab(int32 index) const
{
	BTab* tab = TabAt(index);
	return tab != nullptr ? tab->View() : nullptr;
}


void
BTabView::Select(int32 index)
{
	if (TabAt(index) == nullptr || index == fSelection)
		return;
	if (BView* hidden = ViewForTab(fSelection)) {
		// The focus moves out before the view is hidden. MakeFocus may set fFocusTab to the old
		// selection here, which the assignment below replaces.
		_LeaveFocus(hidden);
		hidden->Hide();
	}
	fSelection = fFocusTab = index;
	if (BView* shown = ViewForTab(index))
		shown->Show();
	_InvalidateTabs();
}


// The focus of a hidden view comes to the tab view, which a person just
// used, or else leaves the window's views.
void
BTabView::_LeaveFocus(BView* hidden)
{
	BWindow* window = Window();
	if (window == nullptr || !is_within(window->CurrentFocus(), hidden))
		return;
	if ((Flags() & B_NAVIGABLE) != 0)
		MakeFocus(true);
	else
		window->CurrentFocus()->MakeFocus(false);
}


void
BTabView::SetFocusTab(int32 index, bool focus)
{
	if (TabAt(index) == nullptr)
		return;
	if (focus != IsFocus())
		MakeFocus(focus);
	// Set after MakeFocus, which resets fFocusTab to the selection when the focus arrives.
	fFocusTab = index;
	_InvalidateTabs();
}


float
BTabView::_Width(int32 index) const
{
	float width = LookPainter::TabWidth(this, fTabs[index]->Label());
	switch (fTabWidth) {
		case B_WIDTH_FIXED:
			return LookPainter::kUsualTabWidth;
		case B_WIDTH_FROM_WIDEST:
			for (BTab* tab : fTabs)
				width = std::max(width, LookPainter::TabWidth(this, tab->Label()));
			return width;
		case B_WIDTH_FROM_LABEL:
			return width;
		default:
			// The usual width is a minimum here; a longer label widens its tab.
			return std::max(width, LookPainter::kUsualTabWidth);
	}
}


// Side by side from the left, each its width wide (right edge inclusive).
BRect
BTabView::TabFrame(int32 index) const
{
	if (TabAt(index) == nullptr)
		return BRect();
	float left = kTabsLeft;
	// Tabs 50 and 60 wide cover 4 to 53 and 54 to 113.
	for (int32 i = 0; i < index; i++)
		left += _Width(i);
	return BRect(left, 0, left + _Width(index) - 1, fTabHeight - 1);
}


void
BTabView::SetTabWidth(button_width width)
{
	fTabWidth = width;
	_InvalidateTabs();
}


void
BTabView::SetTabHeight(float height)
{
	// Written this way, the test also rejects NaN.
	if (!(height >= 0) || height == fTabHeight)
		return;
	fTabHeight = height;
	BRect bounds = Bounds();
	fContainer->MoveTo(1, height + 1);
	// BRect sizes are one less than the pixel count. With the view's bottom at 99 and a tab height
	// of 20, the container starts at 21 with a height of 77 and ends at 98, just inside the edge.
	fContainer->ResizeTo(bounds.Width() - 2, bounds.Height() - height - 2);
	Invalidate();
}


void
BTabView::_InvalidateTabs()
{
	BRect bounds = Bounds();
	// Reaches one row below the tabs, to the top of the frame that Draw joins to the selected tab.
	Invalidate(BRect(bounds.left, bounds.top, bounds.right, bounds.top + fTabHeight));
}


// The tabs behind first, the frame, then the tab in front over it.
void
BTabView::Draw(BRect)
{
	bool focusMarked = IsFocus() && Window() != nullptr && Window()->IsActive();
	auto draw = [&](int32 i) {
		uint32 state = fTabs[i]->IsEnabled() ? LookPainter::kEnabled : 0;
		if (i == fSelection)
			state |= LookPainter::kOn;
		if (i == fFocusTab && focusMarked)
			state |= LookPainter::kFocused;
		LookPainter::DrawTab(this, TabFrame(i), fTabs[i]->Label(), state);
	};
	for (int32 i = 0; i < CountTabs(); i++) {
		if (i != fSelection)
			draw(i);
	}
	BRect bounds = Bounds();
	LookPainter::DrawTabFrame(
		this, BRect(bounds.left, fTabHeight, bounds.right, bounds.bottom), TabFrame(fSelection));
	if (fSelection >= 0)
		draw(fSelection);
}


void
BTabView::MouseDown(BPoint where)
{
	for (int32 i = 0; i < CountTabs(); i++) {
		if (TabFrame(i).Contains(where) && fTabs[i]->IsEnabled()) {
			Select(i);
			return;
		}
	}
}


// Left and Right move the focus tab over the enabled tabs; Space and Enter
// select it.
void
BTabView::KeyDown(const char* bytes, int32 numBytes)
{
	if (numBytes != 1) {
		BView::KeyDown(bytes, numBytes);
		return;
	}
	switch (bytes[0]) {
		case B_LEFT_ARROW:
		case B_RIGHT_ARROW: {
			int32 step = bytes[0] == B_LEFT_ARROW ? -1 : 1;
			// Skips disabled tabs and stops at either end without wrapping: from tab 0 with tab 1
			// disabled, Right goes to tab 2. When no enabled tab follows, the focus tab stays.
			for (int32 i = fFocusTab + step; TabAt(i) != nullptr; i += step) {
				if (fTabs[i]->IsEnabled()) {
					SetFocusTab(i, true);
					break;
				}
			}
			break;
		}
		case B_SPACE:
		case B_ENTER:
			Select(fFocusTab);
			break;
		default:
			BView::KeyDown(bytes, numBytes);
	}
}


void
BTabView::MakeFocus(bool focus)
{
	// Compared before BView::MakeFocus changes the state, so a repeated call leaves fFocusTab
	// where the arrow keys put it.
	if (focus != IsFocus()) {
		if (focus)
			fFocusTab = fSelection;
		_InvalidateTabs();
	}
	BView::MakeFocus(focus);
}


void
BTabView::FrameResized(float, float)
{
	Invalidate();
}


BString
BTabView::ScriptValue() const
{
	BTab* tab = TabAt(fSelection);
	return tab != nullptr && tab->Label() != nullptr ? tab->Label() : "";
}


status_t
BTabView::ScriptInput(script_action action, const char* argument, BInputPlan* plan)
{
	if (action != B_SCRIPT_SELECT)
		return B_UNSUPPORTED;
	for (int32 i = 0; i < CountTabs(); i++) {
		const char* label = fTabs[i]->Label();
		// The first enabled tab with exactly this label is taken. The planned click goes to its
		// centre, rounded down, so the selection is made by MouseDown as for a person's click.
		if (label != nullptr && strcmp(label, argument) == 0 && fTabs[i]->IsEnabled()) {
			BRect frame = TabFrame(i);
			plan->Click(BPoint(
				floorf((frame.left + frame.right) / 2), floorf((frame.top + frame.bottom) / 2)));
			return B_OK;
		}
	}
	return B_BAD_VALUE;
}
