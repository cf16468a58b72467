#pragma once

// The benchmark's jobs: documents spooled the way the host spools them, for
// one resolution, orientation and colour mode, on Letter paper with the
// Standard printable area.

#include <string>

#include <Rect.h>
#include <SupportDefs.h>

enum class BenchContent {
	kTestPage,
	kText
};

struct BenchCase {
	int64 xres = 360;
	int64 yres = 360;
	bool landscape = false;
	bool rotate180 = false;
	bool color = true;
	BenchContent content = BenchContent::kTestPage;
	int32 pages = 1;

	// "1440x720/portrait180/mono", with "/text-1000" and the like after it
	// for anything but a single test page.
	std::string Name() const;
	// The larger of the two resolutions: the raster's square dpi.
	long SquareResolution() const { return (long)(xres > yres ? xres : yres); }
};

// Letter's Standard printable rectangle in points, in the paper's
// coordinates for the orientation.
BRect LetterPrintable(bool landscape);

// Writes the spool file of the case to path; false on failure.
bool WriteBenchSpool(const BenchCase& c, const char* path);
