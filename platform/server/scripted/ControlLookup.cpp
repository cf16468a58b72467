/*
 * Gathers the scripted controls of a window's view tree, picks one by name, and converts points
 * from a view's coordinates to the window's. Find() searches the list that Controls() builds, so
 * #N counts in that same order. The control pointers belong to the live views and hold only under
 * the window's lock, while InWindow() returns plain values that can be used after it.
 */
#include "ControlLookup.h"

#include <stdlib.h>
#include <string.h>

#include <Alert.h>
#include <View.h>
#include <Window.h>

namespace {

void
collect(BView* view, std::vector<BScriptedControl*>* controls)
{
	// A hidden view ends the descent, so the controls inside it are neither found by name nor
	// counted for #N.
	if (view->IsHidden())
		return;
	if (BScriptedControl* control = dynamic_cast<BScriptedControl*>(view))
		controls->push_back(control);
	for (int32 i = 0; i < view->CountChildren(); i++)
		collect(view->ChildAt(i), controls);
}

BPoint
to_window(BView* view, BPoint point)
{
	return view->Window()->ConvertFromScreen(view->ConvertToScreen(point));
}

// A label as a person names it: without the colon and spaces that end a
// field's label ("Copies: ").
BString
bare(const char* label)
{
	int32 length = (int32)strlen(label);
	while (length > 0 && (label[length - 1] == ' ' || label[length - 1] == ':'))
		length--;
	return BString(label, length);
}

// N of "#N" when name is one, else 0.
int32
position(const char* name)
{
	if (name[0] != '#' || name[1] < '1' || name[1] > '9')
		return 0;
	char* end = nullptr;
	long number = strtol(name + 1, &end, 10);
	// "#12" gives 12, while "#12a" stops at the 'a' and gives 0. The upper limit also catches
	// numbers strtol clamps, so the cast cannot cut one short.
	return *end == '\0' && number > 0 && number < 100000 ? (int32)number : 0;
}

} // namespace


std::vector<BScriptedControl*>
ControlLookup::Controls(BWindow* window)
{
	std::vector<BScriptedControl*> controls;
	for (int32 i = 0; i < window->CountChildren(); i++)
		collect(window->ChildAt(i), &controls);
	return controls;
}


BScriptedControl*
ControlLookup::Find(BWindow* window, const char* name)
{
	std::vector<BScriptedControl*> controls = Controls(window);
	// Each pass covers the whole list, so an exact label on a later control beats a trimmed one on
	// an earlier control.
	for (BScriptedControl* control : controls) {
		const char* label = control->ScriptLabel();
		if (label != nullptr && strcmp(label, name) == 0)
			return control;
	}
	for (BScriptedControl* control : controls) {
		const char* label = control->ScriptLabel();
		// A label such as ": " is empty once bare, so an empty name is kept from matching it.
		if (label != nullptr && name[0] != '\0' && bare(label) == name)
			return control;
	}
	for (BScriptedControl* control : controls) {
		const char* viewName = control->ScriptView()->Name();
		if (viewName != nullptr && strcmp(viewName, name) == 0)
			return control;
	}
	int32 n = position(name);
	return n > 0 && n <= (int32)controls.size() ? controls[n - 1] : nullptr;
}


BPoint
ControlLookup::Centre(BScriptedControl* control)
{
	BView* view = control->ScriptView();
	BRect bounds = view->Bounds();
	return to_window(
		view, BPoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2));
}


std::vector<WindowStep>
ControlLookup::InWindow(BView* view, const BInputPlan& plan)
{
	std::vector<WindowStep> steps;
	for (const BInputPlan::Step& step : plan.Steps()) {
		steps.push_back({step.kind, to_window(view, step.where), to_window(view, step.to),
			step.text, step.action});
	}
	return steps;
}


BString
ControlLookup::WindowValue(BWindow* window)
{
	if (BAlert* alert = dynamic_cast<BAlert*>(window))
		return alert->_Text();
	return window->Title();
}
