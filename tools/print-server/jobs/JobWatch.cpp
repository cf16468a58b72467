#include "JobWatch.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <File.h>
#include <InputInjector.h>
#include <WindowServer.h>

#include <PartialPreviewSpace.h>
#include <RasterSpool.h>
#include <SampleSpace.h>
#include <SpoolFile.h>

#include "InterruptCatcher.h"

namespace {

// How soon the watch notices Ctrl-C or its end when no window appears.
const bigtime_t kSlice = 50000;

} // namespace


JobWatch::JobWatch(const std::string& spoolPath) :
	fTerminal(isatty(STDERR_FILENO) == 1)
{
	BFile file(spoolPath.c_str(), B_READ_ONLY);
	SpoolFile spool;
	if (spool.SetTo(&file)) {
		fPages = spool.CountPages();
		// The bands as the sample makes them.
		RasterSpool raster;
		if (raster.Init(&spool, SampleSpace::kBandHeight))
			fBands = raster.CountBands();
	}
	// Only windows that appear from now on are the job's.
	int64 serial = BWindowServer::LastAppearance();
	fThread = std::thread([this, serial] { _Watch(serial); });
}


JobWatch::~JobWatch()
{
	fStopping.store(true);
	fThread.join();
	if (fLineOpen && fTerminal)
		fputc('\n', stderr);
}


void
JobWatch::_Watch(int64 serial)
{
	while (!fStopping.load()) {
		if (!fCancelled.load() && InterruptCatcher::Caught())
			_Cancel();
		BMessenger window;
		BString title;
		if (BWindowServer::WaitForAppearance(&serial, kSlice, &window, &title) != B_OK)
			continue;
		if (fCancelled.load())
			BInputInjector::CloseBox(window);
		else
			_Report(title);
	}
}


// Closes every window shown; those still to come are closed as they
// appear.
void
JobWatch::_Cancel()
{
	fCancelled.store(true);
	fprintf(stderr, "%sprint: cancelling the job\n", fLineOpen && fTerminal ? "\n" : "");
	fLineOpen = false;
	int64 serial = 0;
	BMessenger window;
	while (BWindowServer::WaitForNextWindow(&serial, 0, &window) == B_OK)
		BInputInjector::CloseBox(window);
}


void
JobWatch::_Report(const BString& title)
{
	if (title.StartsWith(SampleSpace::kScanPage)) {
		fPage = atoi(title.String() + strlen(SampleSpace::kScanPage));
		fBand = 0;
	} else if (title == PartialPreviewSpace::kWindowTitle)
		fBand++;
	else
		return;
	char line[96];
	int length = snprintf(line, sizeof(line), "print: page %d of %d", (int)fPage, (int)fPages);
	if (fBand > 0 && length > 0 && length < (int)sizeof(line)) {
		snprintf(line + length, sizeof(line) - length, ", band %d of %d", (int)fBand, (int)fBands);
	}
	// On a terminal the line is rewritten in place.
	if (fTerminal)
		fprintf(stderr, "\r%s\033[K", line);
	else
		fprintf(stderr, "%s\n", line);
	fLineOpen = true;
}
