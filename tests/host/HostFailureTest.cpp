// Every way a careless or hostile user has made the host report success
// for a job that did not print, work without bound, read past its input or
// write where it should not. Each case gives the exit status the README
// promises (0 printed, 1 failed, 2 bad arguments) with a one-line message
// naming what was wrong, leaves no file outside the root but the -o target,
// and leaves no spool file, so no status attribute, in the printer folder.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include <Node.h>
#include <PrinterRecordSpace.h>

#include "PrintTest.h"
#include "JobSettingsValues.h"
#include "SpoolWriter.h"

namespace {

bool
IsSymlink(const std::string& path)
{
	struct stat st;
	return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool
IsCharacterDevice(const std::string& path)
{
	struct stat st;
	return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

std::string
Flattened(const BMessage& message)
{
	std::string bytes(message.FlattenedSize(), '\0');
	message.Flatten(&bytes[0], (ssize_t)bytes.size());
	return bytes;
}

// The bytes with the header's page count replaced.
std::string
WithPageCount(std::string bytes, int32 pages)
{
	for (int i = 0; i < 4; i++)
		bytes[4 + i] = (char)((uint32)pages >> (8 * i));
	return bytes;
}

class HostFailureTest : public PrintTest {
protected:
	void SetUp() override
	{
		PrintTest::SetUp();
		const char* tmp = getenv("TMPDIR");
		fOldTmp = tmp != nullptr ? tmp : "";
		setenv("TMPDIR", fTmp.Path().c_str(), 1);
	}

	void TearDown() override
	{
		if (fOldTmp.empty())
			unsetenv("TMPDIR");
		else
			setenv("TMPDIR", fOldTmp.c_str(), 1);
		PrintTest::TearDown();
	}

	// The arguments that print the test page on a new printer whose model
	// add-on file holds bytes.
	std::vector<std::string> WithModel(const std::string& name, const std::string& bytes)
	{
		std::string path = ModelFolder() + "/" + name;
		EXPECT_TRUE(WriteFile(path, bytes));
		chmod(path.c_str(), 0755);
		EXPECT_EQ(Run({"add-printer", name, "--model", name}).status, 0);
		return {"print", name, "--test-page"};
	}

	// A spool file of the given pages of text whose header counts
	// headerPages.
	std::string TextSpool(int pages, int32 headerPages)
	{
		std::string text = "page 1";
		for (int page = 2; page <= pages; page++)
			text += "\fpage " + std::to_string(page);
		WriteFile(Work("pages.txt"), text);
		std::string path = Work("counted.spool");
		EXPECT_EQ(Run({"spool", Work("pages.txt"), "-o", path}).status, 0);
		WriteFile(path, WithPageCount(ReadFile(path), headerPages));
		return path;
	}

	std::string Fifo(const std::string& name)
	{
		std::string path = Work(name);
		EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
		return path;
	}

	TempFolder fTmp{"host-tmp"};
	std::string fOldTmp;
};

} // namespace


TEST_F(HostFailureTest, EveryFailureHasItsStatusAndOneLine)
{
	JobSettingsValues fine;
	fine.xres = fine.yres = 4800;
	BPicture page;
	const std::string tooFine =
		SpoolBytes(MakeJobSettings(fine), {{BRect(0, 0, 100, 100), &page}}, 1);
	const std::string longPath = "/" + std::string(300, 'm');

	struct Case {
		const char* what;
		// Makes what the case needs; returns the arguments after --root.
		std::function<std::vector<std::string>()> prepare;
		int status;
		const char* mentions;
		bool printed = false; // whether the recording model's printdoc ran
		std::function<void(const RunResult&)> check = nullptr;
	};
	const Case cases[] = {
		// The model add-on the driver would print nothing with.
		{"model path is a folder",
			[&] {
				std::vector<std::string> args = WithModel("Folder", "");
				std::string path = ModelFolder() + "/Folder";
				unlink(path.c_str());
				mkdir(path.c_str(), 0755);
				return args;
			},
			1, "cannot be loaded"},
		{"model is not an image", [&] { return WithModel("Text", "plain text"); }, 1,
			"cannot be loaded"},
		{"model is a damaged image",
			[&] { return WithModel("Damaged", "\177ELF\x02\x01\x01" + std::string(100, '\0')); }, 1,
			"cannot be loaded"},
		{"model needs a symbol nothing defines",
			[&] { return WithModel("Undefined", ReadFile(UNDEFINED_MODEL_PATH)); }, 1,
			"cannot be loaded"},
		{"model lacks Author",
			[&] { return WithModel("No Author", ReadFile(TEST_MODEL_NO_AUTHOR)); }, 1,
			"\"Author\""},
		{"model exports a page limit as a function",
			[&] { return WithModel("Function", ReadFile(TEST_MODEL_LIMIT_FUNCTION)); }, 1,
			"\"MinimunPageWidth\""},
		{"model's page limit is one byte",
			[&] { return WithModel("Small", ReadFile(TEST_MODEL_SMALL_LIMIT)); }, 1,
			"\"MinimunPageHeight\""},
		{"model's Author has no NUL",
			[&] { return WithModel("Open Author", ReadFile(TEST_MODEL_UNTERMINATED_AUTHOR)); }, 1,
			"\"Author\""},
		{"model has no quality tables, so no job setup dialog",
			[&] { return WithModel("Tableless", ReadFile(TABLELESS_MODEL_PATH)); }, 1,
			"--no-dialog"},
		{"model has no printdoc",
			[&] { return WithModel("No Text", ReadFile(TEST_MODEL_NO_TEXT)); }, 1, "printdoc"},
		{"model's printdoc fails the job",
			[&] { return WithModel("Failing", ReadFile(TEST_MODEL_FAILING)); }, 1, "did not finish",
			false,
			[&](const RunResult& result) {
				EXPECT_NE(result.out.find(kStatusRemoved), std::string::npos) << result.out;
			}},
		{"record's model path longer than the driver reads",
			[&] {
				EXPECT_EQ(Run({"add-printer", "Long", "--model", "Tanager T7"}).status, 0);
				BNode node((Root() + "/settings/printers/Long").c_str());
				node.WriteAttr(PrinterRecordSpace::kModelPath.name, B_STRING_TYPE, 0,
					longPath.c_str(), longPath.size());
				return std::vector<std::string>{"print", "Long", "--test-page"};
			},
			1, "bytes long"},

		// Settings no band bitmap can hold, wherever they enter.
		{"print --resolution 4800x4800",
			[&] {
				return std::vector<std::string>{
					"print", "Desk", "--test-page", "--no-dialog", "--resolution", "4800x4800"};
			},
			2, "band"},
		// The job setup dialog sets the resolution.
		{"print --resolution with the dialog",
			[&] {
				return std::vector<std::string>{
					"print", "Desk", "--test-page", "--resolution", "720x720"};
			},
			2, "--no-dialog"},
		{"spool --resolution 9600x360",
			[&] {
				return std::vector<std::string>{
					"spool", "--test-page", "--resolution", "9600x360", "-o", Work("out.spool")};
			},
			2, "band"},
		{"spool file at 4800 dpi",
			[&] {
				WriteFile(Work("fine.spool"), tooFine);
				return std::vector<std::string>{"print", "Desk", "--spool", Work("fine.spool")};
			},
			1, "band"},
		{"last settings at 4800 dpi",
			[&] {
				WriteFile(PrinterPath() + "/last-settings", Flattened(MakeJobSettings(fine)));
				return std::vector<std::string>{"print", "Desk", "--test-page"};
			},
			0, "last settings", true},

		// Page counts that disagree with the records.
		{"header counts 2^31 - 1 pages",
			[&] {
				return std::vector<std::string>{
					"print", "Desk", "--spool", TextSpool(1, INT32_MAX)};
			},
			1, "2147483647 pages"},
		{"header counts 0 pages",
			[&] {
				return std::vector<std::string>{"print", "Desk", "--spool", TextSpool(1, 0)};
			},
			1, "header counts 0 pages"},
		{"header counts -1 pages",
			[&] {
				return std::vector<std::string>{"print", "Desk", "--spool", TextSpool(1, -1)};
			},
			1, "header counts -1 pages"},
		{"header counts -2^31 pages",
			[&] {
				return std::vector<std::string>{
					"print", "Desk", "--spool", TextSpool(1, INT32_MIN)};
			},
			1, "-2147483648 pages"},
		{"header counts 2 of 4 pages",
			[&] {
				return std::vector<std::string>{"print", "Desk", "--spool", TextSpool(4, 2)};
			},
			1, "reach page 4"},

		// Input without bounds, or that blocks.
		{"spool file is /dev/zero",
			[&] {
				return std::vector<std::string>{"print", "Desk", "--spool", "/dev/zero"};
			},
			1, "not a regular file"},
		{"spool file is a FIFO",
			[&] {
				return std::vector<std::string>{"print", "Desk", "--spool", Fifo("job.fifo")};
			},
			1, "not a regular file"},
		{"document is a FIFO",
			[&] {
				return std::vector<std::string>{"print", "Desk", Fifo("doc.fifo")};
			},
			1, "not a regular file"},
		{"empty text document",
			[&] {
				WriteFile(Work("empty.txt"), "");
				return std::vector<std::string>{"print", "Desk", Work("empty.txt"), "--test-page"};
			},
			0, nullptr, true},

		// Files where they do not belong.
		{"spool -o a device",
			[&] {
				return std::vector<std::string>{"spool", "--test-page", "-o", "/dev/null"};
			},
			1, "not a regular file", false,
			[&](const RunResult&) { EXPECT_TRUE(IsCharacterDevice("/dev/null")); }},
		{"spool -o a folder",
			[&] {
				mkdir(Work("folder").c_str(), 0755);
				return std::vector<std::string>{"spool", "--test-page", "-o", Work("folder")};
			},
			1, "not a regular file"},
		{"spool -o a symlink",
			[&] {
				WriteFile(Work("target.spool"), "old");
				symlink("target.spool", Work("link.spool").c_str());
				return std::vector<std::string>{"spool", "--test-page", "-o", Work("link.spool")};
			},
			0, nullptr, false,
			[&](const RunResult&) {
				EXPECT_TRUE(IsSymlink(Work("link.spool")));
				SpoolContents spool;
				EXPECT_TRUE(spool.Parse(ReadFile(Work("target.spool"))));
			}},
		{"spool -o -",
			[&] {
				return std::vector<std::string>{"spool", "--test-page", "-o", "-"};
			},
			0, nullptr, false,
			[&](const RunResult& result) {
				SpoolContents spool;
				EXPECT_TRUE(spool.Parse(result.out));
				EXPECT_EQ(spool.pageCount, 1);
				EXPECT_FALSE(Exists(Work("-")));
			}},
		{"printer folder is a symlink",
			[&] {
				mkdir(Work("elsewhere").c_str(), 0755);
				symlink(Work("elsewhere").c_str(), (Root() + "/settings/printers/Link").c_str());
				return std::vector<std::string>{"print", "Link", "--test-page"};
			},
			1, "unknown printer", false,
			[&](const RunResult&) {
				EXPECT_EQ(ListFolder(Work("elsewhere")), std::vector<std::string>{});
			}},
		{"--spool with job options",
			[&] {
				return std::vector<std::string>{
					"print", "Desk", "--spool", Work("any.spool"), "--copies", "2"};
			},
			2, "--spool"},
	};

	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		unlink(Log().c_str());
		std::vector<std::string> args = c.prepare();
		std::vector<std::string> before = ListFolder(WorkFolder());
		RunResult result = Run(args);
		EXPECT_EQ(result.status, c.status) << result.out << result.err;
		if (c.mentions != nullptr) {
			EXPECT_EQ(CountLines(result.err), 1) << result.err;
			EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
		}
		EXPECT_EQ(Exists(Log()), c.printed);
		if (c.check)
			c.check(result);
		// Nothing new beside the inputs but a spool file -o named, nothing
		// in the temporary folder, no spool file left in a printer folder.
		std::vector<std::string> after = ListFolder(WorkFolder());
		after.erase(std::remove(after.begin(), after.end(), "out.spool"), after.end());
		before.erase(std::remove(before.begin(), before.end(), "printdoc.log"), before.end());
		after.erase(std::remove(after.begin(), after.end(), "printdoc.log"), after.end());
		EXPECT_EQ(after, before);
		EXPECT_EQ(ListFolder(fTmp.Path()), std::vector<std::string>{});
		for (const std::string& printer : ListFolder(Root() + "/settings/printers")) {
			for (const std::string& file : ListFolder(Root() + "/settings/printers/" + printer))
				EXPECT_EQ(file, "last-settings") << printer;
		}
	}
}


// A deeper root than the printer record can name a model add-on in is
// refused when the printer is added, before anything is made.
TEST_F(HostFailureTest, ModelPathTheRecordCannotHoldIsRefused)
{
	std::string deep = Work(std::string(120, 'd'));
	ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
	deep += "/" + std::string(120, 'e');
	ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
	RunResult result = Run({"--root", deep, "add-printer", "Deep", "--model", "Tanager T7"});
	EXPECT_EQ(result.status, 1);
	EXPECT_EQ(CountLines(result.err), 1) << result.err;
	EXPECT_NE(result.err.find("at most 256"), std::string::npos) << result.err;
	EXPECT_FALSE(Exists(deep + "/settings/printers/Deep"));
}


// The files a killed job left in a printer folder are removed by the next
// command on it; a file another job still holds stays.
TEST_F(HostFailureTest, StaleJobFilesAreRemoved)
{
	const std::string held = PrinterPath() + "/job-Held00";
	for (const char* name : {"job-Xy12Ab", ".spool-9QwErT", ".copy-000000", ".settings-aBcDeF",
			 "job-Held00", "job-notmine", "notes.txt"}) {
		WriteFile(PrinterPath() + "/" + name, "left behind");
	}
	int fd = open(held.c_str(), O_RDWR);
	ASSERT_GE(fd, 0);
	struct flock lock = {};
	lock.l_type = F_WRLCK;
	lock.l_whence = SEEK_SET;
	ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &lock), 0);

	RunResult result = Run({"print", "Desk", "--test-page"});
	EXPECT_EQ(result.status, 0) << result.err;
	close(fd);
	EXPECT_EQ(ListFolder(PrinterPath()),
		(std::vector<std::string>{"job-Held00", "job-notmine", "last-settings", "notes.txt"}));
}


// A spool ended by a termination signal while it writes removes its
// partial file: nothing is left beside the target.
TEST_F(HostFailureTest, TerminatedSpoolLeavesNoPartialFile)
{
	std::string lines;
	for (int i = 0; i < 1000000; i++)
		lines += "a short line\n";
	ASSERT_TRUE(WriteFile(Work("long.txt"), lines));
	pid_t pid = Start({"spool", Work("long.txt"), "-o", Work("long.spool")});
	ASSERT_GT(pid, 0);
	// Waits for the partial file to appear next to the target.
	bool writing = false;
	for (int wait = 0; wait < 2000 && !writing; wait++) {
		for (const std::string& name : ListFolder(WorkFolder()))
			writing |= name.compare(0, 7, ".spool-") == 0;
		if (!writing)
			usleep(5000);
	}
	EXPECT_TRUE(writing);
	kill(pid, SIGTERM);
	RunResult result = Finish(pid);
	EXPECT_EQ(result.signal, SIGTERM) << "the spool ended before the signal";
	EXPECT_EQ(ListFolder(WorkFolder()), (std::vector<std::string>{"long.txt"}));
}
