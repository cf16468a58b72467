#pragma once

// The printer record: which model add-on a printer uses and its settings,
// kept as attributes of the printer's node. Lives for one hook call.

#include <string>

#include <SupportDefs.h>

class BNode;

struct PrinterInfoSpace {
	static constexpr const char* kPrinterNameAttr = "Printer Name";
	static constexpr const char* kModelPathAttr = "qvor:add-on_path";
	static constexpr const char* kUnitAttr = "unit_name";
	static constexpr const char* kMemoryAttr = "memory";
	// At most this many bytes of a text attribute are read.
	static constexpr size_t kMaxTextAttrSize = 256;
	static constexpr uint8 kUnitInch = 0;
	static constexpr uint8 kUnitCentimetre = 1;
};

class PrinterInfo {
public:
	PrinterInfo() = default;

	// Fills every field from the node; a missing or unreadable attribute
	// leaves the field at its default. Never fails.
	void Read(BNode* node);
	// Writes model path, unit and memory; the printer name is the print
	// server's and is never written.
	status_t Write(BNode* node) const;

	const char* PrinterName() const { return fPrinterName.c_str(); }
	// Null when the printer has no model.
	const char* PrinterModel() const;
	void PrinterModel(const char* path);

	uint8 Unit() const { return fUnit; }
	void Unit(uint8 unit) { fUnit = unit; }
	uint32 Memory() const { return fMemory; }
	void Memory(uint32 memory) { fMemory = memory; }

private:
	static std::string ReadText(BNode* node, const char* name);

	std::string fModelPath;
	std::string fPrinterName;
	uint32 fMemory = 0;
	uint8 fUnit = 0;
};
