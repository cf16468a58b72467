#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <File.h>
#include <Message.h>
#include <Node.h>
#include <Picture.h>
#include <PrintJob.h>
#include <TypeConstants.h>
#include <image.h>

#include <JobSettingsSpace.h>
#include <PrinterRecordSpace.h>

#include "FileBytes.h"
#include "SpoolWriter.h"
#include "TempFolder.h"

namespace {

typedef BMessage* (*take_job_func)(BFile*, BNode*, BMessage*);

// Runs take_job of the built driver image the way the print server does:
// a printer folder with the driver's attributes and a spool file that
// carries its status attribute and is locked before the call.
class TakeJobTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		fImage = load_add_on(ZENTROVA_IMAGE);
		ASSERT_GT(fImage, 0);
		void* address = nullptr;
		ASSERT_EQ(B_OK, get_image_symbol(fImage, "take_job", B_SYMBOL_TYPE_TEXT, &address));
		fTakeJob = reinterpret_cast<take_job_func>(address);

		fRecordPath = fFolder / "record.txt";
		setenv("ZENTROVA_TEST_RECORD", fRecordPath.c_str(), 1);
		fPrinterPath = fFolder / "Test Printer";
		ASSERT_EQ(0, mkdir(fPrinterPath.c_str(), 0755));

		for (int i = 0; i < 2; i++) {
			fPictures.emplace_back(new BPicture);
			fPages.push_back({BRect(0, 744 * i, 595, 744 * i + 700), fPictures.back().get()});
		}
	}

	void TearDown() override
	{
		unsetenv("ZENTROVA_TEST_RECORD");
		if (fImage > 0)
			unload_add_on(fImage);
	}

	void SetPrinter(const char* model, uint8 unit)
	{
		using namespace PrinterRecordSpace;
		BNode printer(fPrinterPath.c_str());
		printer.WriteAttr(kPrinterName.name, kPrinterName.type, 0, "Test Printer", 13);
		if (model != nullptr)
			printer.WriteAttr(kModelPath.name, kModelPath.type, 0, model, strlen(model));
		printer.WriteAttr(kUnit.name, kUnit.type, 0, &unit, 1);
	}

	// Calls take_job on the given spool bytes and checks what the print
	// server relies on in every outcome: the job ends, its status cleared and
	// the file unlocked, marked done unless the model add-on failed it.
	void RunJob(const std::string& spoolBytes, bool done = true)
	{
		std::string spoolPath = fFolder / "job.spool";
		ASSERT_TRUE(WriteFile(spoolPath, spoolBytes));
		BFile spool(spoolPath.c_str(), B_READ_WRITE);
		ASSERT_EQ(B_OK, spool.InitCheck());
		const char* processing = BPrintJob::kStatusProcessing;
		ASSERT_GT(spool.WriteAttr(
					  BPrintJob::kStatusAttr, B_STRING_TYPE, 0, processing, strlen(processing) + 1),
			0);
		ASSERT_EQ(B_OK, spool.Lock());
		BNode printer(fPrinterPath.c_str());
		BMessage job('PRNT');

		EXPECT_EQ(nullptr, fTakeJob(&spool, &printer, &job));

		EXPECT_EQ(done, job.what == BPrintJob::kJobDone);
		char status[32];
		EXPECT_LT(
			spool.ReadAttr(BPrintJob::kStatusAttr, B_STRING_TYPE, 0, status, sizeof(status)), 0);
		// take_job unlocked the spool file: another node can lock it now.
		BNode other(spoolPath.c_str());
		EXPECT_EQ(B_OK, other.Lock());
		other.Unlock();
	}

	std::string Record() const { return ReadFile(fRecordPath); }

	bool Printed() const
	{
		struct stat st;
		return stat(fRecordPath.c_str(), &st) == 0;
	}

	TempFolder fFolder;
	image_id fImage = -1;
	take_job_func fTakeJob = nullptr;
	std::string fRecordPath;
	std::string fPrinterPath;
	std::vector<std::unique_ptr<BPicture>> fPictures;
	std::vector<SpoolPage> fPages;
};

} // namespace

TEST_F(TakeJobTest, PrintdocReceivesTheRecordAndTheParsedSpool)
{
	SetPrinter(TEST_MODEL_RECORDING, 1);
	RunJob(SpoolBytes(DistinctJobSettings(), fPages, 2));
	ASSERT_TRUE(Printed());
	std::string expected = std::string("model=") + TEST_MODEL_RECORDING
		+ "\n"
		  "name=Test Printer\nunit=1\npages=2\npictures=2\nxres=720\nyres=360\n"
		  "frame=0 0 595 700\nframe=0 744 595 1444\n";
	EXPECT_EQ(expected, Record());
}

TEST_F(TakeJobTest, EveryOutcomeEndsTheJob)
{
	BMessage noPreviewKey = DistinctJobSettings();
	noPreviewKey.RemoveName(JobSettingsSpace::kPreview.name);
	std::string good = SpoolBytes(DistinctJobSettings(), fPages, 2);
	struct Case {
		const char* what;
		const char* model;
		std::string spool;
		bool printed;
		bool done = true;
	} cases[] = {
		{"recording model", TEST_MODEL_RECORDING, good, true},
		{"unparsable spool", TEST_MODEL_RECORDING, good.substr(0, 20), false},
		{"settings lack a required key", TEST_MODEL_RECORDING, SpoolBytes(noPreviewKey, fPages, 2),
			false},
		{"no page records", TEST_MODEL_RECORDING, SpoolBytes(DistinctJobSettings(), {}, 0), true},
		{"empty model path", nullptr, good, false},
		{"model without printdoc", TEST_MODEL_NO_TEXT, good, false},
		{"model missing a required symbol", TEST_MODEL_NO_AUTHOR, good, false},
		{"model file missing", "/nonexistent/model", good, false},
		{"printdoc fails", TEST_MODEL_FAILING, good, false, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.what);
		remove(fRecordPath.c_str());
		BNode printer(fPrinterPath.c_str());
		printer.RemoveAttr(PrinterRecordSpace::kModelPath.name);
		SetPrinter(c.model, 0);
		RunJob(c.spool, c.done);
		EXPECT_EQ(c.printed, Printed());
	}
}

// Handed a file whose header counts other pages than its records place,
// the driver prints the records' pages: no count runs a job for days or
// drops pages silently.
TEST_F(TakeJobTest, DamagedPageCountsPrintTheRecordsPages)
{
	SetPrinter(TEST_MODEL_RECORDING, 0);
	for (int32 header : {INT32_MAX, 0, -1, 1}) {
		SCOPED_TRACE(header);
		remove(fRecordPath.c_str());
		RunJob(SpoolBytes(DistinctJobSettings(), fPages, header));
		EXPECT_NE(std::string::npos, Record().find("\npages=2\npictures=2\n")) << Record();
	}
}

TEST_F(TakeJobTest, PrinterWithoutDriverAttributes)
{
	RunJob(SpoolBytes(DistinctJobSettings(), fPages, 2));
	EXPECT_FALSE(Printed());
}
