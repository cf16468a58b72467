#pragma once

// One tab of a tab view: its label and the view it shows when it is the
// selected tab. The tab view owns its tabs; the view belongs to the tab
// view's tree once the tab is added (BTabView::AddTab).

#include <String.h>

class BTabView;
class BView;

class _EXPORT BTab {
public:
	BTab(BView* view = nullptr);
	virtual ~BTab();

	// The label set, else the view's name; null for neither.
	const char* Label() const;
	virtual void SetLabel(const char* label);
	bool IsSelected() const;
	// A disabled tab cannot be selected by the user.
	virtual void SetEnabled(bool enabled);
	bool IsEnabled() const { return fEnabled; }
	BView* View() const { return fView; }
	// Before the tab is added; a tab view's tab keeps its view.
	virtual void SetView(BView* view);

private:
	friend class BTabView;

	BTab(const BTab&) = delete;
	BTab& operator=(const BTab&) = delete;

	BString fLabel;
	BView* fView = nullptr;
	BTabView* fTabView = nullptr;
	bool fEnabled = true;
};
