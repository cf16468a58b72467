#pragma once

// Platform extension: the scripted user, who answers the windows of a run
// that has no person at its screen. Start() reads the script (when there
// is one), then works on a thread of its own: it plays the script's lines
// against the windows as they appear (Script.h lists the actions), then
// follows the unattended policy for every window still or newly shown: an
// alert gets its default (last) button, a window with a default button
// gets that button, any other window its close box. With a snapshot folder
// every window the script waits for or the policy answers is saved there
// once, as "001-<title>.png", ... in the order they are saved. A line that
// fails ends the script; every window then gets its close box, so that the
// run unwinds, and Stop() reports the line.

#include <String.h>

class _EXPORT BScriptedUser {
public:
	// scriptPath and snapshotFolder may be null. B_BAD_VALUE with *error
	// set for a script that cannot be read or has a bad line,
	// B_NOT_ALLOWED while one runs already.
	static status_t Start(const char* scriptPath, const char* snapshotFolder, BString* error);
	// The same with the script's text itself, for a caller that makes the
	// script up (the host answering a dialog as its options say).
	static status_t StartWithText(
		const char* scriptText, const char* snapshotFolder, BString* error);
	// Ends the run: B_OK when every line of the script was played and held,
	// B_ERROR with *message naming the line otherwise (a line not reached
	// counts as failed). B_NO_INIT when none was started.
	static status_t Stop(BString* message);
	static bool IsRunning();
};
