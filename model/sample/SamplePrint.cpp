// The sample's print path: every page of the job is rasterized band by band
// at the job's resolution, and each band is shown in a window until the
// user closes it, with an alert before the job and around each page. The
// driver's printer record is not used.

#include <ModelAddon.h>
#include <String.h>

#include <PartialPreviewWindow.h>
#include <RasterSpool.h>
#include <SpoolFile.h>

#include "SampleAlert.h"
#include "SampleSpace.h"

namespace {

void
ShowPageAlert(const char* text, int32 page)
{
	BString alert;
	alert << text << page;
	SampleAlert::Show(alert.String());
}

// Shows the page's bands one after another; the next band is made only
// once the window of the last one is closed. False when a band could not
// be made: the page is not ended as a printed one.
bool
ScanPage(RasterSpool& raster, int32 page)
{
	raster.SetToPage(page);
	ShowPageAlert(SampleSpace::kScanPage, page);
	while (raster.ScanNext()) {
		PartialPreviewWindow* window =
			new PartialPreviewWindow(SampleSpace::kBandWindowFrame, raster.Bitmap());
		window->Go();
	}
	if (raster.BandFailed())
		return false;
	ShowPageAlert(SampleSpace::kEndOfScanPage, page);
	return true;
}

} // namespace


// A page whose bands could not all be made ends the job, which then did
// not print: the driver is told so by a negative status.
extern "C" _EXPORT int32
printdoc(PrinterInfo*, SpoolFile* spool)
{
	SampleAlert::Show(SampleSpace::kPrintingDocument);
	RasterSpool raster;
	raster.Init(spool, SampleSpace::kBandHeight);
	bool printed = true;
	if (spool->ReverseOrder()) {
		for (int32 page = spool->CountPages(); printed && page >= 1; page--)
			printed = ScanPage(raster, page);
	} else {
		// The count is read again before each page.
		for (int32 page = 1; printed && page <= spool->CountPages(); page++)
			printed = ScanPage(raster, page);
	}
	return printed ? B_OK : B_NO_MEMORY;
}
