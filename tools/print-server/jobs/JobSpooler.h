#pragma once

// Turns a list of documents into one spool file: every page of every
// document, in order, recorded with BPrintJob. The file is written as a
// TemporaryFile in the target's folder and moved into place only when
// complete, so a failed job never leaves a half-written spool file.

#include <string>
#include <vector>

#include <SupportDefs.h>

class BMessage;
class Document;

class JobSpooler {
public:
	// settings is copied; it must hold "printable_rect".
	explicit JobSpooler(const BMessage& settings);
	~JobSpooler();

	// Takes ownership.
	void AddDocument(Document* document);
	int32 CountPages() const;

	// Writes the spool file at path. On failure no file is left at path
	// (an existing one is kept) and *error says why.
	status_t Spool(const char* path, std::string* error);

private:
	JobSpooler(const JobSpooler&) = delete;
	JobSpooler& operator=(const JobSpooler&) = delete;

	BMessage* fSettings = nullptr;
	std::vector<Document*> fDocuments;
};
