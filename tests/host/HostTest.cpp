// print-server end to end, as a subprocess on a temporary root: install,
// printers, spooling documents, bad input, and jobs handed to the driver.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <Bitmap.h>
#include <Directory.h>
#include <File.h>
#include <JobSettingsSpace.h>
#include <PrinterRecordSpace.h>
#include <Node.h>
#include <Picture.h>
#include <PngCodec.h>
#include <PrintJob.h>

#include "PrintTest.h"

namespace {

// A tiny PNG fixture: a 4 x 3 gradient.
void
WritePng(const std::string& path)
{
	// BRect edges are inclusive, so right 3 and bottom 2 make 4 columns and 3 rows.
	BBitmap bitmap(BRect(0, 0, 3, 2), B_RGBA32);
	uint8* bits = (uint8*)bitmap.Bits();
	for (int y = 0; y < 3; y++) {
		for (int x = 0; x < 4; x++) {
			// Rows are found through BytesPerRow() because a row may be padded beyond its 4 * 4
			// bytes of pixels. B_RGBA32 lies in memory as blue, green, red, alpha. The largest
			// values, 3 * 60 = 180 and 2 * 100 = 200, still fit a byte, so the gradient does not
			// wrap.
			uint8* p = bits + y * bitmap.BytesPerRow() + 4 * x;
			p[0] = (uint8)(x * 60);
			p[1] = (uint8)(y * 100);
			p[2] = 128;
			p[3] = 255;
		}
	}
	// A failed ASSERT leaves only this helper, which must return void for it; the calling test is
	// marked failed but runs on.
	ASSERT_EQ(BPngCodec::Write(&bitmap, path.c_str()), B_OK);
}

} // namespace


// Asking for help succeeds and prints to standard output; giving no command prints the same text
// to standard error and exits with 2.
TEST_F(HostTest, HelpListsEveryCommandAndBadUsageExitsWithTwo)
{
	RunResult help = Run({"--help"});
	EXPECT_EQ(help.status, 0);
	// The blanks around each name keep it from matching inside a longer word, and the argument
	// names tie the line to its command.
	for (const char* usage :
		{"  install ", "  add-printer NAME ", "  list-printers ", "  spool [DOCUMENTS...] ",
			"  page-setup PRINTER ", "  print PRINTER ", "  info IMAGE "}) {
		EXPECT_NE(help.out.find(usage), std::string::npos) << usage << help.out;
	}
	RunResult bare = Run({});
	EXPECT_EQ(bare.status, 2);
	EXPECT_EQ(bare.err, help.out);

	// Unknown commands, surplus or missing arguments, a spool without an output file and a bad
	// global option. No entry may be empty, since args[0] labels the trace.
	const std::vector<std::string> misuses[] = {
		{"bogus"},
		{"install", "now"},
		{"list-printers", "all"},
		{"add-printer"},
		{"spool", "--test-page"},
		{"print"},
		{"--display", "foo", "list-printers"},
		{"info"},
		{"info", "a", "b"},
		{"info", "--all", "a"},
	};
	for (const std::vector<std::string>& args : misuses) {
		SCOPED_TRACE(args[0]);
		RunResult result = Run(args);
		EXPECT_EQ(result.status, 2);
		// A misuse gets a single line naming the problem, unlike the bare call above, which gets
		// the whole help text.
		EXPECT_EQ(CountLines(result.err), 1) << result.err;
	}
}


