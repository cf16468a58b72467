#pragma once

// How the scripted user finds what a script names in a window, and turns a
// control's input plan into steps in window coordinates. Everything here
// is called with the window locked; the steps it returns are plain data,
// played after the lock is released.

#include <vector>

#include <ScriptedControl.h>
#include <String.h>

class BView;
class BWindow;

// One step of input in window coordinates.
struct WindowStep {
	BInputPlan::step_kind kind;
	BPoint where;
	BPoint to;
	BString text;
	script_action action;
};

class ControlLookup {
public:
	// The shown controls of the window, in the order of its view tree.
	static std::vector<BScriptedControl*> Controls(BWindow* window);
	// By label (the colon and spaces that end one may be left out), else
	// by view name, else as #N (N from 1); null if none.
	static BScriptedControl* Find(BWindow* window, const char* name);
	// The control's frame centre in window coordinates.
	static BPoint Centre(BScriptedControl* control);
	// The plan's steps in window coordinates.
	static std::vector<WindowStep> InWindow(BView* view, const BInputPlan& plan);
	// What the window shows as a whole: an alert's text, else its title.
	static BString WindowValue(BWindow* window);
};
