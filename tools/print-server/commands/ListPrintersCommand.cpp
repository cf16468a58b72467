#include <stdio.h>

#include "Command.h"
#include "PrinterFolder.h"

// Writes the names of the printers, one a line.
ExitStatus
RunListPrinters(const Arguments& args)
{
	if (!args.empty())
		return Fail(ExitStatus::kUsage, "list-printers takes no arguments");
	for (const std::string& name : PrinterFolder::ListNames())
		printf("%s\n", name.c_str());
	return ExitStatus::kDone;
}