TEST_F(HostTest, InstallPutsTheAddOnsInTheRoot)
{
	RunResult result = Run({"install"});
	ASSERT_EQ(result.status, 0) << result.err;
	std::string driver = Root() + "/add-ons/Print/Zentrova";
	struct stat st;
	ASSERT_EQ(stat(driver.c_str(), &st), 0);
	// The comparison of contents below would not notice a lost mode bit, so the owner's execute
	// bit is checked by itself.
	EXPECT_TRUE(st.st_mode & S_IXUSR);
	EXPECT_TRUE(Exists(Root() + "/add-ons/Zentrova Addon"));
	EXPECT_NE(result.out.find("installed " + driver), std::string::npos) << result.out;
	EXPECT_EQ(ReadFile(driver), ReadFile(std::string(BUILD_FOLDER) + "/driver/Zentrova"));
	// Every model add-on built so far is installed as it is.
	std::string models = std::string(BUILD_FOLDER) + "/model";
	for (const std::string& name : ListFolder(models)) {
		std::string built = ReadFile(models + "/" + name);
		// The first four bytes tell an ELF image from whatever else the build leaves in the
		// folder; a shorter file compares unequal and is skipped too.
		if (built.compare(0, 4, "\177ELF") != 0)
			continue;
		SCOPED_TRACE(name);
		EXPECT_EQ(ReadFile(Root() + "/add-ons/Zentrova Addon/" + name), built);
	}
	// Installing again replaces the files in place.
	EXPECT_EQ(Run({"install"}).status, 0);
}


// The installed images, resources and all.
TEST_F(HostTest, InfoShowsTheResourcesOfBothImages)
{
	ASSERT_EQ(Run({"install"}).status, 0);
	RunResult driver = Run({"info", Root() + "/add-ons/Print/Zentrova"});
	ASSERT_EQ(driver.status, 0) << driver.err;
	// Each expected text ends in a newline, so a value must match to its end: "1" would not pass
	// for "10".
	for (const char* line : {"  resources:  5\n", "  signature:  application/x-vnd.Zentrova\n",
			 "  file type:  application/x-vnd.Be-elfexecutable\n",
			 "  version:    0.0.1 (development, internal 1)\n", "  short info: Zentrova\n",
			 "  long info:  Zentrova\n", "  large icon: 32 x 32\n", "  mini icon:  16 x 16\n"}) {
		EXPECT_NE(driver.out.find(line), std::string::npos) << line << driver.out;
	}
	RunResult icons = Run({"info", "--icons", Root() + "/add-ons/Print/Zentrova"});
	ASSERT_EQ(icons.status, 0) << icons.err;
	// With --icons the output grows by one line for each pixel row of the two icons, 32 + 16 = 48,
	// and by nothing else.
	EXPECT_EQ(CountLines(icons.out), CountLines(driver.out) + 32 + 16);

	RunResult model = Run({"info", Root() + "/add-ons/Zentrova Addon/Tanager T7"});
	ASSERT_EQ(model.status, 0) << model.err;
	for (const char* line : {"  resources:  1\n", "  signature:  none\n",
			 "  file type:  application/x-vnd.Be-elfexecutable\n", "  version:    none\n",
			 "  large icon: none\n", "  mini icon:  none\n"}) {
		EXPECT_NE(model.out.find(line), std::string::npos) << line << model.out;
	}

	// The command line is well formed here and only the path is wrong, hence status 1 and not the
	// 2 of a usage error.
	for (const std::string& path : {Work("missing"), Root() + "/add-ons/Print"}) {
		RunResult bad = Run({"info", path});
		EXPECT_EQ(bad.status, 1) << path;
		EXPECT_EQ(CountLines(bad.err), 1) << bad.err;
	}
	std::string text = fWork.MakeFile("notes.txt", "not an image\n");
	RunResult notImage = Run({"info", text});
	EXPECT_EQ(notImage.status, 1);
	EXPECT_NE(notImage.err.find("is not an image"), std::string::npos) << notImage.err;
}


