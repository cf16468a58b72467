/*
 * Checks the argument count, the name and the printer's existence in turn and returns at the first
 * failure, so nothing is removed until all three have passed.
 */
#include <stdio.h>

#include "Command.h"
#include "PrinterFolder.h"

// Removes a printer with its folder.
ExitStatus
RunRemovePrinter(const Arguments& args)
{
	if (args.size() != 1)
		return Fail(ExitStatus::kUsage, "remove-printer takes one printer name");
	// Both the name check and the removal put their reason here.
	std::string why;
	if (!PrinterFolder::IsValidName(args[0].c_str(), &why))
		return Fail(ExitStatus::kUsage, "invalid printer name: " + why);
	PrinterFolder printer(args[0].c_str());
	if (!printer.Exists())
		return Fail(ExitStatus::kFailed, "unknown printer \"" + args[0] + "\" (see list-printers)");
	if (printer.Remove(&why) != B_OK)
		return Fail(ExitStatus::kFailed, why);
	printf("removed printer \"%s\"\n", args[0].c_str());
	return ExitStatus::kDone;
}
