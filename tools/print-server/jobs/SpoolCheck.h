#pragma once

// Reads a spool file the way the driver will, to decide before the driver
// is called whether the job can print in full: the driver ends every job
// as done, even one whose settings it could not read, whose last pages were
// cut off, or whose header counts other pages than its records place.

#include <string>

#include <Rect.h>
#include <SupportDefs.h>

class SpoolCheck {
public:
	explicit SpoolCheck(const std::string& path);

	// Readable settings with every required key that a band can be made
	// for, no damaged record, and a header page count the records agree
	// with as the driver checks it (SpoolFile::PagesToPrint): at least one
	// page, no more pages than records (every spooled page writes one) and
	// none fewer than the last page a record reaches.
	bool Complete() const { return fProblem.empty(); }
	// One line for the user: what is wrong, or e.g. "3 of 3 pages readable".
	std::string Describe() const;

private:
	void ReadRecords(class BFile& file, BRect printable);
	void CheckPageCount();

	std::string fProblem;
	int32 fHeaderPages = 0;
	int32 fPagesFound = 0;
	int32 fRecords = 0;
	int32 fLastPageReached = 0;
	bool fDamagedTail = false;
};