TEST_F(HostTest, SpoolTestPageWritesACompleteJob)
{
	std::string path = Work("job.spool");
	RunResult result = Run({"spool", "--test-page", "-o", path});
	ASSERT_EQ(result.status, 0) << result.err;
	SpoolContents spool;
	ASSERT_TRUE(spool.Parse(ReadFile(path)));
	EXPECT_EQ(spool.pageCount, 1);
	// The first page record starts at the very byte where the settings end; a gap between them
	// would put a reader out of step.
	EXPECT_EQ(spool.firstRecord, spool.settingsEnd);
	ASSERT_EQ(spool.records.size(), 1u);
	EXPECT_FALSE(spool.trailingGarbage);
	// A picture that was opened and closed without drawing would also parse, so the number of
	// drawing operations shows that the page has content.
	EXPECT_GT(spool.records[0].picture->_OpCount(), 100);
	EXPECT_EQ(StringAttr(path, BPrintJob::kStatusAttr), BPrintJob::kStatusWaiting);

	// The defaults: A4, portrait, Standard, colour, all pages, 360 dpi.
	using namespace JobSettingsSpace;
	EXPECT_TRUE(HasRequiredKeys(spool.settings));
	BRect printable;
	ASSERT_EQ(spool.settings.FindRect(kPrintableRect.name, &printable), B_OK);
	EXPECT_EQ(printable, BRect(8, 8, 586, 801));
	BRect frame = spool.records[0].frame;
	// The page frame is the printable area moved to the origin: 586 - 8 = 578 wide and 801 - 8 =
	// 793 high.
	EXPECT_EQ(frame, BRect(0, 0, 578, 793));
	int32 size = 0, last = 0;
	int64 xres = 0;
	float scaling = 0;
	// Both flags start as the opposite of what is expected, so a lookup that fills in nothing
	// cannot pass.
	bool color = false, preview = true;
	EXPECT_EQ(spool.settings.FindInt32(kPaperSize.name, &size), B_OK);
	EXPECT_EQ(size, 5);
	EXPECT_EQ(spool.settings.FindInt32(kLastPage.name, &last), B_OK);
	// "All pages" is stored as a range with an open end, and INT32_MAX stands for that end.
	EXPECT_EQ(last, INT32_MAX);
	EXPECT_EQ(spool.settings.FindInt64(kXRes.name, &xres), B_OK);
	EXPECT_EQ(xres, 360);
	// Only the presence and type of this key are checked; its value is left open.
	EXPECT_EQ(spool.settings.FindFloat(kInternalScaling.name, &scaling), B_OK);
	EXPECT_EQ(spool.settings.FindBool(kPrintingColor.name, &color), B_OK);
	EXPECT_TRUE(color);
	EXPECT_EQ(spool.settings.FindBool(kPreview.name, &preview), B_OK);
	EXPECT_FALSE(preview);
	// The quality is an optional key: it is missing unless chosen, while --quality puts it into
	// the settings, as JobOptionsReachTheSettings checks.
	EXPECT_FALSE(Has(spool.settings, kQuality));
}


TEST_F(HostTest, DocumentsAreAppendedPageAfterPage)
{
	// Three pages of text (two form feeds), then an image, then a test page.
	WriteFile(Work("notes.txt"), "first page\n\tindented\fsecond\fthird \xFF\n");
	WritePng(Work("tiny.png"));
	std::string path = Work("job.spool");
	RunResult result = Run({"spool", Work("notes.txt"), Work("tiny.png"), "--test-page", "--paper",
		"letter", "-o", path});
	ASSERT_EQ(result.status, 0) << result.err;
	SpoolContents spool;
	ASSERT_TRUE(spool.Parse(ReadFile(path)));
	EXPECT_EQ(spool.pageCount, 5);
	ASSERT_EQ(spool.records.size(), 5u);
	// Letter, Standard: printable (8, 8, 603, 752), so each page slot is 744
	// high; page n's frame starts at (n - 1) * 744.
	for (size_t i = 0; i < spool.records.size(); i++) {
		SCOPED_TRACE(i);
		// The width is 603 - 8 = 595. For i = 2 the frame runs from 1488 to 2232, and its top
		// equals the bottom of the page before, so the slots follow each other without a gap.
		EXPECT_EQ(spool.records[i].frame, BRect(0, 744.0f * i, 595, 744.0f * (i + 1)));
	}
}


