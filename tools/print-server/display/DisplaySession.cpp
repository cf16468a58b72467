#include "DisplaySession.h"

#include <unistd.h>

#include <ScriptedUser.h>
#include <WindowServer.h>

#include "TemporaryFile.h"

namespace {

// Whether the unattended policy answers, and where it saves the windows.
bool sUnattended = false;
std::string sSnapshots;

const char*
OrNull(const std::string& text)
{
	return text.empty() ? nullptr : text.c_str();
}

}	// namespace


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
	if (BScriptedUser::Start(OrNull(options.script), OrNull(options.snapshots), &problem)
			!= B_OK) {
		*error = problem.String();
		return false;
	}
	sUnattended = options.script.empty();
	sSnapshots = options.snapshots;
	return true;
}


// The script is read as the scripted user starts, so its file goes at once.
void
AnswerFirstBy(const std::string& script)
{
	if (!sUnattended)
		return;
	TemporaryFile file(TemporaryFolder(), "print-server-script-");
	if (file.FD() < 0 || write(file.FD(), script.data(), script.size())
			!= (ssize_t)script.size())
		return;
	BScriptedUser::Stop(nullptr);
	BString problem;
	if (BScriptedUser::Start(file.Path().c_str(), OrNull(sSnapshots), &problem) != B_OK)
		BScriptedUser::Start(nullptr, OrNull(sSnapshots), &problem);
}


std::string
ScriptWord(const std::string& text)
{
	std::string word = "\"";
	for (char c : text) {
		if (c == '"' || c == '\\')
			word += '\\';
		word += c;
	}
	return word + "\"";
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
