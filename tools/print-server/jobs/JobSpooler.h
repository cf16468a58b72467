#pragma once

// Writes a job's pages into one spool file with BPrintJob, laid on its
// sheets: each page is recorded as it is added, as one picture in its
// cell of the current sheet, and a sheet is spooled once its cells are
// full, so that memory depends on the largest page, not on the number of
// pages.

#include <string>
#include <vector>

#include <Rect.h>
#include <SupportDefs.h>

#include "SheetLayout.h"

class BMessage;
class BPrintJob;
class Document;
class DocumentView;

class JobSpooler {
public:
	// settings is copied; it must hold "printable_rect".
	JobSpooler(const BMessage& settings, const SheetLayout& layout);
	// A job begun and not committed is cancelled: its file removed.
	~JobSpooler();

	// Starts the spool file at path, which the caller owns.
	status_t Begin(const char* path, std::string* error);
	// Lays page (from 0) of document, which stays the caller's, in the
	// next cell.
	status_t Add(Document* document, int32 page, std::string* error);
	// Sheets begun so far: the spool file's page count.
	int32 CountPages() const;
	// Finishes the file; on failure it is removed.
	status_t Commit(std::string* error);

private:
	JobSpooler(const JobSpooler&) = delete;
	JobSpooler& operator=(const JobSpooler&) = delete;

	BPrintJob* fJob = nullptr;
	DocumentView* fView = nullptr;
	SheetLayout fLayout;
	std::vector<BRect> fCells;
	// The cell the next page goes to.
	size_t fNextCell = 0;
};