// Each option is given a value that can be told from the default or from its neighbour, and all
// are read back from a single spool file.
TEST_F(HostTest, JobOptionsReachTheSettings)
{
	std::string path = Work("job.spool");
	// Five pages, so that the page list 2-5 lies within them.
	RunResult result = Run({"spool", "--test-page", "--test-page", "--test-page", "--test-page",
		"--test-page", "--paper", "Letter(8.5x11in)", "--landscape", "--centered", "--copies", "3",
		"--collate", "--reverse", "--pages", "2-5", "--mono", "--media", "2", "--quality", "1",
		"--resolution", "720x360", "--preview", "--rotate-180", "-o", path});
	ASSERT_EQ(result.status, 0) << result.err;
	SpoolContents spool;
	ASSERT_TRUE(spool.Parse(ReadFile(path)));
	const BMessage& s = spool.settings;
	using namespace JobSettingsSpace;
	// The key is held by reference, so the entries must name constants that outlive the table.
	struct IntKey {
		const JobSettingsKey& key;
		int64 expected;
	};
	const IntKey ints[] = {
		{kPaperSize, 2},
		{kOrientation, 1},
		{kCopies, 3},
		{kFirstPage, 2},
		{kLastPage, 5},
		{kPaperKind, 2},
		{kQuality, 1},
	};
	for (const IntKey& k : ints) {
		// No expected value is -1, so a missing key fails the comparison as well as the lookup.
		int32 value = -1;
		EXPECT_EQ(s.FindInt32(k.key.name, &value), B_OK) << k.key.name;
		EXPECT_EQ(value, k.expected) << k.key.name;
	}
	// The two resolutions differ, so exchanged axes would show. The lookups' results are not
	// checked, but the zeros would fail below.
	int64 xres = 0, yres = 0;
	s.FindInt64(kXRes.name, &xres);
	s.FindInt64(kYRes.name, &yres);
	EXPECT_EQ(xres, 720);
	EXPECT_EQ(yres, 360);
	const std::pair<const JobSettingsKey&, bool> flags[] = {
		{kPrintableStyle, false},
		{kCollateOrder, true},
		{kReverseOrder, true},
		{kPrintingColor, false},
		{kPreview, true},
		{kRotate180, true},
	};
	for (const auto& flag : flags) {
		// Starting from the opposite value makes a failed lookup show up in the comparison too.
		bool value = !flag.second;
		EXPECT_EQ(s.FindBool(flag.first.name, &value), B_OK) << flag.first.name;
		EXPECT_EQ(value, flag.second) << flag.first.name;
	}
	// Letter, landscape, Centered.
	BRect paper, printable;
	s.FindRect(kPaperRect.name, &paper);
	s.FindRect(kPrintableRect.name, &printable);
	// Landscape exchanges Letter's 612 x 792. Centered evens out the margins along the long side:
	// 39 on the left and 792 - 751 = 41 on the right, where Standard in portrait leaves 8 and 792
	// - 752 = 40.
	EXPECT_EQ(paper, BRect(0, 0, 792, 612));
	EXPECT_EQ(printable, BRect(39, 8, 751, 603));
}


TEST_F(HostTest, BadInputFailsWithOneLineAndNoFile)
{
	// The lengths are given because the first string holds NUL bytes, at which a plain C string
	// would end: 4 + 3 = 7. The second is the 8-byte PNG signature followed by 7 bytes that are no
	// PNG chunk.
	WriteFile(Work("binary.dat"), std::string("\177ELF\0\0\0", 7));
	WriteFile(Work("broken.png"), std::string("\x89PNG\r\n\x1a\ngarbage", 15));
	struct Case {
		std::vector<std::string> args;
		const char* mentions;
	};
	// The page ranges fail for running backwards, for page 0, as pages count from 1, and for not
	// being numbers. --no-dialog belongs to print, so spool refuses it.
	const Case cases[] = {
		{{"--copies", "0"}, "--copies"},
		{{"--copies", "100"}, "--copies"},
		{{"--copies", "two"}, "--copies"},
		{{"--copies"}, "--copies"},
		{{"--paper", "Foo"}, "Foo"},
		{{"--paper", "21"}, "paper"},
		{{"--paper", "Photo Paper"}, "ambiguous"},
		{{"--resolution", "3x"}, "--resolution"},
		{{"--resolution", "x360"}, "--resolution"},
		{{"--resolution", "0x360"}, "--resolution"},
		{{"--pages", "5-2"}, "--pages"},
		{{"--pages", "0-3"}, "--pages"},
		{{"--pages", "a-b"}, "--pages"},
		{{"--media", "-1"}, "--media"},
		{{"--no-dialog"}, "--no-dialog"},
		{{"--bogus"}, "--bogus"},
		{{Work("missing.txt")}, "missing.txt"},
		{{Work("binary.dat")}, "unsupported"},
		{{Work("broken.png")}, "PNG"},
	};
	std::string path = Work("out.spool");
	for (const Case& c : cases) {
		// The bad arguments go between a valid document and -o, so each run would succeed without
		// them. The lone "--copies" is therefore followed by "-o", not by the end of the line.
		std::vector<std::string> args = {"spool", "--test-page"};
		args.insert(args.end(), c.args.begin(), c.args.end());
		args.insert(args.end(), {"-o", path});
		SCOPED_TRACE(c.args[0]);
		RunResult result = Run(args);
		// The table mixes bad options with documents that cannot be read, so the exact exit status
		// is left open.
		EXPECT_NE(result.status, 0);
		EXPECT_EQ(CountLines(result.err), 1) << result.err;
		EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
		EXPECT_FALSE(Exists(path));
	}
	// Nothing half-written stays behind either.
	EXPECT_EQ(ListFolder(WorkFolder()), (std::vector<std::string>{"binary.dat", "broken.png"}));
	RunResult noOutput = Run({"spool", "--test-page"});
	EXPECT_EQ(noOutput.status, 2);
	EXPECT_EQ(CountLines(noOutput.err), 1);
}


