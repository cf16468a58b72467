/*
 * Spawns print-server with its standard output and error sent to two files, and collects its exit
 * status with waitpid. A positive fPid means a child not yet collected. Running and Wait both
 * store the status in fStatus and set fPid back to -1, so after Running has seen the end, Wait
 * still returns that status without waiting. Output and Errors read the files as they are, so
 * while the process runs they may be partial.
 */
#include "HostProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>

#include "FileBytes.h"

extern char** environ;


HostProcess::~HostProcess()
{
	if (Running())
		kill(fPid, SIGTERM);
	Wait();
}


bool
HostProcess::Start(const std::vector<std::string>& arguments, const char* display)
{
	std::vector<std::string> full = { PRINT_SERVER_PATH, "--root", Root() };
	full.insert(full.end(), arguments.begin(), arguments.end());
	// These pointers lead into the strings of full, which must stay unchanged until the spawn.
	std::vector<char*> argv;
	for (std::string& argument : full)
		argv.push_back(&argument[0]);
	argv.push_back(nullptr);
	std::vector<std::string> variables;
	for (char** variable = environ; *variable != nullptr; variable++) {
		// An inherited DISPLAY is left out when display is given, so the one added below is the
		// only one.
		if (display == nullptr || strncmp(*variable, "DISPLAY=", 8) != 0)
			variables.push_back(*variable);
	}
	if (display != nullptr)
		variables.push_back(std::string("DISPLAY=") + display);
	std::vector<char*> envp;
	for (std::string& variable : variables)
		envp.push_back(&variable[0]);
	envp.push_back(nullptr);

	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_addopen(&actions, 1, (fOutput / "stdout").c_str(),
		O_WRONLY | O_CREAT | O_TRUNC, 0644);
	posix_spawn_file_actions_addopen(&actions, 2, (fOutput / "stderr").c_str(),
		O_WRONLY | O_CREAT | O_TRUNC, 0644);
	bool started = posix_spawn(&fPid, argv[0], &actions, nullptr, argv.data(),
		envp.data()) == 0;
	posix_spawn_file_actions_destroy(&actions);
	if (!started)
		fPid = -1;
	return started;
}


bool
HostProcess::Running()
{
	if (fPid <= 0)
		return false;
	int status = 0;
	pid_t ended = waitpid(fPid, &status, WNOHANG);
	if (ended == 0)
		return true;
	fStatus = ended == fPid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	fPid = -1;
	return false;
}


int
HostProcess::Wait()
{
	if (fPid > 0) {
		int status = 0;
		waitpid(fPid, &status, 0);
		fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
		fPid = -1;
	}
	return fStatus;
}


int
HostProcess::Run(const std::vector<std::string>& arguments, const char* display)
{
	return Start(arguments, display) ? Wait() : -1;
}


std::string
HostProcess::Output() const
{
	return ReadFile(fOutput / "stdout");
}


std::string
HostProcess::Errors() const
{
	return ReadFile(fOutput / "stderr");
}
