#pragma once

// What an IPP printer says it takes, as far as a PWG Raster job needs to
// know: the document format, the raster resolutions and colour types, and
// whether it makes copies itself, collated or not. A printer that lists no
// resolutions or types is taken to take any.

#include <string>
#include <vector>

#include <SupportDefs.h>

struct PrinterCapabilities {
	bool takesPwgRaster = false;
	// Resolutions as "XxY" in dpi, and colour types such as "srgb_8".
	std::vector<std::string> resolutions;
	std::vector<std::string> types;
	int32 maxCopies = 1;
	bool collatedCopies = false;
	bool uncollatedCopies = false;

	bool TakesResolution(int32 dpi) const;
	bool TakesType(const char* type) const;
	bool MakesCopies(int32 copies, bool collate) const;
	// The list for a message, e.g. "300x300, 600x600".
	static std::string Join(const std::vector<std::string>& values);
};
