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
// Ends the scripted user; a script that failed makes a command that
// succeeded fail, with the script's message.
ExitStatus FinishDisplay(ExitStatus status);

// Whether windows are answered by the unattended policy alone: headless,
// without a script.
bool IsUnattended();
// A command that answers its own dialog: the scripted user plays script
// on the windows that follow, in place of the --script or the policy, and
// saves them in the --snapshots folder. Before any window is shown. False
// with *error when a --script was given too (which is then dropped), as
// two scripts cannot both answer one dialog, or when the script cannot be
// played.
bool StartAnswer(const std::string& script, std::string* error);
// Ends that answer: false with *error naming the line that failed.
bool FinishAnswer(std::string* error);
// text as one word of a script: quoted, its quotes and backslashes escaped.
std::string ScriptWord(const std::string& text);
