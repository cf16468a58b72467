#pragma once

// Reads a spool file the way the driver will, to tell the user whether the
// job can print in full: the driver ends every job as done, even one whose
// settings it could not read or whose last pages were cut off.

#include <string>

#include <SupportDefs.h>

class SpoolCheck {
public:
	explicit SpoolCheck(const std::string& path);

	// Readable settings with every required key, no damaged record, and a
	// record on every page the header counts.
	bool Complete() const;
	// One line for the user, e.g. "2 of 3 pages readable".
	std::string Describe() const;

private:
	void ReadRecords(class BFile& file, float pageHeight);

	bool fSettingsReadable = false;
	int32 fHeaderPages = 0;
	int32 fPagesFound = 0;
	int32 fRecords = 0;
	bool fDamagedTail = false;
};
