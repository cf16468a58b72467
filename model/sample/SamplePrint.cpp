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

// The pages the job can hold. The header's count is the job's, but every
// spooled page has at least one picture record, so a count beyond the
// records comes from a damaged file; it would have the job show white
// bands for as many pages as the count says.
int32
CountPages(const SpoolFile* spool)
{
	int32 pages = spool->CountPages();
	int32 records = spool->CountPictures();
	return pages < records ? pages : records;
}

void
ShowPageAlert(const char* text, int32 page)
{
	BString alert;
	alert << text << page;
	SampleAlert::Show(alert.String());
}

// Shows the page's bands one after another; the next band is made only
// once the window of the last one is closed.
void
ScanPage(RasterSpool& raster, int32 page)
{
	raster.SetToPage(page);
	ShowPageAlert(SampleSpace::kScanPage, page);
	while (raster.ScanNext()) {
		PartialPreviewWindow* window = new PartialPreviewWindow(SampleSpace::kBandWindowFrame,
			raster.Bitmap());
		window->Go();
	}
	ShowPageAlert(SampleSpace::kEndOfScanPage, page);
}

}	// namespace


extern "C" _EXPORT int32
printdoc(PrinterInfo*, SpoolFile* spool)
{
	SampleAlert::Show(SampleSpace::kPrintingDocument);
	RasterSpool raster;
	raster.Init(spool, SampleSpace::kBandHeight);
	if (spool->ReverseOrder()) {
		for (int32 page = CountPages(spool); page >= 1; page--)
			ScanPage(raster, page);
	} else {
		// The count is read again before each page.
		for (int32 page = 1; page <= CountPages(spool); page++)
			ScanPage(raster, page);
	}
	return 0;
}
