/*
 * Draws document pages into the cells of a sheet and hands each full sheet to a print job. Begin
 * must succeed first, since it makes the view and the cells that Add draws with. Add then runs
 * once per page, and Commit ends the file.
 */
#include "JobSpooler.h"

#include <Message.h>
#include <PrintJob.h>

#include "Document.h"
#include "DocumentView.h"

JobSpooler::JobSpooler(const BMessage& settings, const SheetLayout& layout) :
	fJob(new BPrintJob("print-server job")),
	fLayout(layout)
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
	fCells = fLayout.Cells(fView->Bounds());
	return B_OK;
}


status_t
JobSpooler::Add(Document* document, int32 page, std::string* error)
{
	if (fView == nullptr) {
		*error = "the spool file was not started";
		return B_NO_INIT;
	}
	BRect area = fView->Bounds();
	BRect cell = fCells[fNextCell];
	fView->SetPage(document, page, SheetLayout::PageInCell(area, cell),
		fLayout.ContentInPage(document->PageBounds(page, area), area), fLayout.Border());
	fJob->DrawView(fView, cell, cell.LeftTop());
	// Lets go of the document, which the caller may free before the next Add, as JobPages does
	// when it opens another one.
	fView->SetPage(nullptr, 0);
	if (++fNextCell == fCells.size()) {
		fJob->SpoolPage();
		fNextCell = 0;
	}
	if (!fJob->CanContinue()) {
		*error = "writing the spool file failed";
		return B_IO_ERROR;
	}
	return B_OK;
}


int32
JobSpooler::CountPages() const
{
	// With four cells, six pages make one spooled sheet and two filled cells, so the count is 1 +
	// 1 = 2.
	return fJob->CountPages() + (fNextCell > 0 ? 1 : 0);
}


// A sheet with pages on it but empty cells left is the last one; the print
// job spools it.
status_t
JobSpooler::Commit(std::string* error)
{
	status_t status = fJob->CommitJob();
	if (status != B_OK)
		*error = "writing the spool file failed";
	return status;
}
