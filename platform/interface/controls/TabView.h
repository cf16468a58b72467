#pragma once

// Tabs over a frame that shows one view at a time: each tab holds a view,
// and selecting a tab (a click on it, or Space or Enter on the focus tab
// that the arrow keys move while the tab view has the focus) shows its
// view and hides the others. The views are children of the container
// view inside the frame, below a row of TabHeight() pixels of tabs. The
// first tab added is selected. The scripted user selects a tab by its
// label (`select`) and reads the selected tab's label (`expect`).

#include <vector>

#include <InterfaceDefs.h>
#include <ScriptedControl.h>
#include <Tab.h>
#include <View.h>

class _EXPORT BTabView : public BView, public BScriptedControl {
public:
	BTabView(BRect frame, const char* name, button_width width = B_WIDTH_AS_USUAL,
		uint32 resizingMode = B_FOLLOW_ALL,
		uint32 flags = B_FULL_UPDATE_ON_RESIZE | B_WILL_DRAW | B_NAVIGABLE_JUMP | B_FRAME_EVENTS
			| B_NAVIGABLE);
	// Deletes the tabs; their views go with the view tree.
	~BTabView() override;

	void Draw(BRect updateRect) override;
	void MouseDown(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MakeFocus(bool focus = true) override;
	void FrameResized(float newWidth, float newHeight) override;

	// Takes tab over (a new one for null) with target as its view.
	virtual void AddTab(BView* target, BTab* tab = nullptr);
	int32 CountTabs() const { return (int32)fTabs.size(); }
	BTab* TabAt(int32 index) const;
	BView* ViewForTab(int32 index) const;
	// Shows the tab's view only; the focus leaves the view it hides.
	virtual void Select(int32 index);
	// The selected tab, -1 before a tab is added.
	int32 Selection() const { return fSelection; }
	virtual void SetFocusTab(int32 index, bool focus);
	int32 FocusTab() const { return fFocusTab; }
	// Where a tab is, in the tab view's coordinates.
	virtual BRect TabFrame(int32 index) const;
	void SetTabWidth(button_width width);
	button_width TabWidth() const { return fTabWidth; }
	// Moves the container below the row of tabs.
	virtual void SetTabHeight(float height);
	float TabHeight() const { return fTabHeight; }
	BView* ContainerView() const { return fContainer; }

	// BScriptedControl: addressed by its view name; the selected tab's
	// label; `select` with a tab's label clicks that tab.
	BView* ScriptView() override { return this; }
	const char* ScriptLabel() const override { return nullptr; }
	BString ScriptValue() const override;
	bool ScriptEnabled() const override { return true; }
	status_t ScriptInput(script_action action, const char* argument, BInputPlan* plan) override;

private:
	friend class BTab;

	float _Width(int32 index) const;
	void _InvalidateTabs();
	void _LeaveFocus(BView* hidden);

	std::vector<BTab*> fTabs;
	BView* fContainer = nullptr;
	button_width fTabWidth;
	float fTabHeight = 0;
	int32 fSelection = -1;
	int32 fFocusTab = -1;
};
