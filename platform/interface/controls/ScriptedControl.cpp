/*
 * Supplies the default plan, which handles typing only: the click at the view's centre comes
 * before the text.
 */
#include "ScriptedControl.h"

#include <View.h>


BScriptedControl::~BScriptedControl() = default;


status_t
BScriptedControl::ScriptInput(script_action action, const char* argument, BInputPlan* plan)
{
	if (action != B_SCRIPT_TYPE)
		return B_UNSUPPORTED;
	BRect bounds = ScriptView()->Bounds();
	plan->Click(BPoint((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2));
	plan->Text(argument);
	return B_OK;
}
