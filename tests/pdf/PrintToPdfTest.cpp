// Jobs printed through print-server to printers of the PDF add-on, and
// the files they make read back with poppler's tools.

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <PrintJob.h>
#include <PrinterRecordSpace.h>

#include "HostFixture.h"
#include "Poppler.h"

namespace {

class PrintToPdfTest : public HostTest {
protected:
	void SetUp() override { Install(); }

	void AddPrinter(const std::string& name, const std::string& output)
	{
		RunResult added = Run({"add-printer", name, "--model", "PDF Printer", "--output", output});
		ASSERT_EQ(added.status, 0) << added.err;
	}

	std::string PrinterPath(const std::string& name) const
	{
		return Root() + "/settings/printers/" + name;
	}

	RunResult Print(const std::string& printer, const std::vector<std::string>& options)
	{
		std::vector<std::string> args = {"print", printer};
		args.insert(args.end(), options.begin(), options.end());
		return Run(args);
	}

	// A text of pages pages, page n saying "Page n." on its first line.
	std::string Text(int32 pages)
	{
		std::string text;
		for (int32 page = 1; page <= pages; page++)
			text += "Page " + std::to_string(page) + ".\nA line of text.\n\f";
		return fWork.MakeFile("pages-" + std::to_string(pages) + ".txt", text);
	}
};

// The pages' numbers as their text gives them, in order: "1 2" for a sheet
// with pages 1 and 2.
std::string
PagesShown(const std::string& text)
{
	std::string pages;
	for (size_t at = text.find("Page "); at != std::string::npos; at = text.find("Page ", at + 1)) {
		size_t end = text.find('.', at);
		pages += (pages.empty() ? "" : " ") + text.substr(at + 5, end - at - 5);
	}
	return pages;
}

// A folder in which no file can be made, even by root; "" when there is
// none.
std::string
UnwritableFolder(const std::string& own)
{
	mkdir(own.c_str(), 0555);
	for (const std::string& folder : {own, std::string("/sys"), std::string("/proc")}) {
		std::string probe = folder + "/zentrova-probe";
		int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
		if (fd < 0)
			return folder;
		close(fd);
		unlink(probe.c_str());
	}
	return "";
}

} // namespace


// One PDF page per spooled page, at the job's paper size, in the job's
// order and with its copies; the text stays text.
TEST_F(PrintToPdfTest, PagesTextAndPaperSizeAsTheJobHasThem)
{
	const std::string three = Text(3);
	const std::string five = Text(5);
	const struct {
		const char* name;
		std::vector<std::string> options;
		const char* size;
		std::vector<std::string> pages;
	} cases[] = {
		{"three pages of text on Letter", {three, "--paper", "Letter"}, "612 x 792",
			{"1", "2", "3"}},
		{"landscape A4, reverse order, two collated copies",
			{three, "--paper", "A4", "--landscape", "--reverse", "--copies", "2", "--collate"},
			"842.4 x 597.6", {"3", "2", "1", "3", "2", "1"}},
		// The list chooses the pages, they are laid on sheets, the sheets
		// are ordered and copied.
		{"a list two to a sheet in reverse, two copies",
			{five, "--pages", "2-5", "--n-up", "2", "--reverse", "--copies", "2"}, "597.6 x 842.4",
			{"4 5", "4 5", "2 3", "2 3"}},
	};
	int n = 0;
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		std::string printer = "Files " + std::to_string(++n);
		std::string output = Work("out-" + std::to_string(n) + ".pdf");
		AddPrinter(printer, output);
		RunResult printed = Print(printer, c.options);
		ASSERT_EQ(printed.status, 0) << printed.out << printed.err;
		EXPECT_NE(printed.out.find("written to " + output), std::string::npos) << printed.out;
		PdfInfo info = ReadPdfInfo(output);
		ASSERT_EQ(info.pages, (int32)c.pages.size());
		EXPECT_EQ(info.sizes, std::vector<std::string>(c.pages.size(), c.size));
		for (int32 page = 1; page <= info.pages; page++)
			EXPECT_EQ(PagesShown(PageText(output, page)), c.pages[page - 1]) << "page " << page;
		// Nothing is left beside the file.
		EXPECT_EQ(ListFolder(WorkFolder()).size(), (size_t)(2 + n));
	}
}


// "%d" is the job's number, so that each job has a file of its own.
TEST_F(PrintToPdfTest, EachJobHasAFileOfItsOwn)
{
	AddPrinter("Files", Work("job-%d.pdf"));
	for (int job = 1; job <= 2; job++) {
		RunResult printed = Print("Files", {"--test-page"});
		ASSERT_EQ(printed.status, 0) << printed.err;
		EXPECT_NE(printed.out.find("written to " + Work("job-" + std::to_string(job) + ".pdf")),
			std::string::npos)
			<< printed.out;
	}
	EXPECT_EQ(ReadPdfInfo(Work("job-1.pdf")).pages, 1);
	EXPECT_EQ(ReadPdfInfo(Work("job-2.pdf")).pages, 1);
}


