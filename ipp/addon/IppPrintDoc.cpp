// The IPP add-on's print path: the job goes as PWG Raster to the URI on the
// printer's node. The driver does not look at printdoc's status, so a job
// that fails leaves its reason on the node for the print server.

#include <dlfcn.h>

#include <string>

#include <ModelAddon.h>
#include <PrinterNode.h>
#include <PrinterRecordSpace.h>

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

} // namespace


extern "C" _EXPORT int32
printdoc(PrinterInfo* printer, SpoolFile* spool)
{
	KeepLibcupsLoaded();
	PrinterNode node;
	if (!node.SetTo(printer->PrinterName()))
		return B_ENTRY_NOT_FOUND;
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
	// FIXME: also an alert naming the reason, once the platform has BAlert.
	node.WriteText(kJobError, error);
	return B_ERROR;
}