TEST_F(HostTest, AddPrinterWritesTheRecordAndRefusesBadNames)
{
	ASSERT_EQ(Run({"install"}).status, 0);
	RunResult added = Run({"add-printer", "Office Jet", "--model", "Tanager T7", "--unit", "cm"});
	ASSERT_EQ(added.status, 0) << added.err;
	using namespace PrinterRecordSpace;
	std::string folder = Root() + "/settings/printers/Office Jet";
	EXPECT_EQ(StringAttr(folder, kPrinterName.name), "Office Jet");
	BNode node(folder.c_str());
	std::string expectedPath = Root() + "/add-ons/Zentrova Addon/Tanager T7";
	char buffer[1024];
	ssize_t length = node.ReadAttr(kModelPath.name, B_STRING_TYPE, 0, buffer, sizeof(buffer));
	// ReadAttr returns the number of bytes read or a negative error, which must not become a
	// string length. Building the string from that length makes a stored trailing NUL count as a
	// difference.
	EXPECT_EQ(std::string(buffer, length > 0 ? length : 0), expectedPath); // no NUL
	// 9 and, below, -1 are values the record does not hold, so a read that leaves the variable
	// alone is noticed.
	uint8 unit = 9;
	EXPECT_EQ(node.ReadAttr(kUnit.name, B_UINT8_TYPE, 0, &unit, 1), 1);
	EXPECT_EQ(unit, kUnitCentimetre);
	int32 memory = -1;
	EXPECT_EQ(node.ReadAttr(kMemory.name, B_INT32_TYPE, 0, &memory, 4), 4);
	EXPECT_EQ(memory, 0);
	attr_info info;
	// The reads above check size and value; the stored type of the attribute is checked
	// separately.
	ASSERT_EQ(node.GetAttrInfo(kUnit.name, &info), B_OK);
	EXPECT_EQ(info.type, (uint32)B_UINT8_TYPE);

	EXPECT_EQ(Run({"list-printers"}).out, "Office Jet: model \"Tanager T7\", unit cm\n");
	// The name is valid but taken, which is a failure with status 1; the malformed names below are
	// usage errors with status 2.
	EXPECT_EQ(Run({"add-printer", "Office Jet"}).status, 1); // exists

	// The name becomes a folder under settings/printers. These are empty, lead to another folder,
	// exceed the 255 bytes that common file systems allow, or hold control characters.
	const std::string badNames[] = {
		"", ".", "..", "a/b", "../escape", std::string(256, 'n'), "tab\there", "bell\a"};
	for (const std::string& name : badNames) {
		SCOPED_TRACE(name);
		RunResult result = Run({"add-printer", name});
		EXPECT_EQ(result.status, 2);
		EXPECT_EQ(CountLines(result.err), 1) << result.err;
	}
	EXPECT_EQ(ListFolder(Root() + "/settings/printers"), (std::vector<std::string>{"Office Jet"}));
	EXPECT_EQ(Run({"add-printer", "x", "--unit", "mm"}).status, 2);
}