// A monochrome job is written in grey: not a pixel of colour when the
// page is rendered, where the colour job has plenty.
TEST_F(PrintToPdfTest, MonochromeJobsAreGrey)
{
	AddPrinter("Files", Work("job-%d.pdf"));
	for (const char* mode : {"--mono", "--color"}) {
		SCOPED_TRACE(mode);
		RunResult printed = Print("Files", {"--test-page", mode});
		ASSERT_EQ(printed.status, 0) << printed.err;
	}
	std::vector<PdfRaster> mono = RenderPdf(Work("job-1.pdf"), 50, fOutput.Path());
	ASSERT_EQ(mono.size(), 1u);
	EXPECT_EQ(mono[0].CountColoured(), 0);
	std::vector<PdfRaster> color = RenderPdf(Work("job-2.pdf"), 50, fOutput.Path());
	ASSERT_EQ(color.size(), 1u);
	EXPECT_GT(color[0].CountColoured(), 1000);
}


// A job that cannot be written fails with the reason, as print says it,
// and leaves no file, whole or in part, and nothing on the printer.
TEST_F(PrintToPdfTest, FailedWritesLeaveNoFile)
{
	std::string locked = UnwritableFolder(Work("locked"));
	if (locked.empty())
		GTEST_SKIP() << "no folder here refuses new files";
	std::vector<std::string> lockedBefore = ListFolder(locked);
	ASSERT_EQ(mkdir(Work("folder.pdf").c_str(), 0755), 0);
	const struct {
		const char* printer;
		std::string output;
		const char* reason;
	} cases[] = {
		{"Locked", locked + "/job-%d.pdf", "cannot create a file in"},
		{"Folder", Work("folder.pdf"), "is not a regular file"},
		{"Unset", "", "has no \"pdf_path\""},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.printer);
		if (c.output.empty()) {
			RunResult added = Run({"add-printer", c.printer, "--model", "PDF Printer"});
			ASSERT_EQ(added.status, 0) << added.err;
		} else {
			AddPrinter(c.printer, c.output);
		}
		RunResult result = Print(c.printer, {Text(3)});
		EXPECT_EQ(result.status, 1);
		EXPECT_EQ(CountLines(result.err), 1) << result.err;
		EXPECT_NE(result.err.find("the job failed: "), std::string::npos) << result.err;
		EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
		EXPECT_EQ(result.out.find("written to"), std::string::npos) << result.out;
		EXPECT_EQ(StringAttr(PrinterPath(c.printer), PrinterRecordSpace::kJobError.name), "");
		EXPECT_EQ(ListFolder(PrinterPath(c.printer)), std::vector<std::string>{});
	}
	EXPECT_EQ(ListFolder(locked), lockedBefore);
	EXPECT_EQ(ListFolder(Work("folder.pdf")), std::vector<std::string>{});
	chmod(Work("locked").c_str(), 0755);
}


// The output file is kept from the root: a relative one is taken from the
// folder add-printer runs in.
TEST_F(PrintToPdfTest, AddPrinterKeepsTheOutputFromTheRoot)
{
	char folder[PATH_MAX];
	ASSERT_NE(getcwd(folder, sizeof(folder)), nullptr);
	const struct {
		const char* output;
		std::string kept;
	} cases[] = {
		{"/srv/pdf/job-%d.pdf", "/srv/pdf/job-%d.pdf"},
		{"out/job.pdf", std::string(folder) + "/out/job.pdf"},
	};
	int n = 0;
	for (const auto& c : cases) {
		std::string printer = "Files " + std::to_string(++n);
		AddPrinter(printer, c.output);
		EXPECT_EQ(StringAttr(PrinterPath(printer), PrinterRecordSpace::kPdfPath.name), c.kept);
	}
	for (const std::vector<std::string>& refused :
		std::vector<std::vector<std::string>>{{"--output"}, {"--output", ""},
			{"--output", "/srv/pdf/"}, {"--output", "/" + std::string(2000, 'x')}}) {
		std::vector<std::string> args = {"add-printer", "Refused", "--model", "PDF Printer"};
		args.insert(args.end(), refused.begin(), refused.end());
		RunResult result = Run(args);
		EXPECT_EQ(result.status, 2) << refused.back();
		EXPECT_NE(result.err.find("--output"), std::string::npos) << result.err;
		EXPECT_FALSE(Exists(PrinterPath("Refused")));
	}
}
