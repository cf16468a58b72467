#include <stdio.h>

#include <PrinterRecordSpace.h>

#include "AddOnFolders.h"
#include "Command.h"
#include "PrinterFolder.h"

namespace {

struct PrinterRequest {
	std::string name;
	std::string model;
	uint8 unit = PrinterRecordSpace::kUnitInch;
};

// Reads the name and options: "" when they are fine, else what is wrong.
std::string
ParseRequest(const Arguments& args, PrinterRequest* request)
{
	for (size_t i = 0; i < args.size(); i++) {
		const std::string& arg = args[i];
		if ((arg == "--model" || arg == "--unit") && i + 1 >= args.size())
			return arg + " needs a value";
		if (arg == "--model") {
			request->model = args[++i];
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


// Creates a printer folder and, given a model, its printer record.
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
	printf("added printer \"%s\" at %s\n", request.name.c_str(), printer.Path().c_str());
	return ExitStatus::kDone;
}
