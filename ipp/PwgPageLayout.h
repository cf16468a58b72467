#pragma once

// Where a job's pages lie on the PWG Raster page. The raster page is the
// whole sheet in device orientation, named by its PWG media size, at the
// rasterizer's resolution; the rasterizer covers only the printable area,
// turned into device orientation for landscape and rotated jobs, so its
// frame starts at an offset that turns with it. Everything outside the
// frame is white paper.

#include <string>

#include <cups/raster.h>

#include <SupportDefs.h>

class SpoolFileHeader;

struct PwgPageLayout {
	// The PWG media size of the sheet and its size in 1/100 mm: the
	// standard size within PwgPageLayout::kSnapTolerance of the paper, else
	// a custom size of the paper's own.
	std::string mediaName;
	int32 mediaWidth = 0;
	int32 mediaLength = 0;
	int32 resolution = 0;
	// The device pixel at which the rasterizer's frame starts.
	int32 left = 0;
	int32 top = 0;
	cups_orient_t orientation = CUPS_ORIENT_0;

	// The layout of job's pages rasterized at resolution dpi (both axes).
	static PwgPageLayout Make(const SpoolFileHeader& job, int32 resolution);

	// The page header for a page of this layout with a PWG colour type
	// ("srgb_8" or "sgray_8"); false when libcups does not take the type.
	bool MakeHeader(const char* type, int32 copies, int32 totalPages, const char* mediaType,
		cups_page_header2_t* header) const;

	// Paper sizes in 1/100 mm this close to a standard size take its name.
	static constexpr int32 kSnapTolerance = 200;
};
