#pragma once

// A virtual X server of the test's own, on a display number no other
// server uses, with a window manager on it (openbox, with the settings in
// openbox-rc.xml), so that windows get title bars, close boxes and
// stacking as on a desktop. Start() returns once both answer and sets
// DISPLAY for the process; both end with the object, and with the test
// process should it die first.

#include <string>

#include <sys/types.h>

class XvfbServer {
public:
	XvfbServer() = default;
	~XvfbServer() { Stop(); }

	// False with *error when a server cannot be started.
	bool Start(int width, int height, std::string* error);
	void Stop();

	// ":N".
	const std::string& Name() const { return fName; }

private:
	XvfbServer(const XvfbServer&) = delete;
	XvfbServer& operator=(const XvfbServer&) = delete;

	bool _WaitForWindowManager(std::string* error);

	std::string fName;
	pid_t fServer = -1;
	pid_t fWindowManager = -1;
};
