// The PDF add-on's print path: the job is written as a PDF document to the
// path on the printer's node, a "%d" in it replaced by the job's number.
// The driver does not look at printdoc's status, so the add-on leaves on
// the node the reason a job failed, or the file it wrote, for the print
// server.

#include <string>

#include <ModelAddon.h>
#include <Node.h>
#include <PrinterNode.h>
#include <PrinterRecordSpace.h>

#include "OutputName.h"
#include "PdfJob.h"
#include "PrinterInfo.h"

using namespace PrinterRecordSpace;

extern "C" _EXPORT int32
printdoc(PrinterInfo* printer, SpoolFile* spool)
{
	PrinterNode node;
	if (!node.SetTo(printer->PrinterName()))
		return B_ENTRY_NOT_FOUND;
	node.Remove(kJobError);
	node.Remove(kJobOutput);

	std::string pattern = node.ReadText(kPdfPath);
	std::string path;
	std::string error;
	if (pattern.empty()) {
		error = std::string("the printer has no \"") + kPdfPath.name + "\" to write to";
	} else {
		path = OutputName::ForJob(pattern, OutputName::NextJob(&node.Node(), pattern));
		PdfJob job(spool);
		if (!job.Write(path))
			error = job.Error();
	}
	if (error.empty()) {
		node.WriteText(kJobOutput, path);
		return B_OK;
	}
	node.WriteText(kJobError, error);
	return B_ERROR;
}
