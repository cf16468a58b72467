/*
 * Holds a tab's label, view and enabled state; BTabView::AddTab sets fTabView, and until then
 * changes redraw nothing and the tab does not count as selected.
 */
#include "Tab.h"

#include <TabView.h>
#include <View.h>


BTab::BTab(BView* view) :
	fView(view)
{
}


BTab::~BTab() = default;


const char*
BTab::Label() const
{
	if (!fLabel.IsEmpty())
		return fLabel.String();
	return fView != nullptr ? fView->Name() : nullptr;
}


void
BTab::SetLabel(const char* label)
{
	fLabel = label;
	if (fTabView != nullptr)
		fTabView->_InvalidateTabs();
}


bool
BTab::IsSelected() const
{
	return fTabView != nullptr && fTabView->TabAt(fTabView->Selection()) == this;
}


void
BTab::SetEnabled(bool enabled)
{
	fEnabled = enabled;
	if (fTabView != nullptr)
		fTabView->_InvalidateTabs();
}


void
BTab::SetView(BView* view)
{
	// Ignored once added, because the view is then in the container.
	if (fTabView == nullptr)
		fView = view;
}
