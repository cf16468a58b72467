#include "Peers.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cairo-pdf.h>

#include <CairoTarget.h>

#include "BenchJob.h"
#include "TestPageView.h"


std::vector<std::string>
PeerCommand(
	Peer peer, const std::string& pdf, long resolution, bool color, const std::string& output)
{
	std::string dpi = std::to_string(resolution);
	if (peer == Peer::kPdftocairo) {
		// An uncompressed TIFF (it cannot be written to a pipe), so that the
		// output costs one copy of the pixels, as Ghostscript's does.
		std::vector<std::string> command = {
			"pdftocairo", "-q", "-tiff", "-tiffcompression", "none", "-r", dpi, "-singlefile"};
		if (!color)
			command.push_back("-gray");
		command.insert(command.end(), {pdf, output});
		return command;
	}
	std::vector<std::string> command = {"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER",
		color ? "-sDEVICE=ppmraw" : "-sDEVICE=pgmraw", "-r" + dpi, "-sOutputFile=/dev/null"};
	if (peer == Peer::kGhostscriptBest) {
		// Larger bands and band lists than it chooses itself were the
		// fastest settings on the test page that draw the same page
		// (skipping transparency or interpolation would not).
		command.insert(command.end(), {"-dBandBufferSpace=50000000", "-dBufferSpace=200000000"});
	}
	if (peer != Peer::kGhostscriptStart)
		command.push_back(pdf);
	return command;
}


bool
HavePeer(Peer peer)
{
	const char* program = peer == Peer::kPdftocairo ? "pdftocairo" : "gs";
	const char* path = getenv("PATH");
	std::string folders = path != nullptr ? path : "/usr/bin:/bin";
	size_t start = 0;
	while (start <= folders.size()) {
		size_t end = folders.find(':', start);
		if (end == std::string::npos)
			end = folders.size();
		std::string candidate = folders.substr(start, end - start) + "/" + program;
		if (access(candidate.c_str(), X_OK) == 0)
			return true;
		start = end + 1;
	}
	return false;
}


// The test page view drawn straight into the PDF page, through the same
// drawing calls that the spooled picture records.
static bool
DrawTestPageToCairo(cairo_surface_t* surface, BRect page)
{
	BCairoTarget target(surface, page);
	if (target.InitCheck() != B_OK)
		return false;
	TestPageView view(page, 1);
	if (target.AddChild(&view) != B_OK)
		return false;
	view.Draw(page);
	view.Sync();
	target.RemoveChild(&view);
	return true;
}


bool
WriteTestPagePdf(const char* path, bool landscape)
{
	BRect printable = LetterPrintable(landscape);
	BRect page(0, 0, printable.Width(), printable.Height());
	cairo_surface_t* surface = cairo_pdf_surface_create(path, page.Width(), page.Height());
	if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
		cairo_surface_destroy(surface);
		return false;
	}
	bool ok = DrawTestPageToCairo(surface, page);
	cairo_surface_finish(surface);
	ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
	cairo_surface_destroy(surface);
	return ok;
}
