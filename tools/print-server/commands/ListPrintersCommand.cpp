#include <stdio.h>

#include "Command.h"
#include "PrinterFolder.h"

// Writes the printers, one a line, each with its model and unit.
ExitStatus
RunListPrinters(const Arguments& args)
{
	if (!args.empty())
		return Fail(ExitStatus::kUsage, "list-printers takes no arguments");
	for (const std::string& name : PrinterFolder::ListNames()) {
		PrinterFolder printer(name.c_str());
		printf("%s: %s\n", name.c_str(), printer.RecordSummary().c_str());
	}
	return ExitStatus::kDone;
}
