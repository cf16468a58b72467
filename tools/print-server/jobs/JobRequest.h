#pragma once

// What the spool and print commands are asked to print: documents and test
// pages in command-line order, job options, and the files named by -o and
// --spool.

#include <string>
#include <vector>

#include <SupportDefs.h>

#include "Command.h"
#include "JobPages.h"
#include "JobSettings.h"
#include "SheetLayout.h"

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
	// Whether any job option was given, of the settings or of the layout.
	bool HasJobOptions() const { return fOptions.HasOptions() || fLayout.HasOptions(); }
	// Whether the job goes through the job setup dialog: not with
	// --no-dialog.
	bool ShowsDialog() const { return !fNoDialog; }

	// Takes the page range of settings the job setup dialog returned: when
	// the user changed it, it chooses the pages in place of --pages. False
	// with *error when it holds no page.
	bool UseDialogPages(const BMessage& settings, std::string* error);

	// Lays the documents out for the settings' printable rectangle, which
	// JobSettings::FitsBands accepted, and writes the pages --pages or the
	// dialog chooses (every page without them) on the layout's sheets as
	// one spool file at path, a file the caller owns, reading each document
	// only when one of its pages is needed. *pages is the page count: the
	// number of sheets. B_BAD_INDEX, a bad argument, when --pages names a
	// page past the end of the documents; B_BAD_VALUE when the dialog's
	// range starts past it.
	status_t Spool(
		const BMessage& settings, const char* path, int32* pages, std::string* error) const;
	// The exit status for a failed Spool.
	static ExitStatus SpoolFailure(status_t status);

private:
	// The job pages to print in order; empty for every page.
	status_t ChoosePages(JobPages& documents, std::vector<int32>* pages, std::string* error) const;

	std::vector<std::string> fLeading;
	std::vector<JobPages::Source> fItems;
	std::string fOutput;
	std::string fSpool;
	bool fNoDialog = false;
	// Whether the job setup dialog chose the pages.
	bool fPagesFromDialog = false;
	JobSettings fOptions;
	SheetLayout fLayout;
};
