/*
 * Ties each command name to its usage text and the function that runs it, and writes the program's
 * help and error messages. FindCommand and WriteHelp walk the same table, so a new row can at once
 * be found by name and shows up in the help. Fail hands back the status it was given, so a command
 * can report an error and leave in one return statement.
 */
#include "Command.h"

namespace {

// Rows appear in the help in this order. A command without arguments needs an empty string there,
// not null, because WriteHelp reads its first character.
const Command kCommands[] = {
	{"install", "", "copy the built driver and model add-ons into the root", RunInstall},
	{"add-printer", "NAME [--model MODEL] [--unit inch|cm] [--uri URI] [--output FILE]",
		"create a printer, set up in the driver's dialog (--model answers it)", RunAddPrinter},
	{"list-printers", "", "list the printers with their models and units", RunListPrinters},
	{"remove-printer", "NAME", "remove a printer", RunRemovePrinter},
	{"spool", "[DOCUMENTS...] [--test-page] [JOB OPTIONS] -o FILE",
		"write a spool file without printing", RunSpool},
	{"page-setup", "PRINTER", "choose the printer's page settings in its page setup dialog",
		RunPageSetup},
	{"print", "PRINTER [DOCUMENTS...] [--test-page] [--spool FILE] [--no-dialog] [JOB OPTIONS]",
		"print through the printer's driver, after its job setup dialog", RunPrint},
	{"info", "IMAGE [--icons]", "show an add-on image's resources: identity and icons", RunInfo},
};

// Usage lines up to this width share their line with the summary.
const int kUsageWidth = 25;

} // namespace


// The match is exact and case-sensitive. The result points into the static table, so it stays
// valid for the whole run and must not be freed.
const Command*
FindCommand(const std::string& name)
{
	for (const Command& command : kCommands) {
		if (name == command.name)
			return &command;
	}
	return nullptr;
}


void
WriteHelp(FILE* out)
{
	fprintf(out,
		"usage: print-server [--root DIR] [--display headless|x11] [--script FILE]\n"
		"                    [--snapshots DIR] COMMAND [ARGS...]\n"
		"\n"
		"Commands:\n");
	for (const Command& command : kCommands) {
		std::string usage = command.name;
		if (command.arguments[0] != '\0')
			usage = usage + " " + command.arguments;
		// The test is strict so that at least one space parts usage and summary: "info IMAGE
		// [--icons]" has 20 characters and is padded to 25. Longer usages get their own line, and
		// the empty padded string below lines their summary up with the others.
		if ((int)usage.size() < kUsageWidth)
			fprintf(out, "  %-*s%s\n", kUsageWidth, usage.c_str(), command.summary);
		else
			fprintf(out, "  %s\n  %-*s%s\n", usage.c_str(), kUsageWidth, "", command.summary);
	}
	// This text is itself the format string, so a literal percent sign in it would have to be
	// doubled.
	fprintf(out,
		"\n"
		"Documents are plain text files and PNG images, printed in order.\n"
		"Job options:\n"
		"  --paper NAME|ID  paper size: Letter, A4, ... or its number 1-20\n"
		"  --landscape, --portrait, --rotate-180, --centered, --standard\n"
		"  --copies N (1-99), --collate, --reverse, --pages LIST (e.g. 1-3,5,8-)\n"
		"  --mono, --color, --media N, --quality N, --preview\n"
		"  --resolution XxY (print: only with --no-dialog, as the job setup dialog\n"
		"    sets the resolution of the quality chosen)\n"
		"  --n-up 1|2|4|6|9|16, --n-up-order rows|columns, --n-up-border\n"
		"  --fit, --scale PERCENT (1-1000)\n"
		"Without job options, print uses the printer's last settings: those of\n"
		"its last job, or those page-setup saved since. The job setup dialog opens\n"
		"on them with the job options put in; --no-dialog prints them as they are.\n");
}


ExitStatus
Fail(ExitStatus status, const std::string& message)
{
	fprintf(stderr, "print-server: %s\n", message.c_str());
	return status;
}
