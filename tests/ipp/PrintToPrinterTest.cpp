// Jobs printed through print-server to Debian's ippeveprinter, which keeps
// what it receives: the documents read back with libcups hold what the band
// rasterizer makes, and every way a printer can fail ends the job with its
// reason.

#include <signal.h>
#include <unistd.h>

#include "DnsSdResponder.h"
#include "IppEveServer.h"
#include "IppJobTest.h"
#include "PwgReader.h"

namespace {

class PrinterTest : public IppJobTest {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(fResponder.Ready()) << fResponder.Error();
		IppJobTest::SetUp();
	}

	// Starts a printer; the test stops if it cannot.
	void StartServer(IppEveServer& server, const IppEveServer::Options& options)
	{
		std::string error;
		ASSERT_TRUE(server.Start(options, &error)) << error;
	}

	DnsSdResponder fResponder;
};

struct PrinterCase {
	const char* name;
	bool colorPrinter;
	std::vector<std::string> options;
	PwgPages expected;
};

} // namespace

TEST_F(PrinterTest, PrintedJobsHoldWhatTheRasterizerMakes)
{
	std::string text = TextDocument();
	const PrinterCase cases[] = {
		{"test page in colour", true, {"--test-page", "--paper", "Letter"},
			{{1}, 612, 792, 2550, 3300, 300, CUPS_CSPACE_SRGB}},
		// The printer makes no copies itself: they are sent as pages.
		{"text in monochrome, two collated copies", true,
			{text, "--paper", "Letter", "--mono", "--copies", "2", "--collate"},
			{{1, 2, 3, 1, 2, 3}, 612, 792, 2550, 3300, 300, CUPS_CSPACE_SW}},
		// A printer that takes no sRGB gets the colour job in grey.
		{"test page in colour on a monochrome printer", false,
			{"--test-page", "--paper", "Letter", "--quality", "1"},
			{{1}, 612, 792, 5100, 6600, 600, CUPS_CSPACE_SW}},
	};
	IppEveServer color;
	IppEveServer mono;
	StartServer(color, {true, ""});
	StartServer(mono, {false, ""});
	int n = 0;
	for (const PrinterCase& c : cases) {
		SCOPED_TRACE(c.name);
		IppEveServer& server = c.colorPrinter ? color : mono;
		std::string printer = "Printer " + std::to_string(++n);
		AddPrinter(printer, server.Uri());
		size_t before = server.Documents().size();
		int completed = server.CompletedJobs();
		// The job setup dialog chose the resolution from the quality.
		std::string spool = SpoolFor(AtResolution(c.options, c.expected.dpi));
		RunResult printed = Print(printer, c.options);
		ASSERT_EQ(printed.status, 0) << printed.out << printed.err;
		// print returns once the printer has reported the job completed.
		EXPECT_EQ(server.CompletedJobs(), completed + 1);
		std::vector<std::string> documents = server.Documents();
		ASSERT_EQ(documents.size(), before + 1);
		ExpectDocument(documents.back(), spool, c.expected);
	}
}

TEST_F(PrinterTest, PrinterFailuresEndTheJobWithTheReason)
{
	const struct {
		const char* name;
		IppEveServer::Options options;
		bool stopBeforeJob;
		std::vector<std::string> printOptions;
		const char* reason;
	} cases[] = {
		{"stopped printer", {true, ""}, true, {"--test-page"}, "cannot connect"},
		{"printer that aborts the job", {true, "/bin/false"}, false, {"--test-page"}, "aborted"},
		// Only without the dialog, which offers what the printer takes.
		{"resolution the printer does not take", {true, ""}, false,
			{"--test-page", "--no-dialog", "--resolution", "360x360"},
			"does not take PWG Raster at 360x360 dpi"},
	};
	int n = 0;
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		IppEveServer server;
		StartServer(server, c.options);
		std::string printer = "Failing " + std::to_string(++n);
		AddPrinter(printer, server.Uri());
		if (c.stopBeforeJob)
			server.Stop();
		RunResult result = Print(printer, c.printOptions);
		ExpectFailure(result, printer, c.reason);
		if (c.stopBeforeJob) {
			// The retries are bounded and the message says so.
			EXPECT_NE(result.err.find("tries"), std::string::npos) << result.err;
		}
	}
}

// The printer is ended once the first page of a long job has reached it.
TEST_F(PrinterTest, PrinterThatGoesAwayMidJob)
{
	IppEveServer server;
	StartServer(server, {true, ""});
	AddPrinter("Vanishing", server.Uri());
	std::string text = Work("long.txt");
	std::string pages;
	for (int i = 0; i < 12; i++)
		pages += "Page " + std::to_string(i + 1) + "\n\f";
	WriteFile(text, pages);

	Process print;
	ASSERT_TRUE(print.Start(
		{PRINT_SERVER_PATH, "--root", Root(), "print", "Vanishing", text, "--quality", "1"},
		Work("print.out"), Work("print.err")));
	bool firstPage = false;
	for (int i = 0; i < 600 && !firstPage && print.Running(); i++) {
		std::vector<std::string> documents = server.Documents();
		if (!documents.empty()) {
			PwgReader reader(documents[0]);
			cups_page_header2_t header;
			std::vector<unsigned char> row;
			firstPage = reader.NextPage(&header);
			for (unsigned y = 0; firstPage && y < header.cupsHeight; y++)
				firstPage = reader.ReadRow(&row);
		}
		if (!firstPage)
			usleep(20 * 1000);
	}
	ASSERT_TRUE(firstPage) << "the first page never arrived";
	server.Stop();
	EXPECT_FALSE(server.Running());

	RunResult result;
	result.status = print.Wait();
	result.out = ReadFile(Work("print.out"));
	result.err = ReadFile(Work("print.err"));
	ExpectFailure(result, "Vanishing", "lost the connection to the printer");
	EXPECT_NE(result.err.find(server.Uri()), std::string::npos) << result.err;
}
