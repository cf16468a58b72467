/*
 * Runs a child process through fork and execv. fPid is positive from a successful start until
 * Running or Wait reaps the child, which stores its exit status and resets fPid, so later calls
 * neither wait for nor signal a process already gone.
 */
#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

void
Redirect(const std::string& path, int fd)
{
	int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	if (file >= 0) {
		dup2(file, fd);
		close(file);
	}
}

} // namespace


Process::~Process()
{
	Stop();
}


bool
Process::Start(const std::vector<std::string>& argv, const std::string& outPath,
	const std::string& errPath)
{
	std::vector<char*> args;
	for (const std::string& arg : argv)
		args.push_back(const_cast<char*>(arg.c_str()));
	args.push_back(nullptr);
	pid_t parent = getpid();
	fPid = fork();
	if (fPid == 0) {
		prctl(PR_SET_PDEATHSIG, SIGTERM);
		// The death signal covers only a parent that dies after prctl; one that died before it
		// shows as a changed parent id.
		if (getppid() != parent)
			_exit(127);
		Redirect(outPath, 1);
		Redirect(errPath, 2);
		execv(args[0], args.data());
		_exit(127);
	}
	fStatus = -1;
	return fPid > 0;
}


bool
Process::Running()
{
	if (fPid <= 0)
		return false;
	int status = 0;
	if (waitpid(fPid, &status, WNOHANG) != fPid)
		return true;
	fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	fPid = -1;
	return false;
}


int
Process::Wait()
{
	if (fPid > 0) {
		int status = 0;
		waitpid(fPid, &status, 0);
		fStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
		fPid = -1;
	}
	return fStatus;
}


void
Process::Stop()
{
	if (fPid <= 0)
		return;
	kill(fPid, SIGTERM);
	// Allows about 5 seconds, 100 waits of 50 ms; Running reaps the child, so fPid stays positive
	// only if SIGKILL is needed.
	for (int i = 0; i < 100 && Running(); i++)
		usleep(50 * 1000);
	if (fPid > 0) {
		kill(fPid, SIGKILL);
		Wait();
	}
}


int
Process::Run(const std::vector<std::string>& argv)
{
	Process process;
	if (!process.Start(argv, "/dev/null", "/dev/null"))
		return -1;
	return process.Wait();
}
