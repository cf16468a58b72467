// print-server: plays the platform's print server for the driver on a root
// folder: installs the add-ons, creates printers, spools documents and hands
// jobs to the driver.

#include <stdio.h>

#include <string>
#include <vector>

#include <FindDirectory.h>

#include "Command.h"
#include "DisplaySession.h"
#include "TemporaryFile.h"

namespace {

struct GlobalOptions {
	std::string root;
	DisplayOptions display;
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
		{"--root", &options->root},
		{"--display", &options->display.display},
		{"--script", &options->display.script},
		{"--snapshots", &options->display.snapshots},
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
	const std::string& display = options->display.display;
	if (!display.empty() && display != "headless" && display != "x11") {
		*error = "--display must be headless or x11, not \"" + display + "\"";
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
			WriteHelp(stdout);
			return (int)ExitStatus::kDone;
		}
	}
	GlobalOptions options;
	std::string error;
	if (!ParseGlobal(args, &options, &error))
		return (int)Fail(ExitStatus::kUsage, error);
	if (args.empty()) {
		WriteHelp(stderr);
		return (int)ExitStatus::kUsage;
	}
	if (!options.root.empty())
		set_platform_root(options.root.c_str());
	TemporaryFile::RemoveOnSignals();
	const Command* command = FindCommand(args[0]);
	if (command == nullptr)
		return (int)Fail(ExitStatus::kUsage, "unknown command \"" + args[0] + "\" (see --help)");
	if (!StartDisplay(options.display, &error))
		return (int)Fail(ExitStatus::kUsage, error);
	ExitStatus status = command->run(Arguments(args.begin() + 1, args.end()));
	return (int)FinishDisplay(status);
}
