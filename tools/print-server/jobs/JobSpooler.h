#pragma once

// Writes documents into one spool file with BPrintJob, one page at a time:
// each document is spooled as soon as it is added and deleted once its
// pages are written, so that memory depends on the largest page, not on
// the number of documents.

#include <string>

#include <SupportDefs.h>

class BMessage;
class BPrintJob;
class Document;
class DocumentView;

class JobSpooler {
public:
	// settings is copied; it must hold "printable_rect".
	explicit JobSpooler(const BMessage& settings);
	// A job begun and not committed is cancelled: its file removed.
	~JobSpooler();

	// Starts the spool file at path, which the caller owns.
	status_t Begin(const char* path, std::string* error);
	// Spools every page of document and deletes it.
	status_t Add(Document* document, std::string* error);
	// Pages spooled so far.
	int32 CountPages() const;
	// Finishes the file; on failure it is removed.
	status_t Commit(std::string* error);

private:
	JobSpooler(const JobSpooler&) = delete;
	JobSpooler& operator=(const JobSpooler&) = delete;

	BPrintJob* fJob = nullptr;
	DocumentView* fView = nullptr;
};
