#pragma once

// The pop-up window of an open menu: borderless, placed under the field's
// box (above it when the screen has no room below), holding the menu's
// items (MenuPanel.h). While it is shown it takes every key and pointer
// event of the process's windows, as a person's open menu does, so that a
// click anywhere outside it closes it without a choice; it closes the same
// way when another window becomes active or it is asked to quit.

#include <vector>

#include <Window.h>

#include "MenuPanel.h"

class MenuWindow : public BWindow {
public:
	// under is the field's box on the screen.
	MenuWindow(const char* name, const std::vector<MenuEntry>& entries, bool triggers, BRect under,
		const BMessenger& field);

	void DispatchMessage(BMessage* message, BHandler* handler) override;
	void WindowActivated(bool active) override;
	bool QuitRequested() override;

	MenuPanel* Panel() const { return fPanel; }

private:
	MenuPanel* fPanel;
};
