/*
 * Carries out the script's lines in order and stops at the first that fails. _PlayLine() sends
 * each line to its handler; all but "wait" then choose their window through _Current(), which
 * prefers the window of the last successful wait. Lines that work a control look it up and plan
 * the input under a LockedWindow, release it, and pass the resulting steps to _PlaySteps().
 * _Settle() then holds the script back until the window has dealt with the input or another window
 * has appeared.
 */
#include "ScriptPlayer.h"

#include <InputInjector.h>
#include <OS.h>
#include <Window.h>
#include <WindowServer.h>
#include <WindowSnapshot.h>

#include "LockedWindow.h"
#include "Script.h"
#include "UserSession.h"
#include "WindowList.h"

namespace {

// How long a window may take to answer before a line gives up on it.
const bigtime_t kAnswerTime = 10 * 1000000;
const bigtime_t kSettleSlice = 50000;

const char*
action_verb(script_action action)
{
	switch (action) {
		case B_SCRIPT_CHOOSE:
			return "choose from";
		case B_SCRIPT_SELECT:
			return "select in";
		case B_SCRIPT_SLIDE:
			return "slide";
		default:
			return "type into";
	}
}

// Only the actions that _PlayLine() leaves to _Act() come here, so what remains after the three
// tests is "type".
script_action
action_of(const BString& name)
{
	if (name == "choose")
		return B_SCRIPT_CHOOSE;
	if (name == "select")
		return B_SCRIPT_SELECT;
	if (name == "slide")
		return B_SCRIPT_SLIDE;
	return B_SCRIPT_TYPE;
}

// The control label names in the locked window; null with *problem set
// when the window did not answer or has no such control.
BScriptedControl*
find_control(const LockedWindow& locked, const char* label, BString* problem)
{
	// LockedWindow holds no window when it could not lock one in time, so this test must come
	// before any lookup.
	if (locked.Window() == nullptr) {
		problem->SetTo("the window did not answer");
		return nullptr;
	}
	BScriptedControl* control = ControlLookup::Find(locked.Window(), label);
	if (control == nullptr)
		problem->SetToFormat("no control \"%s\" in \"%s\"", label, locked.Window()->Title());
	return control;
}

// The steps that carry out action with argument on control.
status_t
plan_steps(BScriptedControl* control, script_action action, const char* argument,
	std::vector<WindowStep>* steps)
{
	BInputPlan plan;
	status_t status = control->ScriptInput(action, argument, &plan);
	// steps is written only on success. The view's coordinates are converted at once because the
	// caller still holds the lock.
	if (status == B_OK)
		*steps = ControlLookup::InWindow(control->ScriptView(), plan);
	return status;
}

} // namespace


bool
ScriptPlayer::Play(const Script& script, BString* error)
{
	for (const ScriptLine& line : script.Lines()) {
		BString problem;
		if (_PlayLine(line, &problem) != B_OK) {
			error->SetToFormat(
				"script line %d (%s): %s", (int)line.number, line.text.String(), problem.String());
			return false;
		}
	}
	return true;
}


status_t
ScriptPlayer::_PlayLine(const ScriptLine& line, BString* problem)
{
	const std::vector<BString>& args = line.arguments;
	status_t status;
	if (line.action == "wait")
		status = _Wait(line, problem);
	else if (line.action == "click")
		status = _Click(args[0], problem);
	else if (line.action == "key")
		status = _Key(args[0], problem);
	else if (line.action == "close")
		status = _Close(problem);
	else if (line.action == "snapshot")
		status = _Snapshot(args[0], problem);
	else if (line.action == "expect")
		status = _Expect(args[0], args[1], problem);
	else
		status = _Act(line, problem);
	// A wait cut short by Stop() returns B_CANCELED without a message, so one is set here for
	// Play() to report.
	if (status == B_CANCELED)
		problem->SetTo("the run ended before this line was done");
	return status;
}


// The choice is made afresh for each line. A dialog that opens over the waited-for window does not
// take over while that window is shown; the script needs a "wait" naming the dialog to act on it.
status_t
ScriptPlayer::_Current(BMessenger* window, BString* problem)
{
	*window = BWindowServer::IsShown(fWaited) ? fWaited : BWindowServer::NewestWindow();
	if (window->IsValid())
		return B_OK;
	problem->SetTo("no window is shown");
	return B_ERROR;
}