// The order of the steps matters: the root starts without printers and driver, and each part adds
// just enough to reach the next error.
TEST_F(HostTest, PrintReportsMissingPrinterDriverAndModel)
{
	RunResult unknown = Run({"print", "Nowhere", "--test-page"});
	EXPECT_EQ(unknown.status, 1);
	EXPECT_EQ(CountLines(unknown.err), 1);
	EXPECT_NE(unknown.err.find("unknown printer"), std::string::npos) << unknown.err;

	// A printer the print server made before the driver was installed.
	ASSERT_EQ(create_directory((Root() + "/settings/printers/Desk").c_str(), 0755), B_OK);
	// The folder alone makes the printer known, so the command gets past "unknown printer" and
	// fails on the driver.
	RunResult noDriver = Run({"print", "Desk", "--test-page"});
	EXPECT_EQ(noDriver.status, 1);
	EXPECT_EQ(CountLines(noDriver.err), 1);
	EXPECT_NE(noDriver.err.find("install"), std::string::npos) << noDriver.err;

	// The driver would print nothing for a printer without a model.
	// And one whose model add-on went away after it was set up.
	ASSERT_EQ(Run({"install"}).status, 0);
	// An empty file stands in for the add-on just long enough for add-printer to accept the model,
	// and is then deleted.
	std::string gone = Root() + "/add-ons/Zentrova Addon/Not Built";
	ASSERT_TRUE(WriteFile(gone, ""));
	ASSERT_EQ(Run({"add-printer", "Bare", "--model", "Not Built"}).status, 0);
	ASSERT_EQ(unlink(gone.c_str()), 0);
	// Desk is a bare folder that names no model, Bare names one whose file is gone; both must end
	// in the same kind of message.
	for (const char* printer : {"Desk", "Bare"}) {
		SCOPED_TRACE(printer);
		RunResult noModel = Run({"print", printer, "--test-page"});
		EXPECT_EQ(noModel.status, 1);
		EXPECT_EQ(CountLines(noModel.err), 1);
		EXPECT_NE(noModel.err.find("model add-on"), std::string::npos) << noModel.err;
	}
}


TEST_F(PrintTest, PrintSpoolHandsTheJobToTheModel)
{
	std::string path = Work("job.spool");
	ASSERT_EQ(Run({"spool", "--test-page", "-o", path}).status, 0);
	std::string before = ReadFile(path);
	RunResult result = Run({"print", "Desk", "--spool", path});
	EXPECT_EQ(result.status, 0) << result.out << result.err;
	EXPECT_NE(result.out.find("the driver finished the job"), std::string::npos) << result.out;
	EXPECT_NE(result.out.find(kStatusRemoved), std::string::npos) << result.out;
	EXPECT_NE(result.out.find("1 of 1 page readable"), std::string::npos) << result.out;
	// The whole log is compared, so a second call of the model would fail this as well as none.
	EXPECT_EQ(ReadFile(Log()), "printdoc printer spool\n");
	// The user's file is untouched and no spool file is left in the printer.
	EXPECT_EQ(ReadFile(path), before);
	// The driver's removal of the status happened on another file than the user's, which must
	// still be waiting.
	EXPECT_EQ(StringAttr(path, BPrintJob::kStatusAttr), BPrintJob::kStatusWaiting);
	// Unlike a print from documents, one from a ready spool file leaves no last-settings either.
	EXPECT_EQ(ListFolder(PrinterPath()), std::vector<std::string>{});
}


