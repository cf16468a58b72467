#pragma once

// What the spool and print commands are asked to print: documents and test
// pages in command-line order, job options, and the files named by -o and
// --spool.

#include <string>
#include <vector>

#include <SupportDefs.h>

#include "JobSettings.h"

class BMessage;

class JobRequest {
public:
	// Parses the arguments of the command; positional arguments other than
	// documents (the printer's name) are taken first, up to leading of them.
	bool Parse(const std::vector<std::string>& args, size_t leading, std::string* error);

	const std::vector<std::string>& Leading() const { return fLeading; }
	const std::string& Output() const { return fOutput; }
	const std::string& SpoolFile() const { return fSpool; }
	bool HasDocuments() const { return !fItems.empty(); }
	const JobSettings& Options() const { return fOptions; }

	// Lays the documents out for the settings' printable rectangle, which
	// JobSettings::FitsBands accepted, and writes them as one spool file at
	// path, a file the caller owns, reading each document only when its
	// turn comes. *pages is the page count.
	status_t Spool(const BMessage& settings, const char* path, int32* pages,
		std::string* error) const;

private:
	struct Item {
		bool testPage;
		std::string path;
	};

	std::vector<std::string> fLeading;
	std::vector<Item> fItems;
	std::string fOutput;
	std::string fSpool;
	JobSettings fOptions;
};
