/*
 * Keeps one copy of the display options and drives the scripted user from it. StartDisplay stores
 * the options, picks the display and starts the user; StartAnswer and FinishAnswer put a command's
 * own script in its place; FinishDisplay stops the user and turns a script failure into a failed
 * exit status.
 */
#include "DisplaySession.h"

#include <ScriptedUser.h>
#include <WindowServer.h>

namespace {

DisplayOptions sOptions;

const char*
SnapshotFolder()
{
	return sOptions.snapshots.empty() ? nullptr : sOptions.snapshots.c_str();
}

} // namespace


bool
StartDisplay(const DisplayOptions& options, std::string* error)
{
	// Stored before anything can fail, because SnapshotFolder, IsUnattended and StartAnswer read
	// it later.
	sOptions = options;
	BString problem;
	// Without a name the window server chooses: the X display when DISPLAY
	// names one that answers, else headless.
	if (!options.display.empty()
		&& BWindowServer::SetDisplay(options.display.c_str(), &problem) != B_OK) {
		*error = problem.String();
		return false;
	}
	// The std::string makes this a comparison of the text, not of pointers.
	bool headless = BWindowServer::DisplayName() == std::string("headless");
	if (options.script.empty() && !headless)
		return true;
	// Null stands for the unattended policy and is reached only on the headless display.
	const char* script = options.script.empty() ? nullptr : options.script.c_str();
	if (BScriptedUser::Start(script, SnapshotFolder(), &problem) != B_OK) {
		*error = problem.String();
		return false;
	}
	return true;
}


ExitStatus
FinishDisplay(ExitStatus status)
{
	BString message;
	if (BScriptedUser::Stop(&message) == B_ERROR) {
		Fail(ExitStatus::kFailed, message.String());
		// A command that had already failed keeps its own, more specific status.
		if (status == ExitStatus::kDone)
			return ExitStatus::kFailed;
	}
	return status;
}


bool
IsUnattended()
{
	return sOptions.script.empty() && BWindowServer::DisplayName() == std::string("headless");
}


bool
StartAnswer(const std::string& script, std::string* error)
{
	// Neither the policy nor a --script has answered anything yet: no
	// window was shown.
	BScriptedUser::Stop(nullptr);
	if (!sOptions.script.empty()) {
		*error = "--script cannot answer a dialog the command's options answer";
		return false;
	}
	BString problem;
	if (BScriptedUser::StartWithText(script.c_str(), SnapshotFolder(), &problem) != B_OK) {
		*error = problem.String();
		return false;
	}
	return true;
}


bool
FinishAnswer(std::string* error)
{
	BString message;
	if (BScriptedUser::Stop(&message) == B_ERROR) {
		*error = message.String();
		return false;
	}
	return true;
}


std::string
ScriptWord(const std::string& text)
{
	std::string word = "\"";
	for (char c : text) {
		// The text a"b becomes "a\"b".
		if (c == '"' || c == '\\')
			word += '\\';
		word += c;
	}
	return word + "\"";
}
