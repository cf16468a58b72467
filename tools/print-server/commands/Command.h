#pragma once

// The commands of print-server, all of one shape: a row of the command
// table with the command's name, its arguments as --help shows them, what
// it does, and the function that runs it on the arguments after its name.

#include <stdio.h>

#include <string>
#include <vector>

typedef std::vector<std::string> Arguments;

// The program's exit status.
enum class ExitStatus {
	kDone = 0,
	kFailed = 1,
	kUsage = 2, // bad arguments
	kCancelled = 130, // Ctrl-C, as for an interrupted command
};

struct Command {
	const char* name;
	const char* arguments;
	const char* summary;
	ExitStatus (*run)(const Arguments& args);
};

// The command called name, or null.
const Command* FindCommand(const std::string& name);
// The usage of the program and of every command, as --help writes it.
void WriteHelp(FILE* out);

// Writes "print-server: message" on stderr and returns status.
ExitStatus Fail(ExitStatus status, const std::string& message);

ExitStatus RunInstall(const Arguments& args);
ExitStatus RunAddPrinter(const Arguments& args);
ExitStatus RunListPrinters(const Arguments& args);
ExitStatus RunRemovePrinter(const Arguments& args);
ExitStatus RunSpool(const Arguments& args);
ExitStatus RunPageSetup(const Arguments& args);
ExitStatus RunPrint(const Arguments& args);
ExitStatus RunInfo(const Arguments& args);
