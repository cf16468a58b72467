// The IPP add-on's print path: the job goes as PWG Raster to the URI on the
// printer's node. printdoc's status tells the driver only that the job
// failed; the reason goes on the node for the print server, and to the
// user in an alert.

#include <dlfcn.h>
#include <string.h>

#include <string>

#include <Alert.h>
#include <FindDirectory.h>
#include <ModelAddon.h>
#include <Node.h>
#include <Path.h>
#include <PrinterRecordSpace.h>

#include "IppSpace.h"
#include "PrinterInfo.h"
#include "PwgJob.h"

using namespace PrinterRecordSpace;

namespace {

// The printer's node, found by the name in its record as the print server
// keeps it; a name that could leave the printers folder finds nothing.
bool
OpenPrinterNode(const char* name, BNode* node)
{
	if (name[0] == '\0' || strchr(name, '/') != nullptr || strcmp(name, ".") == 0
		|| strcmp(name, "..") == 0) {
		return false;
	}
	BPath path;
	if (find_directory(B_COMMON_SETTINGS_DIRECTORY, &path) != B_OK
		|| path.Append(kPrintersFolder) != B_OK || path.Append(name) != B_OK) {
		return false;
	}
	return node->SetTo(path.Path()) == B_OK;
}

std::string
ReadText(BNode& node, const PrinterAttribute& attribute)
{
	char buffer[2048];
	ssize_t length = node.ReadAttr(attribute.name, attribute.type, 0, buffer, sizeof(buffer));
	if (length <= 0)
		return "";
	return std::string(buffer, strnlen(buffer, (size_t)length));
}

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
	BNode node;
	if (!OpenPrinterNode(printer->PrinterName(), &node)) {
		AlertFailure("the printer has no folder among the printers");
		return B_ENTRY_NOT_FOUND;
	}
	node.RemoveAttr(kJobError.name);

	std::string uri = ReadText(node, kIppUri);
	PwgJob job(spool);
	std::string error;
	if (uri.empty())
		error = std::string("the printer has no \"") + kIppUri.name + "\" to print to";
	else if (!job.Print(uri, printer->PrinterName()))
		error = job.Error();
	if (error.empty())
		return B_OK;
	node.WriteAttr(kJobError.name, kJobError.type, 0, error.c_str(), error.size() + 1);
	AlertFailure(error);
	return B_ERROR;
}
