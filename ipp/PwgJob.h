#pragma once

// A spooled job printed as PWG Raster: every page rasterized band by band
// at the job's resolution and written as it is made, to the file of a
// file: URI or, over IPP, to the printer. Copies, collation and page order
// are the job's; the printer makes the copies when it says it can, else
// they are sent as pages.

#include <string>

#include <SupportDefs.h>

class PrinterUri;
class PwgSink;
class RasterSpool;
class PwgWriterThread;
class SpoolFile;
struct PagePlan;
struct PrinterCapabilities;
struct PwgPageLayout;
struct cups_page_header2_s;

class PwgJob {
public:
	// The job is borrowed for the object's life.
	explicit PwgJob(SpoolFile* spool);

	// Prints the job to uri; false with the reason in Error().
	bool Print(const std::string& uri, const char* jobName);
	const std::string& Error() const { return fError; }

private:
	// The PWG colour type for a colour or monochrome job on a printer: the
	// job's own when the printer takes it, else the other one; null when it
	// takes neither.
	static const char* ChooseType(bool color, const PrinterCapabilities& printer);

	bool CheckJob();
	bool PrintToFile(const PrinterUri& uri);
	bool PrintToPrinter(const PrinterUri& uri, const char* jobName);
	bool CheckPrinter(const PrinterCapabilities& printer, const PrinterUri& uri, const char** type);
	PagePlan Plan(bool printerMakesCopies) const;
	bool SendDocument(const PagePlan& plan, const char* type, PwgSink* sink);
	bool SendPage(RasterSpool& raster, int32 page, const cups_page_header2_s& header,
		const PwgPageLayout& layout, PwgWriterThread& writer);
	const char* MediaType() const;
	bool Fail(const std::string& what);

	SpoolFile* fSpool = nullptr;
	std::string fError;
};
