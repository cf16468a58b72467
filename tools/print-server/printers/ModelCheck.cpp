/*
 * Checks that a printer's model add-on can be used, and words the reason when it cannot.
 * LoadPrinterModel goes from the printer's record to the loaded add-on; HasSetupDialogs then takes
 * that add-on and its path.
 */
#include "ModelCheck.h"

#include <unistd.h>

#include <PrinterAddon.h>
#include <PrinterInfo.h>
#include <QualityTables.h>

#include "PrinterFolder.h"


bool
LoadPrinterModel(
	const PrinterFolder& printer, PrinterAddon* addon, std::string* modelPath, std::string* error)
{
	PrinterInfo info;
	if (printer.ReadRecord(&info, error) != B_OK)
		return false;
	const char* model = info.PrinterModel();
	if (model == nullptr) {
		*error = "printer \"" + printer.Name() + "\" has no model add-on (add it with --model)";
		return false;
	}
	*modelPath = model;
	// Tested before loading, so that a missing file gets the advice to install rather than a load
	// error.
	if (access(model, F_OK) != 0) {
		*error = std::string("the model add-on ") + model
			+ " is not installed; run: print-server install";
		return false;
	}
	if (addon->LoadAddon(model) != B_OK) {
		// A null name means the image itself did not load; otherwise it names the symbol that was
		// refused.
		const char* refused = addon->RefusedSymbol();
		*error = std::string("the model add-on ") + model
			+ (refused == nullptr ? " cannot be loaded as an add-on image"
								  : std::string(" lacks a usable \"") + refused
						+ "\" (missing, of the wrong kind "
						  "or too small)");
		return false;
	}
	return true;
}


bool
HasSetupDialogs(const PrinterAddon& addon, const std::string& modelPath, const char* lacking,
	std::string* error)
{
	// Despite its name, lacking completes "it has" in the message.
	if (QualityTables::Usable(addon))
		return true;
	*error = "the model add-on " + modelPath
		+ " has no quality tables for every medium it offers; it has " + lacking;
	return false;
}
