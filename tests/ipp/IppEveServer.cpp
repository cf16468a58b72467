/*
 * Runs ippeveprinter as a child process and watches it in two ways: bare TCP connects tell whether
 * it listens, and an IPP request through CUPS asks for its job states. Start picks the port that
 * Uri, Answers and CompletedJobs then use, so it has to come before them. Documents reads the
 * received folder instead, which belongs to the object and so can still be listed after Stop.
 */
#include "IppEveServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cups/cups.h>

#include "FileBytes.h"
#include "HostFixture.h"

namespace {

const char kProgram[] = "/usr/sbin/ippeveprinter";

// Port 0 leaves the choice to the kernel, which FreePort relies on.
sockaddr_in
Loopback(int port)
{
	sockaddr_in address = {};
	address.sin_family = AF_INET;
	address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	address.sin_port = htons((uint16_t)port);
	return address;
}

} // namespace


bool
IppEveServer::Start(const Options& options, std::string* error)
{
	if (access(kProgram, X_OK) != 0) {
		*error = std::string(kProgram) + " is not installed (scripts/setup.sh)";
		return false;
	}
	std::string spool = fFolder / "received";
	mkdir(spool.c_str(), 0755);
	// The responder may still be settling when the first printer asks it.
	for (int attempt = 0; attempt < 3; attempt++) {
		// FreePort gives up its socket before the printer binds, so the port may be taken in
		// between; each attempt asks for a new one.
		fPort = FreePort();
		std::vector<std::string> argv = {kProgram, "-p", std::to_string(fPort), "-f",
			"image/pwg-raster", "-d", spool, "-k", "-r", "off", "-n", "localhost"};
		if (options.color)
			argv.insert(argv.end(), {"-s", "10,10"});
		if (!options.command.empty())
			argv.insert(argv.end(), {"-c", options.command});
		// The process id and port keep the service names of printers running at the same time
		// apart.
		argv.push_back("zentrova-test-" + std::to_string(getpid()) + "-" + std::to_string(fPort));
		if (!fProcess.Start(argv, fFolder / "out.log", fFolder / "err.log")) {
			*error = "cannot start ippeveprinter";
			return false;
		}
		// Up to 200 waits of 50 ms, about ten seconds; a printer that exits early ends the wait at
		// once.
		for (int i = 0; i < 200 && fProcess.Running(); i++) {
			if (Answers())
				return true;
			usleep(50 * 1000);
		}
		fProcess.Stop();
		usleep(500 * 1000);
	}
	*error = "ippeveprinter did not start: " + ReadFile(fFolder / "err.log");
	return false;
}


void
IppEveServer::Stop()
{
	fProcess.Stop();
}


std::string
IppEveServer::Uri() const
{
	return "ipp://localhost:" + std::to_string(fPort) + "/ipp/print";
}


std::vector<std::string>
IppEveServer::Documents() const
{
	std::string folder = fFolder / "received";
	std::vector<std::pair<int, std::string>> found;
	for (const std::string& name : ListFolder(folder)) {
		// Named after the job: "<job id>-<job name>.pwg".
		found.push_back({atoi(name.c_str()), folder + "/" + name});
	}
	// Sorts by the number, as by name "10-" would come before "9-".
	std::sort(found.begin(), found.end());
	std::vector<std::string> paths;
	for (const auto& [id, path] : found)
		paths.push_back(path);
	return paths;
}


int
IppEveServer::CompletedJobs() const
{
	http_t* http = httpConnect2(
		"localhost", fPort, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
	if (http == nullptr)
		return -1;
	ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
	std::string uri = Uri();
	ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
	ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "completed");
	ippAddString(
		request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
	// cupsDoRequest frees the request, so only the response is deleted below. Without a response
	// the loop finds nothing and the count is 0, while -1 means no connection.
	ipp_t* response = cupsDoRequest(http, request, "/ipp/print");
	int completed = 0;
	for (ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
		 state != nullptr; state = ippFindNextAttribute(response, "job-state", IPP_TAG_ENUM)) {
		// "completed" also selects canceled and aborted jobs, hence the check of each state.
		completed += ippGetInteger(state, 0) == IPP_JSTATE_COMPLETED;
	}
	ippDelete(response);
	httpClose(http);
	return completed;
}


// Returns 0 when no port could be had.
int
IppEveServer::FreePort()
{
	int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
	sockaddr_in address = Loopback(0);
	socklen_t length = sizeof(address);
	int port = 0;
	if (fd >= 0 && bind(fd, (sockaddr*)&address, sizeof(address)) == 0
		&& getsockname(fd, (sockaddr*)&address, &length) == 0) {
		port = ntohs(address.sin_port);
	}
	if (fd >= 0)
		close(fd);
	return port;
}


bool
IppEveServer::Answers() const
{
	int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
	sockaddr_in address = Loopback(fPort);
	bool connected = fd >= 0 && connect(fd, (sockaddr*)&address, sizeof(address)) == 0;
	if (fd >= 0)
		close(fd);
	return connected;
}
