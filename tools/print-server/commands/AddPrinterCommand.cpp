#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <PrinterRecordSpace.h>
#include <StorageDefs.h>

#include "AddOnFolders.h"
#include "Command.h"
#include "PrinterFolder.h"

namespace {

struct PrinterRequest {
	std::string name;
	std::string model;
	std::string uri;
	std::string output;
	uint8 unit = PrinterRecordSpace::kUnitInch;
};

// Paths longer than a path the platform takes are refused.
const size_t kMaxOutputPath = B_PATH_NAME_LENGTH - 1;

// The file a job is written to, from the root: a relative path is taken
// from the current folder. "" when it names no file.
std::string
OutputPath(const std::string& path)
{
	if (path.empty() || path.back() == '/')
		return "";
	if (path[0] == '/')
		return path;
	char folder[PATH_MAX];
	if (getcwd(folder, sizeof(folder)) == nullptr)
		return "";
	return std::string(folder) + "/" + path;
}

// The printer URIs a model add-on can print to: the add-on reads the rest.
bool
IsPrinterUri(const std::string& uri)
{
	for (const char* scheme : {"ipp://", "ipps://", "file:/"}) {
		if (uri.compare(0, strlen(scheme), scheme) == 0 && uri.size() > strlen(scheme))
			return true;
	}
	return false;
}

// Reads the name and options: "" when they are fine, else what is wrong.
std::string
ParseRequest(const Arguments& args, PrinterRequest* request)
{
	for (size_t i = 0; i < args.size(); i++) {
		const std::string& arg = args[i];
		if ((arg == "--model" || arg == "--unit" || arg == "--uri" || arg == "--output")
				&& i + 1 >= args.size()) {
			return arg + " needs a value";
		}
		if (arg == "--model") {
			request->model = args[++i];
		} else if (arg == "--output") {
			request->output = OutputPath(args[++i]);
			if (request->output.empty() || request->output.size() > kMaxOutputPath)
				return "--output must name a file, in at most "
					+ std::to_string(kMaxOutputPath) + " bytes, not \"" + args[i] + "\"";
		} else if (arg == "--uri") {
			request->uri = args[++i];
			if (!IsPrinterUri(request->uri)) {
				return "--uri must be ipp://HOST:PORT/PATH, ipps://... or file:/PATH, not \""
					+ request->uri + "\"";
			}
		} else if (arg == "--unit") {
			const std::string& value = args[++i];
			if (value != "inch" && value != "cm")
				return "--unit must be inch or cm, not \"" + value + "\"";
			request->unit = value == "cm" ? PrinterRecordSpace::kUnitCentimetre
				: PrinterRecordSpace::kUnitInch;
		} else if (arg.size() > 1 && arg[0] == '-') {
			return "unknown option " + arg;
		} else if (request->name.empty()) {
			request->name = arg;
		} else {
			return "add-printer takes one printer name";
		}
	}
	std::string why;
	if (!PrinterFolder::IsValidName(request->name.c_str(), &why))
		return "invalid printer name: " + why;
	if (!request->model.empty() && !PrinterFolder::IsValidName(request->model.c_str(), &why))
		return "invalid model name: " + why;
	return "";
}

} // namespace


// Creates a printer folder and, given a model, its printer record; given a
// URI or an output file, where the model add-on sends its jobs.
ExitStatus
RunAddPrinter(const Arguments& args)
{
	PrinterRequest request;
	std::string error = ParseRequest(args, &request);
	if (!error.empty())
		return Fail(ExitStatus::kUsage, error);
	std::string modelPath = request.model.empty() ? ""
		: AddOnFolders::ModelFolder() + "/" + request.model;
	if (!PrinterFolder::RecordHolds(modelPath, &error))
		return Fail(ExitStatus::kFailed, error);
	PrinterFolder printer(request.name.c_str());
	if (printer.Create(&error) != B_OK)
		return Fail(ExitStatus::kFailed, error);
	// FIXME: the driver's add_printer hook has no printer setup dialog yet
	// and returns null, so the host writes the printer record itself.
	if (!modelPath.empty() && printer.WriteRecord(modelPath.c_str(), request.unit, &error) != B_OK)
		return Fail(ExitStatus::kFailed, error);
	if (!request.uri.empty() && printer.WriteUri(request.uri.c_str(), &error) != B_OK)
		return Fail(ExitStatus::kFailed, error);
	if (!request.output.empty() && printer.WriteOutput(request.output.c_str(), &error) != B_OK)
		return Fail(ExitStatus::kFailed, error);
	printf("added printer \"%s\" at %s\n", request.name.c_str(), printer.Path().c_str());
	return ExitStatus::kDone;
}
