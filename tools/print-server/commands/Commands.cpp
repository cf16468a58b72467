/*
 * Creates a printer, lists the printers and writes a spool file without a printer. Each command
 * checks its arguments first and returns 2 on bad ones, before it creates or spools anything.
 * Failures of the work itself return 1, with the reason the called object left in the error
 * string.
 */
#include "Commands.h"

#include <stdio.h>

#include <Message.h>
#include <PrinterRecordSpace.h>

#include "Installer.h"
#include "JobRequest.h"
#include "PrinterFolder.h"

namespace {

// Only prints the message; the caller still has to return the status itself.
void
Fail(const std::string& message)
{
	fprintf(stderr, "print-server: %s\n", message.c_str());
}

} // namespace


int
RunAddPrinter(const std::vector<std::string>& args)
{
	std::string name;
	std::string model;
	uint8 unit = PrinterRecordSpace::kUnitInch;
	for (size_t i = 0; i < args.size(); i++) {
		const std::string& arg = args[i];
		// Checked before either option reads its value, so that ++i below cannot run past the end:
		// with the arguments "Lab --model", i is 1 and i + 1 equals the size, 2.
		if ((arg == "--model" || arg == "--unit") && i + 1 >= args.size()) {
			Fail(arg + " needs a value");
			return 2;
		}
		if (arg == "--model") {
			// Stepping i here keeps the value from being read again as the printer name. A value
			// that starts with a dash is taken as it is.
			model = args[++i];
		} else if (arg == "--unit") {
			const std::string& value = args[++i];
			if (value != "inch" && value != "cm") {
				Fail("--unit must be inch or cm, not \"" + value + "\"");
				return 2;
			}
			unit = value == "cm" ? PrinterRecordSpace::kUnitCentimetre
				: PrinterRecordSpace::kUnitInch;
		} else if (arg.size() > 1 && arg[0] == '-') {
			Fail("unknown option " + arg);
			// A lone "-" is too short to count as an option, so it goes on as a printer name.
			return 2;
		} else if (name.empty()) {
			name = arg;
		} else {
			Fail("add-printer takes one printer name");
			return 2;
		}
	}
	std::string why;
	// When no name was given, this check gets the empty string.
	if (!PrinterFolder::IsValidName(name.c_str(), &why)) {
		Fail("invalid printer name: " + why);
		return 2;
	}
	// The model is optional, so an empty one skips the check. A given one becomes the last part of
	// a path below and has to pass the same test as a printer name.
	if (!model.empty() && !PrinterFolder::IsValidName(model.c_str(), &why)) {
		Fail("invalid model name: " + why);
		return 2;
	}
	PrinterFolder printer(name.c_str());
	std::string error;
	if (printer.Create(&error) != B_OK) {
		Fail(error);
		return 1;
	}
	// FIXME: the driver's add_printer hook has no printer setup dialog yet
	// and returns null, so the host writes the printer record itself.
	if (!model.empty()) {
		std::string modelPath = Installer::ModelFolder() + "/" + model;
		if (printer.WriteRecord(modelPath.c_str(), unit, &error) != B_OK) {
			Fail(error);
			return 1;
		}
	}
	printf("added printer \"%s\" at %s\n", name.c_str(), printer.Path().c_str());
	return 0;
}


int
RunListPrinters(const std::vector<std::string>& args)
{
	if (!args.empty()) {
		Fail("list-printers takes no arguments");
		return 2;
	}
	for (const std::string& name : PrinterFolder::ListNames())
		printf("%s\n", name.c_str());
	return 0;
}


int
RunSpool(const std::vector<std::string>& args)
{
	JobRequest request;
	std::string error;
	if (!request.Parse(args, 0, &error)) {
		Fail(error);
		return 2;
	}
	if (request.Output().empty()) {
		Fail("spool needs -o FILE");
		return 2;
	}
	// The parser is shared with print, so it also accepts this option, which has no meaning here.
	if (!request.SpoolFile().empty()) {
		Fail("spool does not take --spool");
		return 2;
	}
	if (!request.HasDocuments()) {
		Fail("nothing to spool: give documents or --test-page");
		return 2;
	}
	BMessage settings;
	// The defaults go in first so that the job options can replace them. No printer is involved
	// that could supply a unit, so inch is used.
	JobSettings::SetDefaults(&settings);
	request.Options().Apply(&settings, PrinterRecordSpace::kUnitInch);
	int32 pages = 0;
	if (request.Spool(settings, request.Output().c_str(), &pages, &error) != B_OK) {
		Fail(error);
		return 1;
	}
	printf("spooled %d page%s to %s\n", (int)pages, pages == 1 ? "" : "s",
		request.Output().c_str());
	return 0;
}
