#pragma once

// Where the add-ons are: built in the build folder the host comes from, and
// installed in the root as <root>/add-ons/Print/Zentrova and
// <root>/add-ons/Zentrova Addon/<model>.

#include <string>
#include <vector>

class AddOnFolders {
public:
	// The build folder the host was built in: found from the executable's
	// own place (<build>/tools/print-server/print-server), else the folder
	// compiled in.
	static std::string BuildFolder();
	// The driver as built, and the file names (sorted) of the model add-ons
	// built beside it in BuiltModelFolder().
	static std::string BuiltDriver();
	static std::string BuiltModelFolder();
	static std::vector<std::string> BuiltModels();
	// Whether path is a regular file.
	static bool IsFile(const std::string& path);

	// The root's add-ons folder, created when missing; "" on failure. The
	// others are "" then too.
	static std::string AddOnsFolder();
	static std::string DriverFolder();
	static std::string DriverPath();
	static std::string ModelFolder();
};