status_t
ScriptPlayer::_Wait(const ScriptLine& line, BString* problem)
{
	const char* title = line.arguments[0].String();
	float seconds = Script::WaitSeconds(line);
	BMessenger window;
	// The script's seconds limit only the appearance of the window. Becoming idle has its own
	// limit of 10 s, so "wait Print 2" can take about 12 s before it fails.
	status_t status = fSession.WaitForWindow(title, (bigtime_t)(seconds * 1e6), &window);
	if (status == B_OK)
		status = fSession.WaitUntilIdle(window, kAnswerTime);
	if (status == B_TIMED_OUT || status == B_BAD_PORT_ID) {
		problem->SetToFormat(
			"no window \"%s\" was shown and ready within %g seconds", title, seconds);
	}
	if (status != B_OK)
		return status;
	// Set only once the window is ready; later lines then keep to it until it is no longer shown.
	fWaited = window;
	// Saved now, before the following lines change what the window shows.
	fSession.SaveOnce(window);
	return B_OK;
}


status_t
ScriptPlayer::_Click(const BString& label, BString* problem)
{
	BMessenger window;
	if (_Current(&window, problem) != B_OK)
		return B_ERROR;
	std::vector<WindowStep> steps;
	{
		// The inner block ends the lock before the click is sent, because the window needs its own
		// lock to handle input. The control pointer must not leave the block; only the computed
		// point does.
		LockedWindow locked(window, kAnswerTime);
		BScriptedControl* control = find_control(locked, label.String(), problem);
		if (control == nullptr)
			return B_ERROR;
		BPoint centre = ControlLookup::Centre(control);
		// A click step is played from its first point alone; the second point, text and action
		// just fill the struct.
		steps.push_back({BInputPlan::B_STEP_CLICK, centre, centre, "", B_SCRIPT_TYPE});
	}
	return _PlaySteps(window, steps, problem);
}


// type, choose, select and slide: the control plans the input.
status_t
ScriptPlayer::_Act(const ScriptLine& line, BString* problem)
{
	const char* label = line.arguments[0].String();
	const char* argument = line.arguments[1].String();
	script_action action = action_of(line.action);
	BMessenger window;
	if (_Current(&window, problem) != B_OK)
		return B_ERROR;
	std::vector<WindowStep> steps;
	{
		LockedWindow locked(window, kAnswerTime);
		BScriptedControl* control = find_control(locked, label, problem);
		if (control == nullptr)
			return B_ERROR;
		// A person cannot work a disabled control; keys meant for one would
		// reach another.
		if (!control->ScriptEnabled()) {
			problem->SetToFormat("\"%s\" is disabled", label);
			return B_NOT_ALLOWED;
		}
		status_t status = plan_steps(control, action, argument, &steps);
		// Two kinds of failure get two messages: a control that does not know the action at all
		// (cannot slide "Name") and one that knows it but not the argument ("Paper" offers no
		// "A5").
		if (status == B_UNSUPPORTED) {
			problem->SetToFormat("cannot %s \"%s\"", action_verb(action), label);
			return status;
		}
		if (status != B_OK) {
			problem->SetToFormat("\"%s\" offers no \"%s\"", label, argument);
			return status;
		}
	}
	return _PlaySteps(window, steps, problem);
}


status_t
ScriptPlayer::_Key(const BString& name, BString* problem)
{
	BMessenger window;
	if (_Current(&window, problem) != B_OK)
		return B_ERROR;
	std::vector<WindowStep> steps;
	// A key is sent to the window, not to a named control, so the points stay unused.
	steps.push_back({BInputPlan::B_STEP_KEY, BPoint(), BPoint(), name, B_SCRIPT_TYPE});
	return _PlaySteps(window, steps, problem);
}


status_t
ScriptPlayer::_Close(BString* problem)
{
	BMessenger window;
	if (_Current(&window, problem) != B_OK)
		return B_ERROR;
	// Read before the close request, so that a dialog the window opens in reply counts as new and
	// ends the settling.
	int64 appearance = BWindowServer::LastAppearance();
	BInputInjector::CloseBox(window);
	_Settle(window, appearance);
	return B_OK;
}


status_t
ScriptPlayer::_Snapshot(const BString& file, BString* problem)
{
	BMessenger window;
	if (_Current(&window, problem) != B_OK)
		return B_ERROR;
	BString path = fSession.SnapshotPath(file.String());
	if (BWindowSnapshot::Save(window, path.String(), kAnswerTime) != B_OK) {
		problem->SetToFormat("cannot save the window as \"%s\"", path.String());
		return B_ERROR;
	}
	return B_OK;
}


