/*
 * Loads the driver and looks up one hook, keeping either its address or an error.
 */
#include "DriverHook.h"

#include "AddOnFolders.h"


// fPath is declared before fDriver, which needs it.
DriverHook::DriverHook(const char* name) :
	fPath(AddOnFolders::DriverPath()),
	fDriver(fPath.c_str())
{
	if (!fDriver.IsLoaded()) {
		fError = "cannot load the driver " + fPath + "; run: print-server install";
		return;
	}
	fFunction = fDriver.FindFunction(name);
	if (fFunction == nullptr)
		fError = "the driver " + fPath + " has no " + name;
}
