#pragma once

// Plays a script's lines, in order, against the windows as they appear.
// A line that cannot be carried out (a window that does not appear, a
// control that is not there, an expectation that does not hold) ends the
// script with a message naming the line. Input goes through the window
// server as a person's; the player only locks a window to find what a line
// names and to read what it shows, never while input is being handled.

#include <vector>

#include <Messenger.h>
#include <String.h>

#include "ControlLookup.h"

class Script;
class UserSession;
struct ScriptLine;

class ScriptPlayer {
public:
	explicit ScriptPlayer(UserSession& session) :
		fSession(session)
	{
	}

	// True when every line passed; otherwise false with *error naming the
	// line that failed and why.
	bool Play(const Script& script, BString* error);

private:
	status_t _PlayLine(const ScriptLine& line, BString* problem);
	status_t _Wait(const ScriptLine& line, BString* problem);
	status_t _Click(const BString& label, BString* problem);
	status_t _Act(const ScriptLine& line, BString* problem);
	status_t _Key(const BString& name, BString* problem);
	status_t _Close(BString* problem);
	status_t _Snapshot(const BString& file, BString* problem);
	status_t _Expect(const BString& label, const BString& value, BString* problem);

	// The window lines act on: the one waited for while it is shown, else
	// the newest one shown.
	status_t _Current(BMessenger* window, BString* problem);
	status_t _PlaySteps(
		const BMessenger& window, const std::vector<WindowStep>& steps, BString* problem);
	// Waits until the window has handled its input: until it is idle or
	// gone, or a new window appeared for the next line to look at.
	void _Settle(const BMessenger& window, int64 appearance);

	UserSession& fSession;
	BMessenger fWaited;
};
