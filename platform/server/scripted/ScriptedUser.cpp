/*
 * Keeps at most one run, played on a thread of its own between a start call and Stop().
 * start_run() parses the script on the caller's thread, so a bad script is reported before any
 * thread exists. play() then plays the lines and goes on to the policy, which works until the
 * session is stopped. sLock guards sRun, which stays set after the script has finished, until
 * Stop() collects the result.
 */
#include "ScriptedUser.h"

#include <memory>
#include <mutex>

#include <OS.h>

#include "Script.h"
#include "ScriptPlayer.h"
#include "UnattendedPolicy.h"
#include "UserSession.h"

namespace {

// One run at a time.
struct Run {
	Script script;
	bool hasScript = false;
	std::unique_ptr<UserSession> session;
	thread_id thread = -1;
	// Written by the run's thread, read once it has ended.
	bool passed = true;
	BString message;
};

std::mutex sLock;
Run* sRun = nullptr;

int32
play(void* data)
{
	Run* run = static_cast<Run*>(data);
	UnattendedPolicy::Answer answer = UnattendedPolicy::Answer::kDefault;
	if (run->hasScript) {
		ScriptPlayer player(*run->session);
		run->passed = player.Play(run->script, &run->message);
		if (!run->passed)
			answer = UnattendedPolicy::Answer::kCloseEverything;
	}
	UnattendedPolicy(*run->session, answer).Run();
	return 0;
}


// Starts a run of script (null for none), read by load into the run.
status_t
start_run(const char* script, const char* snapshotFolder, BString* error,
	status_t (Script::*load)(const char*, BString*))
{
	std::lock_guard<std::mutex> guard(sLock);
	BString ignored;
	if (error == nullptr)
		error = &ignored;
	if (sRun != nullptr) {
		error->SetTo("the scripted user is running already");
		return B_NOT_ALLOWED;
	}
	std::unique_ptr<Run> run(new Run);
	if (script != nullptr) {
		if ((run->script.*load)(script, error) != B_OK)
			return B_BAD_VALUE;
		run->hasScript = true;
	}
	// The session must exist before the thread starts, because play() uses it at once.
	run->session.reset(new UserSession(snapshotFolder));
	run->thread = spawn_thread(play, "scripted user", B_NORMAL_PRIORITY, run.get());
	if (run->thread < 0 || resume_thread(run->thread) != B_OK) {
		error->SetTo("the scripted user cannot start");
		return B_NO_MORE_THREADS;
	}
	// Ownership passes to sRun only now; on the failures above the unique_ptr frees the run and a
	// later start can succeed.
	sRun = run.release();
	return B_OK;
}

} // namespace


status_t
BScriptedUser::Start(const char* scriptPath, const char* snapshotFolder, BString* error)
{
	return start_run(scriptPath, snapshotFolder, error, &Script::Load);
}


status_t
BScriptedUser::StartWithText(const char* scriptText, const char* snapshotFolder, BString* error)
{
	if (scriptText == nullptr) {
		if (error != nullptr)
			error->SetTo("no script");
		return B_BAD_VALUE;
	}
	return start_run(scriptText, snapshotFolder, error, &Script::SetTo);
}


status_t
BScriptedUser::Stop(BString* message)
{
	std::lock_guard<std::mutex> guard(sLock);
	if (sRun == nullptr)
		return B_NO_INIT;
	// Must come before the join, since the policy loop ends only when the session is stopping.
	sRun->session->Stop();
	status_t result;
	wait_for_thread(sRun->thread, &result);
	// Read after the join, so the thread no longer writes it. A run without a script keeps the
	// initial true and gives B_OK.
	status_t status = sRun->passed ? B_OK : B_ERROR;
	if (message != nullptr)
		*message = sRun->message;
	delete sRun;
	sRun = nullptr;
	return status;
}


bool
BScriptedUser::IsRunning()
{
	std::lock_guard<std::mutex> guard(sLock);
	return sRun != nullptr;
}
