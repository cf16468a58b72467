#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <vector>

#include <PrinterSetupSpace.h>
#include <StorageDefs.h>

#include "AddOnFolders.h"
#include "AddOnImage.h"
#include "Command.h"
#include "DisplaySession.h"
#include "PrinterFolder.h"

namespace {

typedef char* (*add_printer_hook)(char* printerName);

struct PrinterRequest {
	std::string name;
	std::string model;
	std::string uri;
	std::string output;
	std::string unit;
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
				return "--output must name a file, in at most " + std::to_string(kMaxOutputPath)
					+ " bytes, not \"" + args[i] + "\"";
		} else if (arg == "--uri") {
			request->uri = args[++i];
			if (!IsPrinterUri(request->uri)) {
				return "--uri must be ipp://HOST:PORT/PATH, ipps://... or file:/PATH, not \""
					+ request->uri + "\"";
			}
		} else if (arg == "--unit") {
			request->unit = args[++i];
			if (request->unit != "inch" && request->unit != "cm")
				return "--unit must be inch or cm, not \"" + request->unit + "\"";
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
	if (!request->unit.empty() && request->model.empty())
		return "--unit needs --model: both answer the printer setup dialog";
	return "";
}

// How the scripted user answers the printer setup dialog for the request:
// the model chosen in the list, the unit turned on, "Save".
std::string
AnswerScript(const PrinterRequest& request)
{
	using namespace PrinterSetupSpace;
	const char* unit = request.unit == "cm" ? kCentimetre : kInch;
	return "wait " + ScriptWord(request.name) + "\n" + "select " + ScriptWord(kModelList) + " "
		+ ScriptWord(request.model) + "\n" + "click " + ScriptWord(unit) + "\n" + "click "
		+ ScriptWord(kSave) + "\n";
}

// The model add-on must be installed, for the dialog lists only those, and
// its path must fit the record the driver reads it from.
bool
CheckModel(const std::string& model, std::string* error)
{
	std::string path = AddOnFolders::ModelFolder() + "/" + model;
	if (!PrinterFolder::RecordHolds(path, error))
		return false;
	if (AddOnFolders::IsFile(path))
		return true;
	*error = "the model add-on \"" + model + "\" is not installed in " + AddOnFolders::ModelFolder()
		+ " (see print-server install)";
	return false;
}

// Why a printer's dialog ended without "Save", for the message.
std::string
NotSavedReason(const std::string& scriptProblem)
{
	if (!scriptProblem.empty())
		return scriptProblem;
	if (IsUnattended()) {
		return "nobody answered its setup dialog on the headless display (give --model, "
			   "or --script)";
	}
	return "its setup dialog was not saved";
}

// Runs the driver's add_printer on the printer's new folder, while the
// scripted user answers the dialog when answering is true; false with
// *error when the printer was not set up.
bool
SetUpPrinter(
	add_printer_hook addPrinter, const std::string& printerName, bool answering, std::string* error)
{
	std::vector<char> name(printerName.begin(), printerName.end());
	name.push_back('\0');
	bool saved = addPrinter(name.data()) != nullptr;
	std::string scriptProblem;
	if (answering)
		FinishAnswer(&scriptProblem);
	if (!saved)
		*error = NotSavedReason(scriptProblem);
	return saved;
}

} // namespace


// Creates a printer folder, as the print server does, and has the driver
// set it up through its printer setup dialog; given a URI or an output
// file, where the model add-on sends its jobs. A printer that was not set
// up is removed again.
ExitStatus
RunAddPrinter(const Arguments& args)
{
	PrinterRequest request;
	std::string error = ParseRequest(args, &request);
	if (!error.empty())
		return Fail(ExitStatus::kUsage, error);
	if (!request.model.empty() && !CheckModel(request.model, &error))
		return Fail(ExitStatus::kFailed, error);
	std::string driverPath = AddOnFolders::DriverPath();
	AddOnImage driver(driverPath.c_str());
	add_printer_hook addPrinter =
		driver.IsLoaded() ? (add_printer_hook)driver.FindFunction("add_printer") : nullptr;
	if (addPrinter == nullptr) {
		return Fail(ExitStatus::kFailed,
			"cannot load add_printer of the driver " + driverPath + "; run: print-server install");
	}

	bool answering = !request.model.empty();
	if (answering && !StartAnswer(AnswerScript(request), &error))
		return Fail(ExitStatus::kUsage, error);

	PrinterFolder printer(request.name.c_str());
	if (printer.Create(&error) != B_OK) {
		std::string ignored;
		if (answering)
			FinishAnswer(&ignored);
		return Fail(ExitStatus::kFailed, error);
	}
	bool added = SetUpPrinter(addPrinter, request.name, answering, &error);
	if (added && !request.uri.empty())
		added = printer.WriteUri(request.uri.c_str(), &error) == B_OK;
	if (added && !request.output.empty())
		added = printer.WriteOutput(request.output.c_str(), &error) == B_OK;
	if (!added) {
		std::string ignored;
		printer.Remove(&ignored);
		return Fail(
			ExitStatus::kFailed, "printer \"" + request.name + "\" was not added: " + error);
	}
	printf("added printer \"%s\" at %s: %s\n", request.name.c_str(), printer.Path().c_str(),
		printer.RecordSummary().c_str());
	return ExitStatus::kDone;
}
