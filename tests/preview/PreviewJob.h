#pragma once

// Spool files for the preview tests, written record by record so that any
// frame can be given (one straddling two page slots, say), parsed into a
// SpoolFile, and the pixels of a rendered page looked at.

#include <memory>
#include <vector>

#include <GraphicsDefs.h>
#include <Rect.h>

#include "JobSettingsSpec.h"
#include "TempFolder.h"

class BBitmap;
class BFile;
class SpoolFile;

struct PreviewMark {
	BRect rect;          // in the picture's coordinates
	rgb_color color;
};

// One page record: a picture of filled rectangles at frame.
struct PreviewRecord {
	BRect frame;
	std::vector<PreviewMark> marks;
};

struct PreviewJobSpec {
	JobSettingsSpec settings;
	std::vector<PreviewRecord> records;
	int32 pages = 1;     // the header's page count
};

class PreviewJobs {
public:
	PreviewJobs();
	~PreviewJobs();

	// Writes the job and parses it; null when either fails.
	SpoolFile* Make(const PreviewJobSpec& spec);

private:
	// The folder and files outlive the spools that read pictures from them.
	TempFolder fFolder{"preview-test"};
	std::vector<std::unique_ptr<BFile>> fFiles;
	std::vector<std::unique_ptr<SpoolFile>> fSpools;
};

// Letter as page setup makes it, Standard printable area.
JobSettingsSpec LetterJob(bool landscape = false);

// A pixel as the word in memory (0xAARRGGBB).
uint32 WordAt(const BBitmap* bitmap, int32 x, int32 y);
// Bounding box of the pixels that are not white; invalid when none is.
BRect InkFrame(const BBitmap* bitmap);
