#include "JobSpooler.h"

#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include <Message.h>
#include <PrintJob.h>

#include "Document.h"
#include "DocumentView.h"
#include "TemporaryFile.h"

namespace {

// The mode of a new file: what the process's umask leaves of 0666.
mode_t
UsualMode()
{
	mode_t mask = umask(0);
	umask(mask);
	return 0666 & ~mask;
}

} // namespace


JobSpooler::JobSpooler(const BMessage& settings)
	:
	fSettings(new BMessage(settings))
{
}


JobSpooler::~JobSpooler()
{
	for (Document* document : fDocuments)
		delete document;
	delete fSettings;
}


void
JobSpooler::AddDocument(Document* document)
{
	if (document != nullptr)
		fDocuments.push_back(document);
}


int32
JobSpooler::CountPages() const
{
	int32 count = 0;
	for (const Document* document : fDocuments)
		count += document->CountPages();
	return count;
}


status_t
JobSpooler::Spool(const char* path, std::string* error)
{
	// A unique name next to path, taken before the job writes to it.
	TemporaryFile temp(FolderOf(path), ".spool-", UsualMode());
	if (temp.Path().empty()) {
		*error = std::string("cannot create a file next to ") + path + ": " + strerror(errno);
		return B_ERROR;
	}
	BPrintJob job("print-server job");
	job.SetSettings(new BMessage(*fSettings));
	job.SetOutputPath(temp.Path().c_str());
	status_t status = job.BeginJob();
	if (status != B_OK) {
		*error = "cannot start the spool file";
		return status;
	}
	BRect printable = job.PrintableRect();
	DocumentView view(printable);
	BRect bounds = view.Bounds();
	for (Document* document : fDocuments) {
		for (int32 page = 0; page < document->CountPages() && job.CanContinue(); page++) {
			view.SetPage(document, page);
			job.DrawView(&view, bounds, BPoint(0, 0));
			job.SpoolPage();
		}
	}
	if (!job.CanContinue()) {
		job.CancelJob();
		*error = "writing the spool file failed";
		return B_IO_ERROR;
	}
	status = job.CommitJob();
	if (status != B_OK) {
		*error = "writing the spool file failed";
		return status;
	}
	if (!temp.MoveTo(path)) {
		*error = std::string("cannot rename the spool file into place: ") + strerror(errno);
		return B_ERROR;
	}
	return B_OK;
}
