#pragma once

// Installs the built driver and model add-ons into the root:
// <root>/add-ons/Print/Zentrova and <root>/add-ons/Zentrova Addon/<model>.

#include <string>

class Installer {
public:
	// The build folder the host was built in: found from the executable's
	// own place (<build>/tools/print-server/print-server), else the folder
	// compiled in.
	static std::string BuildFolder();

	// Copies the add-ons and reports each on stdout; returns the exit status.
	static int Run();

	static std::string DriverPath();
	static std::string ModelFolder();
};
