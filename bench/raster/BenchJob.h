#pragma once

// The benchmark's job: the host's test page spooled through BPrintJob for
// one resolution, orientation and colour mode, on Letter paper with the
// Standard printable area.

#include <string>

#include <Rect.h>
#include <SupportDefs.h>

struct BenchCase {
	int64 xres;
	int64 yres;
	bool landscape;
	bool color;

	std::string Name() const;
};

// Letter's Standard printable rectangle in points, in the paper's
// coordinates for the orientation.
BRect LetterPrintable(bool landscape);

// Writes the spool file of the case to path; false on failure.
bool WriteBenchSpool(const BenchCase& c, const char* path);
