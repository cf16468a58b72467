#pragma once

// Builds small spool files for the rasterizer tests through BPrintJob, in a
// temporary folder that is removed with the object.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <GraphicsDefs.h>
#include <Rect.h>

#include "TempFolder.h"

class BFile;
class SpoolFile;

struct Mark {
	BRect rect; // in the recorded view's coordinates
	rgb_color color;
};

class BView;

// One DrawView call: what is drawn inside rect, placed at where on its page:
// the marks, then whatever draw draws.
struct Record {
	BRect rect;
	BPoint where;
	std::vector<Mark> marks;
	std::function<void(BView*)> draw = nullptr;
};

struct TestJobValues {
	BRect printable = BRect(0, 0, 100, 100);
	int64 xres = 72;
	int64 yres = 72;
	bool landscape = false;
	bool rotate180 = false;
	bool color = true;
	std::vector<std::vector<Record>> pages = {{}};
};

class TestSpool {
public:
	TestSpool();
	~TestSpool();

	// Writes the job and parses it; null when either fails.
	SpoolFile* Make(const TestJobValues& values);

private:
	// The folder and the files outlive the spools that read from them.
	TempFolder fFolder{"raster-test"};
	std::vector<std::unique_ptr<BFile>> fFiles;
	std::vector<std::unique_ptr<SpoolFile>> fSpools;
	int32 fCount = 0;
};
