#pragma once

// Spool files for the preview tests, written record by record so that any
// frame can be given (one straddling two page slots, say) and parsed into a
// SpoolFile; ways to look at the pixels of a rendered page; and the turns'
// mappings written out pixel by pixel, the oracle of the turn tests.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <GraphicsDefs.h>
#include <Rect.h>

#include "BitmapPixels.h"
#include "JobSettingsValues.h"
#include "TempFolder.h"

class BBitmap;
class BFile;
class SpoolFile;

struct PreviewMark {
	BRect rect; // in the picture's coordinates
	rgb_color color;
};

// One page record: a picture of filled rectangles at frame.
struct PreviewRecord {
	BRect frame;
	std::vector<PreviewMark> marks;
};

struct PreviewJobValues {
	JobSettingsValues settings;
	std::vector<PreviewRecord> records;
	int32 pages = 1; // the header's page count
};

class PreviewJobs {
public:
	PreviewJobs();
	~PreviewJobs();

	// Writes the job and parses it; null when either fails.
	SpoolFile* Make(const PreviewJobValues& values);
	// Writes the job as a spool file; its path, or "" when it fails.
	std::string Write(const PreviewJobValues& values);

private:
	// The folder and files outlive the spools that read pictures from them.
	TempFolder fFolder{"preview-test"};
	std::vector<std::unique_ptr<BFile>> fFiles;
	std::vector<std::unique_ptr<SpoolFile>> fSpools;
	int32 fWritten = 0;
};

// Letter as page setup makes it, Standard printable area.
JobSettingsValues LetterJob(bool landscape = false);

// Bounding box of the pixels that are not white; invalid when none is.
BRect InkFrame(const BBitmap* bitmap);

// kNone keeps every pixel in place.
enum class Turn {
	kNone,
	k90,
	k180,
	k270
};

// The words a destination with bounds destination should hold after turn
// (converting to grey when gray is set) from source, when it held only
// background before: each pixel the turn maps from source, where both
// pixels exist, and background elsewhere. Row by row, packed.
std::vector<uint32> MappedWords(
	const BBitmap& source, BRect destination, uint32 background, Turn turn, bool gray);
// Expects bitmap to hold words, naming the first pixels that differ.
::testing::AssertionResult HoldsWords(const BBitmap& bitmap, const std::vector<uint32>& words);