// A control's value text, or, for the words "enabled" and "disabled",
// whether it takes input; a window's title names the window, whose value
// is an alert's text.
status_t
ScriptPlayer::_Expect(const BString& label, const BString& value, BString* problem)
{
	BMessenger window;
	if (_Current(&window, problem) != B_OK)
		return B_ERROR;
	LockedWindow locked(window, kAnswerTime);
	BString shown;
	// A control found by the same name wins over the title: in a window titled "Copies" with a
	// field "Copies:", the field's value is compared.
	if (locked.Window() != nullptr && label == locked.Window()->Title()
		&& ControlLookup::Find(locked.Window(), label.String()) == nullptr)
		shown = ControlLookup::WindowValue(locked.Window());
	else {
		BScriptedControl* control = find_control(locked, label.String(), problem);
		if (control == nullptr)
			return B_ERROR;
		shown = control->ScriptValue();
		bool state = value == "enabled" || value == "disabled";
		// The control's own text is tried first, so one that really shows "disabled" matches as
		// text. Otherwise its state replaces the text: a field showing "3" passes "expect Copies
		// enabled" when enabled, and a failure message then names the state.
		if (state && shown != value)
			shown = control->ScriptEnabled() ? "enabled" : "disabled";
	}
	if (shown == value)
		return B_OK;
	problem->SetToFormat("\"%s\" shows \"%s\"", label.String(), shown.String());
	return B_ERROR;
}


status_t
ScriptPlayer::_PlaySteps(
	const BMessenger& window, const std::vector<WindowStep>& steps, BString* problem)
{
	// Taken before the first step; read later, it could already include a window the input opened,
	// and that window would go unnoticed.
	int64 appearance = BWindowServer::LastAppearance();
	for (const WindowStep& step : steps) {
		status_t status = B_OK;
		switch (step.kind) {
			case BInputPlan::B_STEP_CLICK:
				status = BInputInjector::Click(window, step.where);
				break;
			case BInputPlan::B_STEP_DRAG:
				status = BInputInjector::Drag(window, step.where, step.to);
				break;
			case BInputPlan::B_STEP_KEY: {
				// An open menu holds the keyboard: what a key does there (a
				// choice, the menu closing) is done before the script goes on.
				BMessenger target = WindowList::Get().InputTarget(window, nullptr);
				// The target was looked up before this call because the key itself may close the
				// menu.
				status = BInputInjector::KeyNamed(window, step.text.String());
				if (status == B_BAD_VALUE) {
					problem->SetToFormat("no key named \"%s\"", step.text.String());
					return status;
				}
				if (status == B_OK && target != window)
					BWindowServer::WaitUntilIdle(target, kAnswerTime);
				break;
			}
			case BInputPlan::B_STEP_TEXT:
				status = BInputInjector::Type(window, step.text.String());
				break;
			case BInputPlan::B_STEP_IN_NEW_WINDOW: {
				_Settle(window, appearance);
				// Starts from the count before the steps, so a window that has already opened is
				// found instead of a further one being awaited. The copy keeps appearance out of
				// the call's reach.
				int64 serial = appearance;
				BMessenger opened;
				if (BWindowServer::WaitForNextWindow(&serial, kAnswerTime, &opened) != B_OK) {
					problem->SetTo("no window opened to choose from");
					return B_ERROR;
				}
				fSession.WaitUntilIdle(opened, kAnswerTime);
				std::vector<WindowStep> inner;
				{
					LockedWindow locked(opened, kAnswerTime);
					// The first control of the opened window plans the step's own action and text.
					// A window that cannot be locked gives an empty list and ends in the same
					// error as one without controls.
					std::vector<BScriptedControl*> controls = locked.Window() != nullptr
						? ControlLookup::Controls(locked.Window())
						: std::vector<BScriptedControl*>();
					if (controls.empty()
						|| plan_steps(controls[0], step.action, step.text.String(), &inner)
							!= B_OK) {
						problem->SetToFormat(
							"no \"%s\" to %s", step.text.String(), action_verb(step.action));
						return B_ERROR;
					}
				}
				// Plays the inner steps with the lock released; they may in turn open a window and
				// come back through this case.
				status = _PlaySteps(opened, inner, problem);
				if (status != B_OK)
					return status;
				// What was chosen there comes back to this window, which
				// the settling below then waits for.
				appearance = BWindowServer::LastAppearance();
				break;
			}
		}
		// The window's port is gone, for instance because a click closed it. This leaves the loop,
		// drops the remaining steps and still counts the line as played.
		if (status == B_BAD_PORT_ID)
			break;
		if (status != B_OK) {
			problem->SetTo("the window took no input");
			return status;
		}
	}
	_Settle(window, appearance);
	return B_OK;
}


void
ScriptPlayer::_Settle(const BMessenger& window, int64 appearance)
{
	bigtime_t deadline = system_time() + kAnswerTime;
	while (!fSession.Stopping() && system_time() < deadline
		&& BWindowServer::LastAppearance() == appearance) {
		// Waiting in slices of 50 ms lets the loop notice a stop or a new window even when this
		// window stays busy, as it may while a dialog it opened is up. Any status but a timeout
		// ends the settling, and running out of the 10 s is not an error.
		status_t status = BWindowServer::WaitUntilIdle(window, kSettleSlice);
		if (status != B_TIMED_OUT)
			return;
	}
}
