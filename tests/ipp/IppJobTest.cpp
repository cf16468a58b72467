/*
 * Shared steps for tests that print through the command line tool and then check both ends. A test
 * adds a printer, spools a document, prints it, and compares what the printer received with that
 * spool, or checks how the failure was reported and what it left behind. Each step goes through
 * Run, after SetUp has done the install.
 */
#include "IppJobTest.h"

#include <PrintJob.h>
#include <PrinterRecordSpace.h>

#include "PwgReader.h"


void
IppJobTest::SetUp()
{
	Install();
}


// A failed ASSERT returns from this helper only; the calling test goes on unless it checks for the
// failure itself.
void
IppJobTest::AddPrinter(const std::string& name, const std::string& uri)
{
	RunResult added = Run({"add-printer", name, "--model", "IPP Printer", "--uri", uri});
	ASSERT_EQ(added.status, 0) << added.err;
}


std::string
IppJobTest::PrinterPath(const std::string& name) const
{
	return Root() + "/settings/printers/" + name;
}


std::string
IppJobTest::SpoolFor(const std::vector<std::string>& options)
{
	// The counter gives each spool of a test its own file, from job-1.spool on, so a later one
	// doesn't overwrite an earlier one.
	std::string path = Work("job-" + std::to_string(++fSpools) + ".spool");
	std::vector<std::string> args = {"spool"};
	args.insert(args.end(), options.begin(), options.end());
	args.insert(args.end(), {"-o", path});
	RunResult spooled = Run(args);
	EXPECT_EQ(spooled.status, 0) << spooled.err;
	return path;
}


RunResult
IppJobTest::Print(const std::string& printer, const std::vector<std::string>& options)
{
	std::vector<std::string> args = {"print", printer};
	args.insert(args.end(), options.begin(), options.end());
	return Run(args);
}


// Takes the options by value, so the caller's list can be reused for other resolutions; 300 adds
// "--resolution 300x300".
std::vector<std::string>
IppJobTest::AtResolution(std::vector<std::string> options, unsigned dpi)
{
	options.push_back("--resolution");
	options.push_back(std::to_string(dpi) + "x" + std::to_string(dpi));
	return options;
}


std::string
IppJobTest::TextDocument()
{
	std::string path = Work("three-pages.txt");
	// Two form feeds make the three pages; the line breaks and the tab give the text layout
	// something to place.
	WriteFile(path,
		"The first page.\n\fThe second page,\nin two lines.\n\f"
		"The third page: \tend.\n");
	return path;
}


void
IppJobTest::ExpectDocument(
	const std::string& document, const std::string& spool, const PwgPages& expected)
{
	std::vector<cups_page_header2_t> headers = PwgReader::ReadAll(document);
	// Has to stop here on a mismatch, as the page count below is compared with the same expected
	// list.
	ASSERT_EQ(headers.size(), expected.pages.size()) << document;
	for (size_t i = 0; i < headers.size(); i++) {
		SCOPED_TRACE("page " + std::to_string(i + 1));
		const cups_page_header2_t& header = headers[i];
		EXPECT_EQ(header.PageSize[0], expected.pointsWide);
		EXPECT_EQ(header.PageSize[1], expected.pointsHigh);
		EXPECT_EQ(header.cupsWidth, expected.pixelsWide);
		EXPECT_EQ(header.cupsHeight, expected.pixelsHigh);
		EXPECT_EQ(header.HWResolution[0], expected.dpi);
		EXPECT_EQ(header.HWResolution[1], expected.dpi);
		EXPECT_EQ(header.cupsColorSpace, expected.space);
		EXPECT_EQ(header.cupsBitsPerColor, 8u);
		EXPECT_EQ(header.Orientation, expected.orientation);
		// Every page header carries the count of the whole document, not its own number.
		EXPECT_EQ(header.cupsInteger[0], expected.pages.size()); // TotalPageCount
	}
	EXPECT_EQ(MatchRasterizer(document, spool, expected.pages), "");
}


void
IppJobTest::ExpectFailure(
	const RunResult& result, const std::string& printer, const std::string& reason)
{
	EXPECT_EQ(result.status, 1);
	EXPECT_NE(result.err.find("the job failed: "), std::string::npos) << result.err;
	// The reason may stand anywhere in the error output, so a part of the message is enough.
	EXPECT_NE(result.err.find(reason), std::string::npos) << result.err;
	// printdoc's failure leaves the job unfinished; its status is cleared.
	EXPECT_NE(result.out.find("the driver did not finish the job"), std::string::npos)
		<< result.out;
	EXPECT_NE(result.out.find(std::string("\"") + BPrintJob::kStatusAttr + "\" removed"),
		std::string::npos)
		<< result.out;
	EXPECT_EQ(StringAttr(PrinterPath(printer), PrinterRecordSpace::kJobError.name), "");
	// The printer's folder must be empty again, so a job file left behind fails the test.
	EXPECT_EQ(ListFolder(PrinterPath(printer)), std::vector<std::string>{});
}
