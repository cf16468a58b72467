#include "JobSpooler.h"

#include <Message.h>
#include <PrintJob.h>

#include "Document.h"
#include "DocumentView.h"

JobSpooler::JobSpooler(const BMessage& settings)
	:
	fJob(new BPrintJob("print-server job"))
{
	fJob->SetSettings(new BMessage(settings));
}


JobSpooler::~JobSpooler()
{
	delete fView;
	delete fJob;
}


status_t
JobSpooler::Begin(const char* path, std::string* error)
{
	fJob->SetOutputPath(path);
	status_t status = fJob->BeginJob();
	if (status != B_OK) {
		*error = "cannot start the spool file";
		return status;
	}
	fView = new DocumentView(fJob->PrintableRect());
	return B_OK;
}


status_t
JobSpooler::Add(Document* document, std::string* error)
{
	if (fView == nullptr) {
		delete document;
		*error = "the spool file was not started";
		return B_NO_INIT;
	}
	for (int32 page = 0; page < document->CountPages() && fJob->CanContinue(); page++) {
		fView->SetPage(document, page);
		fJob->DrawView(fView, fView->Bounds(), BPoint(0, 0));
		fJob->SpoolPage();
	}
	fView->SetPage(nullptr, 0);
	delete document;
	if (!fJob->CanContinue()) {
		*error = "writing the spool file failed";
		return B_IO_ERROR;
	}
	return B_OK;
}


int32
JobSpooler::CountPages() const
{
	return fJob->CountPages();
}


status_t
JobSpooler::Commit(std::string* error)
{
	status_t status = fJob->CommitJob();
	if (status != B_OK)
		*error = "writing the spool file failed";
	return status;
}
