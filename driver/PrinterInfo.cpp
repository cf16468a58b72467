#include "PrinterInfo.h"

#include <string.h>

#include <Node.h>
#include <TypeConstants.h>

std::string
PrinterInfo::ReadText(BNode* node, const char* name)
{
	// One byte more than is read, so the text always ends in a NUL.
	char buffer[PrinterInfoSpace::kMaxTextAttrSize + 1] = {};
	ssize_t size = node->ReadAttr(name, B_STRING_TYPE, 0, buffer,
		PrinterInfoSpace::kMaxTextAttrSize);
	if (size <= 0)
		return std::string();
	if ((size_t)size > PrinterInfoSpace::kMaxTextAttrSize)
		size = PrinterInfoSpace::kMaxTextAttrSize;
	return std::string(buffer, strnlen(buffer, (size_t)size));
}

void
PrinterInfo::Read(BNode* node)
{
	fPrinterName.clear();
	fModelPath.clear();
	fUnit = 0;
	fMemory = 0;
	if (node == nullptr)
		return;

	fPrinterName = ReadText(node, PrinterInfoSpace::kPrinterNameAttr);
	fModelPath = ReadText(node, PrinterInfoSpace::kModelPathAttr);

	uint8 unit = 0;
	if (node->ReadAttr(PrinterInfoSpace::kUnitAttr, B_UINT8_TYPE, 0, &unit,
			sizeof(unit)) > 0) {
		fUnit = unit;
	}
	uint32 memory = 0;
	if (node->ReadAttr(PrinterInfoSpace::kMemoryAttr, B_INT32_TYPE, 0, &memory,
			sizeof(memory)) == (ssize_t)sizeof(memory)) {
		fMemory = memory;
	}
}

status_t
PrinterInfo::Write(BNode* node) const
{
	if (node == nullptr)
		return B_BAD_VALUE;
	// The path is stored without its terminating NUL.
	ssize_t written = node->WriteAttr(PrinterInfoSpace::kModelPathAttr,
		B_STRING_TYPE, 0, fModelPath.c_str(), fModelPath.size());
	if (written < 0)
		return (status_t)written;
	written = node->WriteAttr(PrinterInfoSpace::kUnitAttr, B_UINT8_TYPE, 0,
		&fUnit, sizeof(fUnit));
	if (written < 0)
		return (status_t)written;
	written = node->WriteAttr(PrinterInfoSpace::kMemoryAttr, B_INT32_TYPE, 0,
		&fMemory, sizeof(fMemory));
	return written < 0 ? (status_t)written : B_OK;
}

const char*
PrinterInfo::PrinterModel() const
{
	return fModelPath.empty() ? nullptr : fModelPath.c_str();
}

void
PrinterInfo::PrinterModel(const char* path)
{
	fModelPath = path != nullptr ? path : "";
}
