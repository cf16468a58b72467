#include "JobSpooler.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <Message.h>
#include <PrintJob.h>

#include "Document.h"
#include "DocumentView.h"

namespace {

// A unique name next to path, created empty so that nobody else takes it.
bool
MakeTempPath(const char* path, std::string* temp)
{
	std::string pattern(path);
	size_t slash = pattern.rfind('/');
	std::string folder = slash == std::string::npos ? "." : pattern.substr(0, slash);
	if (folder.empty())
		folder = "/";
	pattern = folder + "/.spool-XXXXXX";
	int fd = mkstemp(&pattern[0]);
	if (fd < 0)
		return false;
	// mkstemp makes the file private; a spool file gets the usual mode.
	mode_t mask = umask(0);
	umask(mask);
	fchmod(fd, 0666 & ~mask);
	close(fd);
	*temp = pattern;
	return true;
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
	std::string temp;
	if (!MakeTempPath(path, &temp)) {
		*error = std::string("cannot create a file next to ") + path + ": " + strerror(errno);
		return B_ERROR;
	}
	BPrintJob job("print-server job");
	job.SetSettings(new BMessage(*fSettings));
	job.SetOutputPath(temp.c_str());
	status_t status = job.BeginJob();
	if (status != B_OK) {
		unlink(temp.c_str());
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
	if (rename(temp.c_str(), path) != 0) {
		*error = std::string("cannot rename the spool file into place: ") + strerror(errno);
		unlink(temp.c_str());
		return B_ERROR;
	}
	return B_OK;
}
