#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <X11/Xlib.h>

namespace {

// Long enough for a loaded machine and a sanitizer build.
const int kStartSeconds = 30;

std::string
log_path(const char* name)
{
	return std::string(TEST_OUTPUT_FOLDER) + "/" + name;
}

} // namespace


bool
XvfbServer::Start(int width, int height, std::string* error)
{
	mkdir(TEST_OUTPUT_FOLDER, 0755);
	if (!_StartServer(width, height, error))
		return false;
	setenv("DISPLAY", fName.c_str(), 1);
	std::string log = log_path("window-manager.log");
	if (!fWindowManager.Start(
			{"openbox", "--sm-disable", "--config-file", OPENBOX_CONFIG}, "/dev/null", log)
		|| !_WaitForWindowManager(error)) {
		Stop();
		return false;
	}
	return true;
}


// The server picks a free display number itself and writes it on a pipe
// it inherits once it takes connections.
bool
XvfbServer::_StartServer(int width, int height, std::string* error)
{
	int ready[2];
	if (pipe(ready) != 0) {
		*error = "no pipe";
		return false;
	}
	fcntl(ready[0], F_SETFD, FD_CLOEXEC);
	std::string log = log_path("x-server.log");
	std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
	bool started = fServer.Start({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
									 screen, "-nolisten", "tcp", "-noreset"},
		"/dev/null", log);
	close(ready[1]);
	std::string number;
	pollfd wait = {ready[0], POLLIN, 0};
	char c;
	while (started && poll(&wait, 1, kStartSeconds * 1000) > 0 && read(ready[0], &c, 1) == 1
		&& c != '\n')
		number += c;
	close(ready[0]);
	if (number.empty()) {
		*error = "Xvfb did not start (is it installed? see " + log + ")";
		fServer.Stop();
		return false;
	}
	fName = ":" + number;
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
	Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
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
		if (XGetWindowProperty(
				display, probe, state, 0, 2, False, state, &type, &format, &count, &after, &data)
			== Success) {
			managed = count > 0;
			XFree(data);
		}
	}
	XDestroyWindow(display, probe);
	XCloseDisplay(display);
	if (!managed) {
		*error =
			"openbox did not start (is it installed? see " + log_path("window-manager.log") + ")";
	}
	return managed;
}


void
XvfbServer::Stop()
{
	fWindowManager.Stop();
	fServer.Stop();
}
