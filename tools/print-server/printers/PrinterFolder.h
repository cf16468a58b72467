#pragma once

// A printer as the print server keeps it: a folder named after the printer
// in <root>/settings/printers, with its "Printer Name" attribute, the
// driver's printer record in further attributes, and the host's copy of the
// last job settings in the file "last-settings".

#include <string>
#include <vector>

#include <SupportDefs.h>

class BMessage;
class PrinterInfo;
struct PrinterAttribute;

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
	// Whether the folder exists as a folder of its own: a symlink in its
	// place is not a printer, so that no job's files are written outside
	// the root through it.
	bool Exists() const;
	// Removes the temporary files a job that was killed left in the folder;
	// the files of jobs still running are held and stay.
	void RemoveStaleFiles() const;
	// The prefix of a job's temporary spool file in the folder.
	static const char* JobPrefix();

	// Creates the folder and its "Printer Name" attribute.
	status_t Create(std::string* error);
	// Removes the folder with the host's files in it. A folder that still
	// holds anything else, such as the spool file of a job that runs, stays.
	status_t Remove(std::string* error);
	// Whether a printer record can hold modelPath whole, as the driver
	// reads it; *error says why not.
	static bool RecordHolds(const std::string& modelPath, std::string* error);
	// Reads the printer record as the driver reads it; fails, saying why,
	// when its model path is longer than the driver reads, for the driver
	// would load another add-on than the record names.
	status_t ReadRecord(PrinterInfo* info, std::string* error) const;
	// Writes where the printer's model add-on sends its jobs (an ipp://,
	// ipps:// or file: URI).
	status_t WriteUri(const char* uri, std::string* error);
	// Writes the file the PDF model add-on writes its jobs to.
	status_t WriteOutput(const char* path, std::string* error);
	// The reason the model add-on left on the printer for a failed job, ""
	// when there is none; the reason is removed.
	std::string TakeJobError();
	// The file the model add-on wrote the last job to, "" when it wrote
	// none; removed as the reason is.
	std::string TakeJobOutput();
	// The printer's unit from its record; inches when it has none.
	uint8 Unit() const;
	// What the record says, for a person: 'model "Tanager T7", unit cm',
	// the model named by its file name when it is installed in the root,
	// else by its path.
	std::string RecordSummary() const;

	// The settings of the printer's last job or page setup, the keys a job
	// needs that they lack filled in with the defaults; false when there
	// are none, and also, with *why saying so, when the file is damaged or
	// its settings could not print.
	bool LoadLastSettings(BMessage* settings, std::string* why) const;
	status_t SaveLastSettings(const BMessage& settings) const;

private:
	status_t WriteText(const PrinterAttribute& attribute, const char* text, std::string* error);
	std::string TakeText(const PrinterAttribute& attribute);

	std::string fName;
	std::string fPath;
};
