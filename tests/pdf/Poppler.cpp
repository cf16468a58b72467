/*
 * Poppler's command line tools are run as child processes, and their text or image files are
 * parsed into plain values. A tool that fails yields an empty result, not an error, so callers
 * must check page counts and sizes.
 */
#include "Poppler.h"

#include <stdio.h>

#include "FileBytes.h"
#include "Process.h"
#include "TempFolder.h"

namespace {

// Runs a poppler tool; false when it failed. *out is what it wrote.
bool
Run(const std::vector<std::string>& argv, std::string* out = nullptr)
{
	TempFolder folder("pdf-test");
	Process process;
	// A tool that cannot start or exits with anything but 0 leaves *out as it was.
	if (!process.Start(argv, folder / "out", folder / "err") || process.Wait() != 0)
		return false;
	if (out != nullptr)
		*out = ReadFile(folder / "out");
	return true;
}

std::string
Trimmed(const std::string& text)
{
	size_t start = text.find_first_not_of(" \n\f\t");
	size_t end = text.find_last_not_of(" \n\f\t");
	return start == std::string::npos ? "" : text.substr(start, end - start + 1);
}

// A binary PPM (P6, 255) as pdftoppm writes it.
bool
ReadPpm(const std::string& bytes, PdfRaster* raster)
{
	int width = 0, height = 0, maximum = 0, used = 0;
	// %n is not counted in sscanf's result, so three conversions mean a full header. For "P6\n10
	// 20\n255\n" used is 12, and the one blank after 255 puts the pixels at 13.
	if (sscanf(bytes.c_str(), "P6 %d %d %d%n", &width, &height, &maximum, &used) != 3
		|| maximum != 255 || width <= 0 || height <= 0)
		return false;
	size_t size = (size_t)width * height * 3;
	size_t start = (size_t)used + 1;
	if (bytes.size() < start + size)
		return false;
	raster->width = width;
	raster->height = height;
	raster->rgb.assign(bytes.begin() + start, bytes.begin() + start + size);
	return true;
}

} // namespace


PdfInfo
ReadPdfInfo(const std::string& path)
{
	PdfInfo info;
	std::string text;
	Run({"/usr/bin/pdfinfo", "-f", "1", "-l", "9999", path}, &text);
	for (size_t at = 0; at < text.size();) {
		size_t end = text.find('\n', at);
		std::string line = text.substr(at, end == std::string::npos ? end : end - at);
		at = end == std::string::npos ? text.size() : end + 1;
		int page = 0;
		char size[64];
		// "Pages: 3" fails the second pattern, since %d cannot read the "s". The set in that
		// pattern stops at the unit, so "612 x 792 pts" gives "612 x 792 " before trimming.
		if (sscanf(line.c_str(), "Pages: %d", &page) == 1)
			info.pages = page;
		else if (sscanf(line.c_str(), "Page %d size: %63[0-9. x]", &page, size) == 2)
			info.sizes.push_back(Trimmed(size));
	}
	return info;
}


std::string
PageText(const std::string& path, int32 page)
{
	std::string number = std::to_string(page);
	std::string text;
	Run({"/usr/bin/pdftotext", "-f", number, "-l", number, path, "-"}, &text);
	return Trimmed(text);
}


std::vector<PdfRaster>
RenderPdf(const std::string& path, int32 dpi, const std::string& folder)
{
	std::vector<PdfRaster> pages;
	std::string prefix = folder + "/page";
	if (!Run({"/usr/bin/pdftoppm", "-r", std::to_string(dpi), path, prefix}))
		return pages;
	// No page count is known here: the first number without a readable PPM ends the list.
	for (int32 page = 1;; page++) {
		PdfRaster raster;
		if (!ReadPpm(ReadFile(prefix + "-" + std::to_string(page) + ".ppm"), &raster))
			return pages;
		pages.push_back(raster);
	}
}


int32
PdfRaster::CountColoured() const
{
	int32 coloured = 0;
	// A pixel is grey when its three bytes are equal, so (90, 90, 91) already counts as coloured.
	for (size_t i = 0; i + 2 < rgb.size(); i += 3)
		coloured += rgb[i] != rgb[i + 1] || rgb[i + 1] != rgb[i + 2];
	return coloured;
}
