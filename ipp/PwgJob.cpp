/*
 * Checks a spooled job, picks a colour type, plans the page order and pushes the pages through two
 * threads to a sink, which is either a file or the printer connection. Both routes meet in
 * SendDocument(), which makes one header for the whole document and calls SendPage() per planned
 * page. Over IPP, capabilities are read before the plan is made, and the job is started before the
 * document and finished after it. A step that fails leaves its reason in fError and returns false,
 * which ends the job.
 */
#include "PwgJob.h"

#include <cups/raster.h>

#include "FileSink.h"
#include "IppPrinter.h"
#include "IppSpace.h"
#include "PagePlan.h"
#include "PrinterCapabilities.h"
#include "PrinterUri.h"
#include "PwgPageLayout.h"
#include "PwgWriterThread.h"
#include "RasterSpool.h"
#include "SinkThread.h"
#include "SpoolFile.h"

namespace {

const char kColorType[] = "srgb_8";
const char kGrayType[] = "sgray_8";

// The raster's resolution: the larger of the job's two, as the rasterizer
// draws square pixels.
int32
Resolution(const SpoolFile& spool)
{
	return (int32)ScaleInfo(spool.XResolution(), spool.YResolution()).Resolution();
}

} // namespace


PwgJob::PwgJob(SpoolFile* spool) :
	fSpool(spool)
{
}


bool
PwgJob::Print(const std::string& uri, const char* jobName)
{
	PrinterUri address;
	// SetTo() writes its reason straight into fError; both checks come before a file is opened or
	// a printer contacted.
	if (!address.SetTo(uri, &fError) || !CheckJob())
		return false;
	return address.IsFile() ? PrintToFile(address) : PrintToPrinter(address, jobName);
}


const char*
PwgJob::ChooseType(bool color, const PrinterCapabilities& printer)
{
	const char* own = color ? kColorType : kGrayType;
	const char* other = color ? kGrayType : kColorType;
	if (printer.TakesType(own))
		return own;
	return printer.TakesType(other) ? other : nullptr;
}


bool
PwgJob::CheckJob()
{
	if (fSpool->CountPages() < 1)
		return Fail("the job has no pages");
	if (Resolution(*fSpool) < 1)
		return Fail("the job has no resolution");
	if (fSpool->CountCopies() > IppSpace::kMaxCopies) {
		return Fail("the job asks for " + std::to_string(fSpool->CountCopies())
			+ " copies; at most " + std::to_string(IppSpace::kMaxCopies) + " can be printed");
	}
	return true;
}


bool
PwgJob::PrintToFile(const PrinterUri& uri)
{
	FileSink file(uri.Resource());
	if (!file.Open())
		return Fail(file.Error());
	// There are no capabilities to ask of a file, so the job's own colour type is used and
	// Plan(false) writes out its copies as pages.
	const char* type = fSpool->ColorPrint() ? kColorType : kGrayType;
	if (SendDocument(Plan(false), type, &file) && file.Close())
		return true;
	// SendDocument() records its own reason; an empty fError means Close() failed, and the file
	// has it.
	if (fError.empty())
		fError = file.Error();
	file.Remove();
	return false;
}


bool
PwgJob::PrintToPrinter(const PrinterUri& uri, const char* jobName)
{
	IppPrinter printer(uri);
	PrinterCapabilities capabilities;
	if (!printer.Connect() || !printer.GetCapabilities(&capabilities))
		return Fail(printer.Error());
	const char* type = nullptr;
	if (!CheckPrinter(capabilities, uri, &type))
		return false;

	PagePlan plan = Plan(capabilities.MakesCopies(fSpool->CountCopies(), fSpool->CollateOrder()));
	if (!printer.StartJob(jobName, plan.printerCopies, fSpool->CollateOrder()))
		return Fail(printer.Error());
	if (!SendDocument(plan, type, &printer))
		return false;
	// The total is the same whoever makes the copies: 3 pages twice are 3 * 2 when the printer
	// repeats them and 6 * 1 when they are sent.
	int pages = (int)plan.pages.size() * plan.printerCopies;
	if (!printer.FinishJob()
		|| !printer.WaitForJob(
			IppSpace::kJobWaitSeconds + IppSpace::kJobWaitSecondsPerPage * pages)) {
		return Fail(printer.Error());
	}
	return true;
}


