#pragma once

// The attributes of a printer's node: the print server's "Printer Name",
// and the driver's printer record (model add-on path, unit, memory). The
// driver reads and writes them through PrinterInfo; the print server host
// creates the name and, standing in for the printer setup dialog, writes
// the record.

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

// At most this many bytes of a text attribute are read: a longer model path
// reaches the driver cut short, so nothing longer may be written.
inline constexpr size_t kMaxTextSize = 256;

// The values of kUnit: the unit of length the printer's dialogs show.
inline constexpr uint8 kUnitInch = 0;
inline constexpr uint8 kUnitCentimetre = 1;

} // namespace PrinterRecordSpace
