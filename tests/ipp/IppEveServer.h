#pragma once

// Debian's ippeveprinter as the printer of a test: on a free loopback port,
// taking PWG Raster and keeping every document it receives in a folder of
// its own. Needs a DNS-SD responder (DnsSdResponder).

#include <string>
#include <vector>

#include "Process.h"
#include "TempFolder.h"

class IppEveServer {
public:
	struct Options {
		// A colour printer, which takes sRGB as well as sGray PWG Raster.
		bool color = true;
		// The program it runs for each job; its failure aborts the job.
		std::string command;
	};

	// Starts the printer and waits until it answers; false with the reason
	// in *error.
	bool Start(const Options& options, std::string* error);
	// Ends the printer; its port then refuses connections.
	void Stop();
	bool Running() { return fProcess.Running(); }

	std::string Uri() const;
	// The documents received so far, oldest first.
	std::vector<std::string> Documents() const;
	// How many of its jobs the printer reports completed.
	int CompletedJobs() const;

private:
	static int FreePort();
	bool Answers() const;

	TempFolder fFolder{"ippeveprinter"};
	Process fProcess;
	int fPort = 0;
};
