#pragma once

// A PDF file as poppler's tools read it: its page count and sizes, each
// page's text, and each page rendered.

#include <string>
#include <vector>

#include <SupportDefs.h>

struct PdfInfo {
	int32 pages = 0;
	// "612 x 792" for each page, as pdfinfo gives it in points.
	std::vector<std::string> sizes;
};

// What pdfinfo says of path; no pages when it cannot read it.
PdfInfo ReadPdfInfo(const std::string& path);
// The text pdftotext finds on page (from 1), without its layout's blanks
// at the ends.
std::string PageText(const std::string& path, int32 page);

// A page rendered by pdftoppm, 8-bit RGB.
struct PdfRaster {
	int32 width = 0;
	int32 height = 0;
	std::vector<uint8> rgb;

	// Pixels whose red, green and blue differ.
	int32 CountColoured() const;
};

// Renders every page of path at dpi into folder; one raster per page.
std::vector<PdfRaster> RenderPdf(const std::string& path, int32 dpi, const std::string& folder);
