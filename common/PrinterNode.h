#pragma once

// A printer's node as a model add-on's printdoc reaches it: found by the
// printer's name, as the print server keeps it in the printers folder of
// the common settings directory, with its text attributes: where the
// add-on sends a job, and what it leaves for the print server about it.

#include <string>

#include <Node.h>

struct PrinterAttribute;

class PrinterNode {
public:
	// Whether name names a printer's own folder in the printers folder: not
	// empty, "." or "..", and without '/'. Names come from outside, and a
	// path is built from them.
	static bool IsSafeName(const char* name);

	// Opens the node of the printer called name; false when there is none
	// or the name could leave the printers folder.
	bool SetTo(const char* name);

	BNode& Node() { return fNode; }
	// The attribute's text, "" when it is missing.
	std::string ReadText(const PrinterAttribute& attribute);
	status_t WriteText(const PrinterAttribute& attribute, const std::string& text);
	void Remove(const PrinterAttribute& attribute);

private:
	BNode fNode;
};
