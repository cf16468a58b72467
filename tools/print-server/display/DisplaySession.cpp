#include "DisplaySession.h"

#include <ScriptedUser.h>
#include <WindowServer.h>


bool
StartDisplay(const DisplayOptions& options, std::string* error)
{
	BString problem;
	// Without a name the window server chooses: the X display when DISPLAY
	// names one that answers, else headless.
	if (!options.display.empty()
		&& BWindowServer::SetDisplay(options.display.c_str(), &problem) != B_OK) {
		*error = problem.String();
		return false;
	}
	bool headless = BWindowServer::DisplayName() == std::string("headless");
	if (options.script.empty() && !headless)
		return true;
	const char* script = options.script.empty() ? nullptr : options.script.c_str();
	const char* snapshots = options.snapshots.empty() ? nullptr : options.snapshots.c_str();
	if (BScriptedUser::Start(script, snapshots, &problem) != B_OK) {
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
		if (status == ExitStatus::kDone)
			return ExitStatus::kFailed;
	}
	return status;
}
