/*
 * Moves the printer record between a node's attributes and plain fields. Read resets the fields
 * before it looks at the node, so nothing of an earlier printer remains; Write stops at the first
 * attribute that fails, leaving those before it written.
 */
#include "PrinterInfo.h"

#include <string.h>

#include <Node.h>

#include <PrinterRecordSpace.h>

using namespace PrinterRecordSpace;

std::string
PrinterInfo::ReadText(BNode* node, const PrinterAttribute& attribute)
{
	// One byte more than is read, so the text always ends in a NUL.
	char buffer[kMaxTextSize + 1] = {};
	ssize_t size = node->ReadAttr(attribute.name, attribute.type, 0, buffer, kMaxTextSize);
	if (size <= 0)
		return std::string();
	// Keeps the strnlen below within the buffer.
	if ((size_t)size > kMaxTextSize)
		size = kMaxTextSize;
	// Cutting at the first NUL makes "abc" read the same whether it was stored as 3 bytes or, with
	// its NUL, as 4.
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

	fPrinterName = ReadText(node, kPrinterName);
	fModelPath = ReadText(node, kModelPath);

	uint8 unit = 0;
	if (node->ReadAttr(kUnit.name, kUnit.type, 0, &unit, sizeof(unit)) > 0)
		fUnit = unit;
	uint32 memory = 0;
	// All 4 bytes must arrive; a shorter attribute leaves the memory at 0.
	if (node->ReadAttr(kMemory.name, kMemory.type, 0, &memory, sizeof(memory))
		== (ssize_t)sizeof(memory)) {
		fMemory = memory;
	}
}

status_t
PrinterInfo::Write(BNode* node) const
{
	if (node == nullptr)
		return B_BAD_VALUE;
	// The path is stored without its terminating NUL.
	ssize_t written =
		node->WriteAttr(kModelPath.name, kModelPath.type, 0, fModelPath.c_str(), fModelPath.size());
	if (written < 0)
		return (status_t)written;
	written = node->WriteAttr(kUnit.name, kUnit.type, 0, &fUnit, sizeof(fUnit));
	if (written < 0)
		return (status_t)written;
	written = node->WriteAttr(kMemory.name, kMemory.type, 0, &fMemory, sizeof(fMemory));
	return written < 0 ? (status_t)written : B_OK;
}

const char*
PrinterInfo::PrinterModel() const
{
	// LoadAddon refuses the null without trying to load anything.
	return fModelPath.empty() ? nullptr : fModelPath.c_str();
}

void
PrinterInfo::PrinterModel(const char* path)
{
	fModelPath = path != nullptr ? path : "";
}
