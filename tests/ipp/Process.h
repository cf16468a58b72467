#pragma once

// A program run by a test in the background, with its output in files. It
// is sent SIGTERM if the test process dies first, and is ended and reaped
// when the object goes.

#include <sys/types.h>

#include <string>
#include <vector>

class Process {
public:
	Process() = default;
	~Process();

	Process(const Process&) = delete;
	Process& operator=(const Process&) = delete;

	// Starts argv[0] (a path) with its output written to outPath and
	// errPath; false when it cannot be started.
	bool Start(const std::vector<std::string>& argv, const std::string& outPath,
		const std::string& errPath);
	bool Running();
	// Waits for the end; the exit status, or -1 when it did not exit.
	int Wait();
	// SIGTERM, then after a while SIGKILL; reaps the process.
	void Stop();
	pid_t Pid() const { return fPid; }

	// Runs argv to its end; its exit status, or -1.
	static int Run(const std::vector<std::string>& argv);

private:
	pid_t fPid = -1;
	int fStatus = -1;
};
