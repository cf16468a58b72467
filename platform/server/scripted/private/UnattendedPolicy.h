#pragma once

// Answers every window as nobody is there to: an alert with its default
// (last) button, a window with a default button with that button, any
// other window with its close box; with a snapshot folder each window is
// saved before it is answered. The newest window comes first, so that a
// modal alert is answered before the window waiting for it. A window still
// shown some time after its answer gets its close box, and is left alone
// if even that does not end it. After a failed script every window gets
// its close box at once, so that the run can unwind without choosing
// anything on the user's behalf.

#include <vector>

#include <Messenger.h>

class UserSession;

class UnattendedPolicy {
public:
	enum class Answer {
		kDefault,
		kCloseEverything
	};

	UnattendedPolicy(UserSession& session, Answer answer) :
		fSession(session),
		fAnswer(answer)
	{
	}

	// Until the session stops.
	void Run();

private:
	struct Handled {
		BMessenger window;
		bigtime_t due = 0;
		int32 stage = 0;
	};

	// The newest shown window whose turn it is; false when none is.
	bool _Next(BMessenger* window, Handled** handled, bigtime_t* soonest);
	void _Answer(const BMessenger& window);
	bool _Known(const BMessenger& window) const;

	UserSession& fSession;
	Answer fAnswer;
	std::vector<Handled> fHandled;
};
