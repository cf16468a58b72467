#pragma once

// How the host's windows are shown and answered during a command: on the
// display back-end --display names, by the scripted user playing --script
// or, on the headless display where nobody can answer them, following the
// unattended policy; --snapshots saves every window it answers.

#include <string>

#include "Command.h"

struct DisplayOptions {
	std::string display;
	std::string script;
	std::string snapshots;
};

// False with *error for a display that cannot be opened or a script that
// cannot be played.
bool StartDisplay(const DisplayOptions& options, std::string* error);
// Where the unattended policy answers the windows (headless, no --script),
// has the scripted user play script, a script's text, from now on and the
// policy after it: for a window the command wants answered otherwise than
// the policy would. Nothing where a person or --script answers. Only for a
// command that has shown no window yet, as the snapshots count anew.
void AnswerFirstBy(const std::string& script);
// text as one word of a script: quoted, its quotes and backslashes escaped.
std::string ScriptWord(const std::string& text);
// Ends the scripted user; a script that failed makes a command that
// succeeded fail, with the script's message.
ExitStatus FinishDisplay(ExitStatus status);
