#pragma once

// "print-server print": hands a spool file to the driver's take_job as the
// platform's print server does, and reports what the driver did with it.

#include <string>
#include <vector>

class BMessage;

class PrintCommand {
public:
	// Returns the exit status: 0 when the spool file was complete and the
	// driver finished the job and cleared its status, 1 otherwise, 2 for bad
	// arguments.
	static int Run(const std::vector<std::string>& args);

private:
	static bool PrepareSpool(const std::string& printer, const std::string& folder,
		const class JobRequest& request, std::string* spoolPath, BMessage* settings);
	static int Deliver(const std::string& spoolPath, const std::string& printerPath,
		const BMessage& settings);
};
