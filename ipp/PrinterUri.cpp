/*
 * Splits a printer URI with libcups, tests the parts in turn and keeps them only when no test
 * objects.
 */
#include "PrinterUri.h"

#include <string.h>

#include <cups/http.h>


bool
PrinterUri::SetTo(const std::string& uri, std::string* error)
{
	char scheme[32];
	char user[256];
	char host[256];
	char resource[1024];
	int port = 0;
	http_uri_status_t status = httpSeparateURI(HTTP_URI_CODING_ALL, uri.c_str(), scheme,
		sizeof(scheme), user, sizeof(user), host, sizeof(host), &port, resource, sizeof(resource));
	// Filled apart from this object, so a refused URI leaves the previous address in place.
	PrinterUri parsed;
	parsed.fText = uri;
	parsed.fFile = strcmp(scheme, "file") == 0;
	parsed.fEncrypted = strcmp(scheme, "ipps") == 0;
	parsed.fHost = host;
	parsed.fPort = port;
	parsed.fResource = resource;

	std::string problem;
	// The first match gives the reason, so the parse status goes ahead of the tests on its parts.
	// A file's path needs a character after the slash: "/" alone has size 1 and names no file.
	if (status < HTTP_URI_STATUS_OK)
		problem = std::string("is not valid (") + httpURIStatusString(status) + ")";
	else if (parsed.fFile && !(parsed.fHost.empty() || parsed.fHost == "localhost"))
		problem = "names a file on another machine";
	else if (parsed.fFile && parsed.fResource.size() < 2)
		problem = "names no file";
	else if (!parsed.fFile && strcmp(scheme, "ipp") != 0 && !parsed.fEncrypted)
		problem = "is neither ipp://, ipps:// nor file:";
	else if (!parsed.fFile && parsed.fHost.empty())
		problem = "names no host";
	if (!problem.empty()) {
		*error = "the printer URI \"" + uri + "\" " + problem;
		return false;
	}
	*this = parsed;
	return true;
}
