/*
 * Launches a command with fork and execvp, drains its standard output through a pipe if asked, and
 * reaps it with wait4, which yields exit status and resource usage together. MedianRun repeats
 * this and picks one run by time.
 */
#include "WholeProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

// In the child: output to the pipe or to /dev/null, errors to /dev/null.
static void
StartChild(const std::vector<std::string>& arguments, int outputFd)
{
	int null = open("/dev/null", O_WRONLY);
	dup2(outputFd >= 0 ? outputFd : null, 1);
	dup2(null, 2);
	std::vector<char*> argv;
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);
	execvp(argv[0], argv.data());
	// Reached only when execvp fails. The status 127 leaves ok false in the parent, and _exit
	// skips the exit handlers and stdio buffers copied by fork.
	_exit(127);
}


ProcessRun
RunProcess(const std::vector<std::string>& arguments, bool keepOutput)
{
	ProcessRun run;
	int pipeFds[2] = {-1, -1};
	if (keepOutput && pipe(pipeFds) != 0)
		return run;
	double start = Now();
	pid_t pid = fork();
	if (pid < 0)
		return run;
	if (pid == 0) {
		if (keepOutput)
			close(pipeFds[0]);
		StartChild(arguments, pipeFds[1]);
	}
	if (keepOutput) {
		// read reports end of file only once every write end is closed, the parent's own included.
		close(pipeFds[1]);
		char buffer[4096];
		ssize_t got;
		// Draining comes before wait4, since a child that fills the pipe blocks until somebody
		// reads.
		while ((got = read(pipeFds[0], buffer, sizeof(buffer))) > 0)
			run.output.append(buffer, (size_t)got);
		close(pipeFds[0]);
	}
	int status = 0;
	rusage usage = {};
	if (wait4(pid, &status, 0, &usage) != pid)
		return run;
	run.seconds = Now() - start;
	run.peakMiB = usage.ru_maxrss / 1024.0;
	run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
	return run;
}


ProcessRun
MedianRun(const std::vector<std::string>& arguments, int runs, bool keepOutput)
{
	std::vector<ProcessRun> all;
	for (int i = 0; i < runs; i++) {
		all.push_back(RunProcess(arguments, keepOutput));
		if (!all.back().ok)
			return all.back();
	}
	// Taken before sorting, which loses the order of the runs.
	std::string output = all.back().output;
	std::sort(all.begin(), all.end(),
		[](const ProcessRun& a, const ProcessRun& b) { return a.seconds < b.seconds; });
	// Five runs give index 2; four also give 2, the slower of the middle pair.
	ProcessRun median = all[all.size() / 2];
	median.output = output;
	return median;
}


std::string
CommandLine(const std::vector<std::string>& arguments)
{
	std::string line;
	for (const std::string& argument : arguments)
		line += (line.empty() ? "" : " ") + argument;
	return line;
}
