#pragma once

// The printer record: which model add-on a printer uses and its settings,
// kept as attributes of the printer's node (named in PrinterRecordSpace).
// Lives for one hook call.

#include <string>

#include <SupportDefs.h>

class BNode;
struct PrinterAttribute;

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
	static std::string ReadText(BNode* node, const PrinterAttribute& attribute);

	std::string fModelPath;
	std::string fPrinterName;
	uint32 fMemory = 0;
	uint8 fUnit = 0;
};
