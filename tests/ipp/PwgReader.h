#pragma once

// A PWG Raster document read back with libcups, page by page and row by row.

#include <string>
#include <vector>

#include <cups/raster.h>

class PwgReader {
public:
	explicit PwgReader(const std::string& path);
	~PwgReader();

	PwgReader(const PwgReader&) = delete;
	PwgReader& operator=(const PwgReader&) = delete;

	bool IsOpen() const { return fRaster != nullptr; }
	// The next page's header; false at the end of the document.
	bool NextPage(cups_page_header2_t* header);
	// The next row of the current page, cupsBytesPerLine bytes.
	bool ReadRow(std::vector<unsigned char>* row);
	// Reads every page and its rows; the headers, or none when the
	// document is damaged or cut short.
	static std::vector<cups_page_header2_t> ReadAll(const std::string& path);

private:
	int fFile = -1;
	cups_raster_t* fRaster = nullptr;
	unsigned fBytesPerLine = 0;
};

// "" when the pages of the PWG Raster document at pwgPath hold exactly what
// the band rasterizer makes of the pages of the spool file at spoolPath, in
// the order given, placed as the IPP add-on places them and in the colour
// type of each page's header; else where the first difference is.
std::string MatchRasterizer(
	const std::string& pwgPath, const std::string& spoolPath, const std::vector<int>& pages);
