// The IPP add-on's print path: the job goes as PWG Raster to the URI on the
// printer's node. printdoc's status tells the driver only that the job
// failed; the reason goes on the node for the print server, and to the
// user in an alert.

#include <dlfcn.h>

#include <string>

#include <Alert.h>
#include <ModelAddon.h>
#include <PrinterNode.h>
#include <PrinterRecordSpace.h>

#include "IppSpace.h"
#include "PrinterInfo.h"
#include "PwgJob.h"

using namespace PrinterRecordSpace;

namespace {

// libcups keeps state per thread, freed by a destructor of its own when the
// thread ends; unloaded with this add-on, it would leave that destructor
// pointing nowhere. It stays loaded once used.
void
KeepLibcupsLoaded()
{
	static void* const pinned = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
	(void)pinned;
}

// Blocks until the user has read why the job failed.
void
AlertFailure(const std::string& reason)
{
	std::string text = "The job could not be printed: " + reason;
	BAlert* alert = new BAlert(IppSpace::kFailureTitle, text.c_str(), "OK", nullptr, nullptr,
		B_WIDTH_AS_USUAL, B_STOP_ALERT);
	alert->Go();
}

} // namespace


extern "C" _EXPORT int32
printdoc(PrinterInfo* printer, SpoolFile* spool)
{
	KeepLibcupsLoaded();
	PrinterNode node;
	if (!node.SetTo(printer->PrinterName())) {
		AlertFailure("the printer has no folder among the printers");
		return B_ENTRY_NOT_FOUND;
	}
	node.Remove(kJobError);

	std::string uri = node.ReadText(kIppUri);
	PwgJob job(spool);
	std::string error;
	if (uri.empty())
		error = std::string("the printer has no \"") + kIppUri.name + "\" to print to";
	else if (!job.Print(uri, printer->PrinterName()))
		error = job.Error();
	if (error.empty())
		return B_OK;
	node.WriteText(kJobError, error);
	AlertFailure(error);
	return B_ERROR;
}
