#pragma once

// print-server run as a process of its own on a temporary root, started
// without waiting for it, so that a test can answer its windows on the X
// display meanwhile; its output is kept until it ends.

#include <string>
#include <vector>

#include <sys/types.h>

#include "TempFolder.h"

class HostProcess {
public:
	HostProcess() = default;
	// Ends the process if it still runs.
	~HostProcess();

	// Starts print-server --root <root> with the arguments; with display
	// set, DISPLAY is that for the process. False when it cannot start.
	bool Start(const std::vector<std::string>& arguments, const char* display = nullptr);
	bool Running();
	// Waits for the end: the exit status, -1 when it did not exit.
	int Wait();
	// Runs it to its end: the exit status.
	int Run(const std::vector<std::string>& arguments, const char* display = nullptr);

	std::string Output() const;
	std::string Errors() const;
	const std::string& Root() const { return fRoot.Path(); }

private:
	HostProcess(const HostProcess&) = delete;
	HostProcess& operator=(const HostProcess&) = delete;

	TempFolder fRoot{"x11-host"};
	TempFolder fOutput{"x11-host"};
	pid_t fPid = -1;
	int fStatus = -1;
};
