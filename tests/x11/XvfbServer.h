#pragma once

// A virtual X server of the test's own, on a display number no other
// server uses, with a window manager on it (openbox, with the settings in
// openbox-rc.xml), so that windows get title bars, close boxes and
// stacking as on a desktop. Start() returns once both answer and sets
// DISPLAY for the process; both end with the object, and with the test
// process should it die first. Their output goes to x-server.log and
// window-manager.log in the test program's output folder.

#include <string>

#include "Process.h"

class XvfbServer {
public:
	// False with *error when a server cannot be started.
	bool Start(int width, int height, std::string* error);
	void Stop();

private:
	bool _StartServer(int width, int height, std::string* error);
	bool _WaitForWindowManager(std::string* error);

	// ":N".
	std::string fName;
	Process fServer;
	Process fWindowManager;
};
