#pragma once

// The attributes of a printer's node: the print server's "Printer Name",
// and the driver's printer record (model add-on path, unit, memory). The
// driver reads and writes them through PrinterInfo (its printer setup
// dialog writes the record); the print server host creates the name. A
// model add-on that drives a device over the network keeps the device's
// address on the node too, and leaves the reason there when a job fails.

#include <SupportDefs.h>
#include <TypeConstants.h>

struct PrinterAttribute {
	const char* name;
	type_code type;
};

namespace PrinterRecordSpace {

inline constexpr PrinterAttribute kPrinterName = {"Printer Name", B_STRING_TYPE};
// Written without a terminating NUL.
inline constexpr PrinterAttribute kModelPath = {"qvor:add-on_path", B_STRING_TYPE};
inline constexpr PrinterAttribute kUnit = {"unit_name", B_UINT8_TYPE};
inline constexpr PrinterAttribute kMemory = {"memory", B_INT32_TYPE};
// Where the IPP model add-on sends its jobs: ipp://, ipps:// or file: URI.
inline constexpr PrinterAttribute kIppUri = {"ipp_uri", B_STRING_TYPE};
// The file the PDF model add-on writes a job to, an absolute path in which
// "%d" stands for the job's number (and "%%" for "%").
inline constexpr PrinterAttribute kPdfPath = {"pdf_path", B_STRING_TYPE};
// The number of the PDF model add-on's last job on the printer, counted
// from 1.
inline constexpr PrinterAttribute kPdfJobNumber = {"pdf_job_number", B_INT32_TYPE};
// Why the last job handed to the model add-on failed; absent after a job
// that printed. Written by the model add-on's printdoc, whose status the
// driver does not look at; the print server host reads and removes it once
// take_job has returned.
inline constexpr PrinterAttribute kJobError = {"job_error", B_STRING_TYPE};
// The file a model add-on wrote the last job to, for the print server to
// say where it is; written and read as "job_error" is.
inline constexpr PrinterAttribute kJobOutput = {"job_output", B_STRING_TYPE};

// The folder of printer nodes inside the common settings directory.
inline constexpr const char* kPrintersFolder = "printers";

// At most this many bytes of a text attribute are read: a longer model path
// reaches the driver cut short, so nothing longer may be written.
inline constexpr size_t kMaxTextSize = 256;

// The values of kUnit: the unit of length the printer's dialogs show.
inline constexpr uint8 kUnitInch = 0;
inline constexpr uint8 kUnitCentimetre = 1;

} // namespace PrinterRecordSpace
