// Jobs printed through print-server to printers whose URI is a file: URI:
// the file holds the PWG Raster that would have gone to the printer.

#include <PrinterRecordSpace.h>

#include "IppJobTest.h"
#include "IppSpace.h"

namespace {

// A print through the job setup dialog, whose quality sets the
// resolution, or with --no-dialog and --resolution.
struct FileCase {
	const char* name;
	std::vector<std::string> options;
	std::vector<std::string> printOptions;
	PwgPages expected;
};

} // namespace

// Plain paper prints at 300 dpi by default, its second quality at 600.
TEST_F(IppJobTest, FileUriTakesTheDocumentTheRasterizerMakes)
{
	std::string text = TextDocument();
	const FileCase cases[] = {
		// Copies without a printer to make them are sent as pages.
		{"text in landscape, reverse order, two uncollated copies",
			{text, "--paper", "Letter", "--landscape", "--reverse", "--copies", "2"}, {},
			{{3, 3, 2, 2, 1, 1}, 612, 792, 2550, 3300, 300, CUPS_CSPACE_SRGB, CUPS_ORIENT_90}},
		{"test page in monochrome at the better quality",
			{"--test-page", "--paper", "A4", "--mono"}, {"--quality", "1"},
			{{1}, 595, 841, 4960, 7015, 600, CUPS_CSPACE_SW}},
		{"test page at 600 dpi without the dialog", {"--test-page", "--paper", "A4"},
			{"--no-dialog", "--resolution", "600x600"},
			{{1}, 595, 841, 4960, 7015, 600, CUPS_CSPACE_SRGB}},
	};
	int n = 0;
	for (const FileCase& c : cases) {
		SCOPED_TRACE(c.name);
		std::string printer = "File " + std::to_string(++n);
		std::string output = Work("out-" + std::to_string(n) + ".pwg");
		AddPrinter(printer, "file://" + output);
		std::string spool = SpoolFor(AtResolution(c.options, c.expected.dpi));
		std::vector<std::string> options = c.options;
		options.insert(options.end(), c.printOptions.begin(), c.printOptions.end());
		RunResult printed = Print(printer, options);
		ASSERT_EQ(printed.status, 0) << printed.out << printed.err;
		ExpectDocument(output, spool, c.expected);
	}
}

TEST_F(IppJobTest, FileUriFailuresLeaveNoDocument)
{
	const struct {
		const char* printer;
		const char* uri;
		const char* reason;
	} cases[] = {
		{"Nowhere", "file:///nonexistent-zentrova-folder/out.pwg", "cannot create"},
		{"Unset", nullptr, "has no \"ipp_uri\""},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.printer);
		if (c.uri != nullptr) {
			AddPrinter(c.printer, c.uri);
		} else {
			RunResult added = Run({"add-printer", c.printer, "--model", "IPP Printer"});
			ASSERT_EQ(added.status, 0) << added.err;
		}
		ExpectFailure(Print(c.printer, {"--test-page"}), c.printer, c.reason);
	}
}

// The scripted user reads the alert of a failed job, which the snapshot
// folder keeps; a job that prints shows none.
TEST_F(IppJobTest, AFailedJobTellsItsReasonInAnAlert)
{
	const std::string title = IppSpace::kFailureTitle;
	const std::string reason = "cannot create /nonexistent-zentrova-folder/out.pwg: "
							   "No such file or directory";
	std::string script = Work("read-alert.script");
	ASSERT_TRUE(WriteFile(script,
		"wait \"" + title + "\"\nexpect \"" + title
			+ "\" "
			  "\"The job could not be printed: "
			+ reason + "\"\nclick OK\n"));
	AddPrinter("Nowhere", "file:///nonexistent-zentrova-folder/out.pwg");
	RunResult failed = Run({"--script", script, "--snapshots", Work("failed"), "print", "Nowhere",
		"--test-page", "--no-dialog", "--resolution", "300x300"});
	ExpectFailure(failed, "Nowhere", reason);
	EXPECT_EQ(ListFolder(Work("failed")), std::vector<std::string>{"001-" + title + ".png"});

	AddPrinter("File", "file://" + Work("out.pwg"));
	RunResult printed = Run({"--snapshots", Work("printed"), "print", "File", "--test-page",
		"--no-dialog", "--resolution", "300x300"});
	EXPECT_EQ(printed.status, 0) << printed.err;
	EXPECT_EQ(ListFolder(Work("printed")), std::vector<std::string>{});
}

TEST_F(IppJobTest, AddPrinterTakesOnlyPrinterUris)
{
	const std::vector<std::string> refused[] = {
		{"--uri", "http://printer/ipp/print"},
		{"--uri", "printer.local"},
		{"--uri", "file:out.pwg"},
		{"--uri", "ipp://"},
		{"--uri"},
	};
	for (const std::vector<std::string>& options : refused) {
		SCOPED_TRACE(options.back());
		std::vector<std::string> args = {"add-printer", "Refused", "--model", "IPP Printer"};
		args.insert(args.end(), options.begin(), options.end());
		RunResult result = Run(args);
		EXPECT_EQ(result.status, 2);
		EXPECT_NE(result.err.find("--uri"), std::string::npos) << result.err;
		EXPECT_FALSE(Exists(PrinterPath("Refused")));
	}
	AddPrinter("Accepted", "ipp://printer.local:631/ipp/print");
	EXPECT_EQ(StringAttr(PrinterPath("Accepted"), PrinterRecordSpace::kIppUri.name),
		"ipp://printer.local:631/ipp/print");
}
