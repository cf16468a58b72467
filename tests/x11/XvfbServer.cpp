#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include <X11/Xlib.h>

namespace {

// Long enough for a loaded machine and a sanitizer build.
const int kStartSeconds = 30;

// Starts a program that ends when the test process does, with keepFd left
// open for it and its output in log. -1 when it cannot be started.
pid_t
spawn(const std::vector<std::string>& arguments, int keepFd, const std::string& log)
{
	std::vector<char*> argv;
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);
	pid_t parent = getpid();
	pid_t pid = fork();
	if (pid != 0)
		return pid;
	// Only async-signal-safe calls between fork and exec.
	prctl(PR_SET_PDEATHSIG, SIGTERM);
	if (getppid() != parent)
		_exit(127);
	int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
	if (out >= 0) {
		dup2(out, 1);
		dup2(out, 2);
	}
	if (keepFd >= 0)
		fcntl(keepFd, F_SETFD, 0);
	execvp(argv[0], argv.data());
	_exit(127);
}

void
end(pid_t* pid)
{
	if (*pid <= 0)
		return;
	kill(*pid, SIGTERM);
	waitpid(*pid, nullptr, 0);
	*pid = -1;
}

std::string
log_path()
{
	return std::string(TEST_OUTPUT_FOLDER) + "/x-server.log";
}

}	// namespace


// The server picks a free display number itself and writes it on a pipe
// once it takes connections.
bool
XvfbServer::Start(int width, int height, std::string* error)
{
	int ready[2];
	if (pipe2(ready, O_CLOEXEC) != 0) {
		*error = "no pipe";
		return false;
	}
	mkdir(TEST_OUTPUT_FOLDER, 0755);
	std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
	fServer = spawn({ "Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen,
		"-nolisten", "tcp", "-noreset" }, ready[1], log_path());
	close(ready[1]);
	std::string number;
	pollfd wait = { ready[0], POLLIN, 0 };
	char c;
	while (poll(&wait, 1, kStartSeconds * 1000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
		number += c;
	close(ready[0]);
	if (fServer < 0 || number.empty()) {
		*error = "Xvfb did not start (is it installed? see " + log_path() + ")";
		Stop();
		return false;
	}
	fName = ":" + number;
	setenv("DISPLAY", fName.c_str(), 1);
	fWindowManager = spawn({ "openbox", "--sm-disable", "--config-file", OPENBOX_CONFIG },
		-1, log_path());
	if (fWindowManager < 0 || !_WaitForWindowManager(error)) {
		Stop();
		return false;
	}
	return true;
}


// The window manager is ready once it manages a window mapped after it
// started (it marks the window with WM_STATE). One mapped while it starts
// may be missed, so the probe is mapped again until it is managed.
bool
XvfbServer::_WaitForWindowManager(std::string* error)
{
	Display* display = XOpenDisplay(fName.c_str());
	if (display == nullptr) {
		*error = "the server " + fName + " does not answer";
		return false;
	}
	Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0,
		0);
	Atom state = XInternAtom(display, "WM_STATE", False);
	bool managed = false;
	for (int i = 0; i < kStartSeconds * 20 && !managed; i++) {
		if (i % 20 == 0) {
			XUnmapWindow(display, probe);
			XMapWindow(display, probe);
		}
		XSync(display, False);
		usleep(50000);
		Atom type;
		int format;
		unsigned long count, after;
		unsigned char* data = nullptr;
		if (XGetWindowProperty(display, probe, state, 0, 2, False, state, &type, &format,
				&count, &after, &data) == Success) {
			managed = count > 0;
			XFree(data);
		}
	}
	XDestroyWindow(display, probe);
	XCloseDisplay(display);
	if (!managed)
		*error = "openbox did not start (is it installed? see " + log_path() + ")";
	return managed;
}


void
XvfbServer::Stop()
{
	end(&fWindowManager);
	end(&fServer);
}
