#pragma once

// Platform extension: how the scripted user finds a control and drives it.
// A view that a script may address implements BScriptedControl (every
// BControl does; a menu field or a list view can too). The scripted user
// looks controls up in a window by their label, their view name or their
// position among the window's controls (#N, in the order of the view
// tree), reads their value text for `expect`, and asks them for the input
// that carries out an action; it then plays that input through the window
// server as a person's, so a control is never driven by calling its
// handlers. Every call comes with the control's window locked.
//
// A new kind of control adds only its own part: its label (when it is not
// the BControl label), its value text, and a plan for the actions it
// offers: `choose` (a menu field: click it, then choose the item in the
// menu that opens), `select` (a list: click the item's row; a tab view:
// click the tab), `slide` (a slider: drag the thumb to the value's place,
// or keys), `type` (a text field: click it, select what is there, type).

#include <vector>

#include <Rect.h>
#include <String.h>

class BView;

enum script_action {
	B_SCRIPT_TYPE,
	B_SCRIPT_CHOOSE,
	B_SCRIPT_SELECT,
	B_SCRIPT_SLIDE,
};

// Input for the scripted user to play, step by step, with points in the
// coordinates of the view that made the plan.
class _EXPORT BInputPlan {
public:
	enum step_kind {
		B_STEP_CLICK,
		B_STEP_DRAG,
		// A named key as the script's `key` takes it ("Enter", "Shift+Tab").
		B_STEP_KEY,
		B_STEP_TEXT,
		// Waits for a window that opens after the steps before (a pop-up
		// menu) and carries out action with argument on its first control.
		B_STEP_IN_NEW_WINDOW,
	};

	struct Step {
		step_kind kind;
		BPoint where;
		BPoint to;
		BString text;
		script_action action;
	};

	void Click(BPoint where) { fSteps.push_back({B_STEP_CLICK, where, where, "", B_SCRIPT_TYPE}); }
	void Drag(BPoint from, BPoint to)
	{
		fSteps.push_back({B_STEP_DRAG, from, to, "", B_SCRIPT_TYPE});
	}
	void Key(const char* name) { fSteps.push_back({B_STEP_KEY, {}, {}, name, B_SCRIPT_TYPE}); }
	void Text(const char* text) { fSteps.push_back({B_STEP_TEXT, {}, {}, text, B_SCRIPT_TYPE}); }
	void InNewWindow(script_action action, const char* argument)
	{
		fSteps.push_back({B_STEP_IN_NEW_WINDOW, {}, {}, argument, action});
	}

	const std::vector<Step>& Steps() const { return fSteps; }

private:
	std::vector<Step> fSteps;
};

class _EXPORT BScriptedControl {
public:
	virtual ~BScriptedControl();

	virtual BView* ScriptView() = 0;
	// The label the control is addressed by; null or empty when it has none.
	virtual const char* ScriptLabel() const = 0;
	// What the control shows, as `expect` compares it.
	virtual BString ScriptValue() const = 0;
	// Whether it takes input now.
	virtual bool ScriptEnabled() const = 0;
	// Appends to plan the input that carries out action with argument.
	// B_UNSUPPORTED when the control has no such action, B_BAD_VALUE when
	// argument names nothing it offers. By default a control can be typed
	// into (a click at its centre, then the text) and nothing else.
	virtual status_t ScriptInput(script_action action, const char* argument, BInputPlan* plan);
};
