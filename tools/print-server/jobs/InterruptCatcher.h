#pragma once

// While one lives, Ctrl-C (SIGINT) does not end the program but is noted,
// so that a command can end what it is doing cleanly and then exit as an
// interrupted command does. Every later Ctrl-C is noted the same way.

#include <signal.h>

class InterruptCatcher {
public:
	InterruptCatcher();
	// Puts the previous action back.
	~InterruptCatcher();

	// Whether Ctrl-C came while one lived.
	static bool Caught();

private:
	InterruptCatcher(const InterruptCatcher&) = delete;
	InterruptCatcher& operator=(const InterruptCatcher&) = delete;

	struct sigaction fPrevious = {};
};
