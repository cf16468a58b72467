#pragma once

// One of the installed driver's hooks, with the driver loaded for as long
// as the object lives: the host loads the driver for each hook call, as
// the print server does, and unloads it on every way out.

#include <string>

#include "AddOnImage.h"

class DriverHook {
public:
	// Loads <root>/add-ons/Print/Zentrova and finds the hook called name.
	explicit DriverHook(const char* name);

	// The hook, null when the driver did not load or has no such hook;
	// Error() then says which, in one line.
	void* Function() const { return fFunction; }
	const std::string& Error() const { return fError; }

private:
	std::string fPath;
	AddOnImage fDriver;
	void* fFunction = nullptr;
	std::string fError;
};
