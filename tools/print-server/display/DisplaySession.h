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
