#pragma once

// A printer as the print server keeps it: a folder named after the printer
// in <root>/settings/printers, with its "Printer Name" attribute, the
// driver's printer record in further attributes, and the host's copy of the
// last job settings in the file "last-settings".

#include <string>
#include <vector>

#include <SupportDefs.h>

class BMessage;

class PrinterFolder {
public:
	// Whether name can name a printer folder: not empty, at most 255 bytes,
	// no '/', not "." or "..", no control characters. *why says what is
	// wrong.
	static bool IsValidName(const char* name, std::string* why);

	// <root>/settings/printers, created when create is true; "" on failure.
	static std::string PrintersPath(bool create);
	static std::vector<std::string> ListNames();

	explicit PrinterFolder(const char* name);

	const std::string& Name() const { return fName; }
	const std::string& Path() const { return fPath; }
	bool Exists() const;

	// Creates the folder and its "Printer Name" attribute.
	status_t Create(std::string* error);
	// Writes the printer record the driver reads: model add-on path, unit
	// (PrinterRecordSpace::kUnitInch or kUnitCentimetre) and memory.
	status_t WriteRecord(const char* modelPath, uint8 unit, std::string* error);
	// Writes where the printer's model add-on sends its jobs (an ipp://,
	// ipps:// or file: URI).
	status_t WriteUri(const char* uri, std::string* error);
	// The reason the model add-on left on the printer for a failed job, ""
	// when there is none; the reason is removed.
	std::string TakeJobError();
	// The printer's unit from its record; inches when it has none.
	uint8 Unit() const;
	// The model add-on path from its record; "" when it has none.
	std::string ModelPath() const;

	// The settings of the printer's last job; false when there are none or
	// the file is damaged.
	bool LoadLastSettings(BMessage* settings) const;
	status_t SaveLastSettings(const BMessage& settings) const;

private:
	std::string fName;
	std::string fPath;
};