TEST_F(PrintTest, PrintKeepsThePrintersLastSettings)
{
	RunResult first = Run({"print", "Desk", "--test-page", "--paper", "Letter", "--copies", "2"});
	ASSERT_EQ(first.status, 0) << first.out << first.err;
	// No options are given this time, so whatever the settings hold afterwards came from the first
	// job.
	RunResult second = Run({"print", "Desk", "--test-page"});
	ASSERT_EQ(second.status, 0) << second.out << second.err;
	// One line for each job: the log is kept from one run to the next.
	EXPECT_EQ(ReadFile(Log()), "printdoc printer spool\nprintdoc printer spool\n");
	BFile file((PrinterPath() + "/last-settings").c_str(), B_READ_ONLY);
	BMessage last;
	ASSERT_EQ(last.Unflatten(&file), B_OK);
	int32 paper = 0, copies = 0;
	last.FindInt32(JobSettingsSpace::kPaperSize.name, &paper);
	last.FindInt32(JobSettingsSpace::kCopies.name, &copies);
	// A second job started from the defaults would have stored paper size 5, as
	// SpoolTestPageWritesACompleteJob shows.
	EXPECT_EQ(paper, 2);
	EXPECT_EQ(copies, 2);
	EXPECT_EQ(ListFolder(PrinterPath()), std::vector<std::string>{"last-settings"});
}


// Damaged spool files never crash the driver or the host, and never pass
// for printed: the host refuses every file it cannot print in full before
// the driver sees it, with one line that says what is damaged, and any
// other file prints in full and ends cleanly, marked done, its status
// attribute removed. A cut always loses a page and is refused.
TEST_F(PrintTest, DamagedSpoolFilesEndCleanly)
{
	std::string good = Work("job.spool");
	ASSERT_EQ(Run({"spool", "--test-page", "-o", good}).status, 0);
	std::string data = ReadFile(good);
	SpoolContents spool;
	ASSERT_TRUE(spool.Parse(data));
	// Most positions below are relative to the first record, so they still hit the same places
	// when the settings grow or shrink.
	const size_t first = (size_t)spool.firstRecord;

	struct Damage {
		std::string name;
		std::string bytes;
		// False does not mean that the file must print: either outcome is accepted then, as long
		// as it is a clean one.
		bool refused; // known to lose the page
	};
	std::vector<Damage> damages;
	// The cuts run from an empty file to one that lacks its last byte. "first - 1" ends inside the
	// settings, "first" keeps them whole but no byte of the page, and the mean of first and the
	// size falls in the middle of the page data.
	const size_t cuts[] = {0, 1, 27, 28, 29, 40, first - 1, first, first + 30, first + 60,
		first + 76, first + 77, first + 200, (first + data.size()) / 2, data.size() - 1};
	for (size_t cut : cuts)
		damages.push_back({"cut at " + std::to_string(cut), data.substr(0, cut), true});
	const size_t flips[] = {4, 12, 30, 36, first / 2, first - 2, first + 3, first + 62, first + 80,
		first + 90, (first + data.size()) / 2, data.size() - 3};
	for (size_t at : flips) {
		std::string bytes = data;
		// XOR with a nonzero value changes the byte whatever it holds, for example 0x00 to 0xA5,
		// and the file keeps its length.
		bytes[at] = (char)(bytes[at] ^ 0xA5);
		damages.push_back({"flip at " + std::to_string(at), bytes, at == 4});
	}
	std::string damaged = Work("damaged.spool");
	for (const Damage& damage : damages) {
		SCOPED_TRACE(damage.name);
		WriteFile(damaged, damage.bytes);
		// The log outlives a run, so it is removed first; otherwise the checks of its existence
		// below could see an earlier job's.
		unlink(Log().c_str());
		RunResult result = Run({"print", "Desk", "--spool", damaged});
		if (damage.refused) {
			EXPECT_EQ(result.status, 1) << result.out;
		}
		if (result.status == 0) {
			EXPECT_NE(result.out.find("the driver finished the job"), std::string::npos)
				<< result.out;
			EXPECT_NE(result.out.find(kStatusRemoved), std::string::npos) << result.out;
			EXPECT_TRUE(Exists(Log()));
		} else {
			// A process ended by a signal has status -1 in RunResult, so a crash fails here and
			// cannot pass for a refusal.
			EXPECT_EQ(result.status, 1);
			EXPECT_EQ(CountLines(result.err), 1) << result.err;
			EXPECT_NE(result.err.find("spool file"), std::string::npos) << result.err;
			// Without a log the model was never called, so the file was refused before anything
			// could print.
			EXPECT_FALSE(Exists(Log()));
		}
	}
	EXPECT_EQ(ListFolder(PrinterPath()), std::vector<std::string>{});
}


