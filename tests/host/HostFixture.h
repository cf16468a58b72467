#pragma once

// Helpers of the host tests: print-server run as a subprocess on temporary
// folders, and a reader that takes a spool file apart.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Message.h>
#include <Rect.h>

#include "FileBytes.h"
#include "TempFolder.h"

class BPicture;

struct RunResult {
	int status = -1; // exit status, or -1 when the process did not exit
	int signal = 0; // the signal that ended it, if one did
	std::string out;
	std::string err;
};

// What the host says once the driver has cleared the spool file's status.
extern const std::string kStatusRemoved;

bool Exists(const std::string& path);
int CountLines(const std::string& text);
std::vector<std::string> ListFolder(const std::string& path);
// The value of a string attribute without its type, "" when missing.
std::string StringAttr(const std::string& path, const char* name);

// One spool file taken apart as the driver reads it.
struct SpoolContents {
	struct Record {
		BRect frame;
		BPicture* picture = nullptr;
	};

	~SpoolContents();
	// False when the header or the settings are unreadable.
	bool Parse(const std::string& data);

	int32 version = 0;
	int32 pageCount = 0;
	int64 firstRecord = 0;
	int64 settingsEnd = 0;
	BMessage settings;
	std::vector<Record> records;
	bool trailingGarbage = false;
};

// Runs print-server with a temporary root and reads what it printed.
class HostTest : public ::testing::Test {
protected:
	RunResult Run(const std::vector<std::string>& args);
	// Run in two halves: the process started, then waited for.
	pid_t Start(const std::vector<std::string>& args);
	RunResult Finish(pid_t pid);
	// The built driver and model add-ons installed into the root; then the
	// printer "Desk" of the sample model. Each fails the test on an error.
	void Install();
	void AddSamplePrinter();
	std::string Root() const { return fRoot.Path(); }
	std::string Work(const std::string& name) const { return fWork / name; }
	std::string WorkFolder() const { return fWork.Path(); }

	TempFolder fRoot{"host-test"};
	TempFolder fWork{"host-test"};
	TempFolder fOutput{"host-test"};
};
