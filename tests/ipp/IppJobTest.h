#pragma once

// Jobs printed through print-server with the IPP add-on on a temporary
// root, and the PWG Raster they made checked against the band rasterizer.

#include <string>
#include <vector>

#include <cups/raster.h>

#include "HostFixture.h"

// What a received document must hold: these pages of the job's spool file
// in this order, each page so.
struct PwgPages {
	std::vector<int> pages;
	unsigned pointsWide, pointsHigh; // PageSize
	unsigned pixelsWide, pixelsHigh;
	unsigned dpi;
	cups_cspace_t space;
	cups_orient_t orientation = CUPS_ORIENT_0;
};

class IppJobTest : public HostTest {
protected:
	void SetUp() override;

	// Adds a printer with the IPP add-on and the URI.
	void AddPrinter(const std::string& name, const std::string& uri);
	std::string PrinterPath(const std::string& name) const;
	// The spool file print-server makes of the job options on a new
	// printer, for the rasterizer to compare with.
	std::string SpoolFor(const std::vector<std::string>& options);
	// Prints the options' job on the printer.
	RunResult Print(const std::string& printer, const std::vector<std::string>& options);
	// The options with --resolution DPIxDPI: a spool file at the
	// resolution the job setup dialog gave a print, or a print without the
	// dialog (with --no-dialog in the options).
	static std::vector<std::string> AtResolution(std::vector<std::string> options, unsigned dpi);
	// A plain text document of three pages.
	std::string TextDocument();

	static void ExpectDocument(
		const std::string& document, const std::string& spool, const PwgPages& expected);
	// A failed print: exit status 1 with the reason, the job ended by the
	// driver, nothing left on the printer's node or in its folder.
	void ExpectFailure(
		const RunResult& result, const std::string& printer, const std::string& reason);

private:
	int fSpools = 0;
};