// Whether the printer takes the job's PWG Raster; *type is the colour type
// to send.
bool
PwgJob::CheckPrinter(const PrinterCapabilities& printer, const PrinterUri& uri, const char** type)
{
	std::string at = "the printer at " + uri.Text();
	if (!printer.takesPwgRaster)
		return Fail(at + " does not take PWG Raster");
	int32 dpi = Resolution(*fSpool);
	if (!printer.TakesResolution(dpi)) {
		return Fail(at + " does not take PWG Raster at " + std::to_string(dpi) + "x"
			+ std::to_string(dpi) + " dpi (it takes "
			+ PrinterCapabilities::Join(printer.resolutions) + " dpi)");
	}
	*type = ChooseType(fSpool->ColorPrint(), printer);
	if (*type == nullptr) {
		return Fail(at + " takes neither " + kColorType + " nor " + kGrayType
			+ " PWG Raster (it takes " + PrinterCapabilities::Join(printer.types) + ")");
	}
	return true;
}


PagePlan
PwgJob::Plan(bool printerMakesCopies) const
{
	return PagePlan::Make(fSpool->CountPages(), fSpool->CountCopies(), fSpool->CollateOrder(),
		fSpool->ReverseOrder(), printerMakesCopies);
}


bool
PwgJob::SendDocument(const PagePlan& plan, const char* type, PwgSink* sink)
{
	RasterSpool raster;
	if (!raster.Init(fSpool, IppSpace::kBandHeight))
		return Fail("the job cannot be rasterized");
	// The encoder greys what it writes, in the pass that reads the band.
	raster.SetGrayBands(GrayBands::kTurnedOnly);
	// Laid out at the resolution the rasterizer reports, so that the offsets count the same pixels
	// as its bands.
	PwgPageLayout layout = PwgPageLayout::Make(*fSpool, (int32)raster.Resolution());
	cups_page_header2_t header;
	if (!layout.MakeHeader(
			type, plan.printerCopies, (int32)plan.pages.size(), MediaType(), &header)) {
		return Fail("no PWG Raster page header for " + layout.mediaName);
	}
	// Declared before the writer, which is given its address: locals go in reverse order, so the
	// writer goes first.
	SinkThread sending(sink);
	PwgWriterThread writer(&sending);
	bool written = writer.Open();
	size_t sent = 0;
	for (; written && sent < plan.pages.size(); sent++)
		written = SendPage(raster, plan.pages[sent], header, layout, writer);
	written = written && writer.Close();
	// The writer is done with the sink before the sink's thread is, and the
	// sink is the thread's until it is done with it.
	written = writer.Finish() && written;
	// Finish() stands left of && here and above so that both threads are finished even after a
	// failure.
	if (sending.Finish() && written)
		return true;
	if (!fError.empty())
		return false;
	std::string why = !sink->Error().empty() ? sink->Error() : writer.Error();
	// The loop counts a page even when it failed, so a failure on the third of five leaves sent at
	// 3. It is the place in the plan, not the document's page number; 0 means Open() failed.
	if (sent > 0 && sent <= plan.pages.size()) {
		why +=
			" (at page " + std::to_string(sent) + " of " + std::to_string(plan.pages.size()) + ")";
	}
	return Fail(why);
}


bool
PwgJob::SendPage(RasterSpool& raster, int32 page, const cups_page_header2_t& header,
	const PwgPageLayout& layout, PwgWriterThread& writer)
{
	// Bands in colour turn grey on a grey page.
	BandColor color = raster.BandsAreGray() ? BandColor::kKeep : BandColor::kGray;
	if (!raster.SetToPage(page) || !writer.BeginPage(header, layout.left, layout.top, color))
		return false;
	// The writer's thread encodes each band while the next is drawn.
	while (raster.ScanNext()) {
		if (!writer.AddBand(raster.TakeBitmap(), raster.ScaningFrame()))
			return false;
	}
	// ScanNext() also ends the loop when a band failed, so this is asked before the page is ended
	// as if it were whole.
	if (raster.BandFailed())
		return Fail("no memory to rasterize page " + std::to_string(page));
	return writer.EndPage();
}


const char*
PwgJob::MediaType() const
{
	int32 medium = fSpool->Media();
	const int32 count = (int32)(sizeof(IppSpace::kMediaTypes) / sizeof(IppSpace::kMediaTypes[0]));
	// Null for a medium outside the table makes MakeHeader() leave the header's MediaType alone.
	return medium >= 0 && medium < count ? IppSpace::kMediaTypes[medium] : nullptr;
}


bool
PwgJob::Fail(const std::string& what)
{
	fError = what;
	return false;
}
