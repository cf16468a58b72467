#pragma once

// Runs a command as a process of its own and measures it from outside, as a
// user would see it: wall time from fork to exit, and the peak resident set
// the kernel accounted for it.

#include <time.h>

#include <string>
#include <vector>

// Seconds on the monotonic clock.
inline double
Now()
{
	timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec + ts.tv_nsec * 1e-9;
}

struct ProcessRun {
	bool ok = false; // started, and exited with status 0
	double seconds = 0;
	double peakMiB = 0;
	std::string output; // standard output, when it was asked for
};

// Runs arguments (arguments[0] looked up in PATH). Standard error is thrown
// away, and standard output too unless keepOutput.
ProcessRun RunProcess(const std::vector<std::string>& arguments, bool keepOutput);

// The run of median time out of runs runs (the output of the last run);
// not ok as soon as one run fails.
ProcessRun MedianRun(const std::vector<std::string>& arguments, int runs, bool keepOutput);

// The command line, for the report.
std::string CommandLine(const std::vector<std::string>& arguments);