// A print that fails before, or while, the driver is called leaves no spool
// file behind in the printer's folder, whichever step failed.
TEST_F(PrintTest, FailedPrintsLeaveNoSpoolFile)
{
	std::string good = Work("job.spool");
	ASSERT_EQ(Run({"spool", "--test-page", "-o", good}).status, 0);
	WriteFile(Work("binary.dat"), std::string("\177ELF\0\0\0", 7));
	const std::string driver = Root() + "/add-ons/Print/Zentrova";
	// Some cases overwrite the installed driver, so its contents are kept to put it back.
	const std::string realDriver = ReadFile(driver);
	struct Case {
		// The trace uses a name because the arguments can be empty, as in "no documents".
		const char* name;
		std::vector<std::string> args;
		std::string driver; // what the installed driver file holds
		const char* mentions;
		int status = 1;
	};
	// The recording model is an image that loads but lacks the driver's entry points. With the
	// dialog the host misses config_job first; --no-dialog skips that step, so take_job is the one
	// missed.
	const Case cases[] = {
		{"missing spool file", {"--spool", Work("missing.spool")}, realDriver, "missing.spool"},
		{"spool file and documents", {"--spool", good, "--test-page"}, realDriver, "--spool", 2},
		{"no documents", {}, realDriver, "nothing to print", 2},
		{"unsupported document", {Work("binary.dat")}, realDriver, "unsupported"},
		{"driver without config_job", {"--test-page"}, ReadFile(RECORDING_MODEL_PATH),
			"config_job"},
		{"driver without take_job", {"--test-page", "--no-dialog"}, ReadFile(RECORDING_MODEL_PATH),
			"take_job"},
		{"driver that does not load", {"--test-page"}, "not an image", "cannot load"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// The driver is written anew for each case, so none inherits the broken one of the case
		// before.
		WriteFile(driver, c.driver);
		std::vector<std::string> args = {"print", "Desk"};
		args.insert(args.end(), c.args.begin(), c.args.end());
		RunResult result = Run(args);
		EXPECT_EQ(result.status, c.status);
		EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
		// The folder must be quite empty: a failed print stores no last-settings either.
		EXPECT_EQ(ListFolder(PrinterPath()), std::vector<std::string>{});
	}
	// Checked once after all cases, since none of them may reach the model.
	EXPECT_FALSE(Exists(Log()));
}


// The host plays --script with the scripted user: a script that cannot be
// read or has a bad line is a usage error, and a line that failed or that
// the run did not get through fails the command with the line's message.
TEST_F(HostTest, AScriptThatFailsFailsTheRun)
{
	// A wait without arguments is wrong as written, so the script is refused with the status of a
	// usage error.
	std::string bad = Work("bad.script");
	ASSERT_TRUE(WriteFile(bad, "wait\n"));
	RunResult refused = Run({"--script", bad, "list-printers"});
	EXPECT_EQ(refused.status, 2);
	EXPECT_NE(
		refused.err.find("script line 1: wait takes 1 or 2 arguments, not 0"), std::string::npos)
		<< refused.err;

	// This line is well formed, but list-printers opens no "Page Setup" window to wait for. The
	// command would succeed by itself; the script alone turns the status into 1.
	std::string waiting = Work("waiting.script");
	ASSERT_TRUE(WriteFile(waiting, "wait \"Page Setup\" 0.1\n"));
	RunResult failed = Run({"--script", waiting, "--snapshots", Work("shots"), "list-printers"});
	EXPECT_EQ(failed.status, 1);
	// The wait times out, or the command ends first.
	EXPECT_NE(failed.err.find("print-server: script line 1 (wait \"Page Setup\" 0.1): "),
		std::string::npos)
		<< failed.err;
}
