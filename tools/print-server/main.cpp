// print-server: plays the platform's print server for the driver on a root
// folder: installs the add-ons, creates printers, spools documents and hands
// jobs to the driver.

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <FindDirectory.h>

#include "Commands.h"
#include "Installer.h"
#include "PrintCommand.h"

namespace {

void
PrintUsage(FILE* out)
{
	fprintf(out,
		"usage: print-server [--root DIR] [--display headless|x11] [--script FILE]\n"
		"                    [--snapshots DIR] COMMAND [ARGS...]\n"
		"\n"
		"Commands:\n"
		"  install                  copy the built driver and model add-ons into the root\n"
		"  add-printer NAME [--model MODEL] [--unit inch|cm]\n"
		"                           create a printer\n"
		"  list-printers            list the printers\n"
		"  spool [DOCUMENTS...] [--test-page] [JOB OPTIONS] -o FILE\n"
		"                           write a spool file without printing\n"
		"  print PRINTER [DOCUMENTS...] [--test-page] [--spool FILE] [JOB OPTIONS]\n"
		"                           print through the printer's driver\n"
		"\n"
		"Documents are plain text files and PNG images, printed in order.\n"
		"Job options:\n"
		"  --paper NAME|ID  paper size: Letter, A4, ... or its number 1-20\n"
		"  --landscape, --portrait, --rotate-180, --centered, --standard\n"
		"  --copies N (1-99), --collate, --reverse, --pages A-B\n"
		"  --mono, --color, --media N, --quality N, --resolution XxY, --preview\n"
		"Without job options, print uses the printer's last settings.\n");
}

struct GlobalOptions {
	std::string root;
	std::string display = "headless";
	std::string script;
	std::string snapshots;
};

// Takes the global options out of the arguments, wherever they stand
// before the command; returns false with a message on a bad one.
bool
ParseGlobal(std::vector<std::string>& args, GlobalOptions* options, std::string* error)
{
	struct Option {
		const char* name;
		std::string* value;
	};
	const Option known[] = {
		{"--root", &options->root}, {"--display", &options->display},
		{"--script", &options->script}, {"--snapshots", &options->snapshots},
	};
	size_t i = 0;
	while (i < args.size() && args[i].size() > 2 && args[i].compare(0, 2, "--") == 0) {
		const Option* match = nullptr;
		for (const Option& option : known) {
			if (args[i] == option.name)
				match = &option;
		}
		if (match == nullptr)
			break;
		if (i + 1 >= args.size() || args[i + 1].empty()) {
			*error = args[i] + " needs a value";
			return false;
		}
		*match->value = args[i + 1];
		args.erase(args.begin() + i, args.begin() + i + 2);
	}
	if (options->display != "headless" && options->display != "x11") {
		*error = "--display must be headless or x11, not \"" + options->display + "\"";
		return false;
	}
	return true;
}

} // namespace


int
main(int argc, char** argv)
{
	std::vector<std::string> args(argv + 1, argv + argc);
	for (const std::string& arg : args) {
		if (arg == "--help" || arg == "-h") {
			PrintUsage(stdout);
			return 0;
		}
	}
	GlobalOptions options;
	std::string error;
	if (!ParseGlobal(args, &options, &error)) {
		fprintf(stderr, "print-server: %s\n", error.c_str());
		return 2;
	}
	if (args.empty()) {
		PrintUsage(stderr);
		return 2;
	}
	if (!options.root.empty())
		set_platform_root(options.root.c_str());
	// FIXME: the x11 back-end, the scripted user and snapshots arrive with
	// the window server; until then every run is headless and unattended.
	if (options.display == "x11")
		fprintf(stderr, "print-server: the x11 display is not available yet; using headless\n");

	std::string command = args[0];
	std::vector<std::string> rest(args.begin() + 1, args.end());
	if (command == "install") {
		if (!rest.empty()) {
			fprintf(stderr, "print-server: install takes no arguments\n");
			return 2;
		}
		return Installer::Run();
	}
	if (command == "add-printer")
		return RunAddPrinter(rest);
	if (command == "list-printers")
		return RunListPrinters(rest);
	if (command == "spool")
		return RunSpool(rest);
	if (command == "print")
		return PrintCommand::Run(rest);
	fprintf(stderr, "print-server: unknown command \"%s\" (see --help)\n", command.c_str());
	return 2;
}
