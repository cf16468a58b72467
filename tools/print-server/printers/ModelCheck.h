#pragma once

// The printer's model add-on, loaded with the driver's own loader and its
// rules, so that a command the driver would do nothing for is refused
// before the driver is called, with a message that says why.

#include <string>

class PrinterAddon;
class PrinterFolder;

// Loads the add-on the printer's record names into addon, *modelPath
// being its path; false with *error saying what is wrong: no model, not
// installed, not an add-on image, or a required symbol missing or unusable.
bool LoadPrinterModel(
	const PrinterFolder& printer, PrinterAddon* addon, std::string* modelPath, std::string* error);

// Whether the setup dialogs can use the loaded addon: the driver refuses,
// without a word, one whose quality tables do not serve every medium it
// offers. *error says so, naming the model and what it therefore lacks.
bool HasSetupDialogs(const PrinterAddon& addon, const std::string& modelPath, const char* lacking,
	std::string* error);
