// take_job with a job that asks for a preview: the preview shows the sheet
// in the printer's unit, and only Print lets the job reach the model
// add-on's printdoc; Cancel and the close box finish the job unprinted.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <string>

#include <File.h>
#include <Message.h>
#include <Node.h>
#include <PrintJob.h>
#include <ScriptedUser.h>

#include <DriverHooks.h>
#include <PrinterRecordSpace.h>

#include "PreviewTestSupport.h"

namespace {

bool
Exists(const std::string& path)
{
	struct stat st;
	return stat(path.c_str(), &st) == 0;
}

} // namespace


// Runs the same job three times against one printer folder, changing the unit and the scripted
// answer. The file named by record tells the outcomes apart, since take_job is expected to return
// null and mark the job done in every case.
TEST(PreviewJob, OnlyPrintHandsTheJobToTheModel)
{
	using namespace PrinterRecordSpace;
	const struct {
		uint8 unit;
		const char* format;
		const char* answer;
		bool printed;
	} cases[] = {
		{kUnitInch, "Page format: 8.50 x 11.00 inch", "click Print", true},
		{kUnitCentimetre, "Page format: 21.60 x 27.95 cm", "click Cancel", false},
		{kUnitInch, "Page format: 8.50 x 11.00 inch", "close", false},
	};
	TempFolder folder("preview-job");
	std::string record = folder / "record.txt";
	setenv("ZENTROVA_TEST_RECORD", record.c_str(), 1);
	std::string printerPath = folder / "Desk";
	ASSERT_EQ(mkdir(printerPath.c_str(), 0755), 0);
	BNode printer(printerPath.c_str());
	printer.WriteAttr(
		kModelPath.name, kModelPath.type, 0, TEST_MODEL_RECORDING, strlen(TEST_MODEL_RECORDING));

	PreviewJobs jobs;
	PreviewJobValues values;
	values.settings = LetterJob();
	values.settings.preview = true;
	values.records = {{BRect(0, 0, 595, 744), {}}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.answer);
		// The first case leaves a record behind; without this the two unprinted cases would find
		// it and fail.
		remove(record.c_str());
		printer.WriteAttr(kUnit.name, kUnit.type, 0, &c.unit, 1);
		// The script must be running before take_job is called, because it answers the preview
		// that opens during that call.
		std::string script = folder.MakeFile("script",
			std::string("wait \"Print Preview\"\n") + "expect \"Page format:\" \"" + c.format
				+ "\"\n" + c.answer + "\n");
		BString error;
		ASSERT_EQ(BScriptedUser::Start(script.c_str(), nullptr, &error), B_OK) << error.String();
		// When Write fails it gives an empty path, which the InitCheck below catches.
		BFile spool(jobs.Write(values).c_str(), B_READ_WRITE);
		ASSERT_EQ(spool.InitCheck(), B_OK);
		ASSERT_EQ(spool.Lock(), B_OK);
		BMessage job('PRNT');

		EXPECT_EQ(take_job(&spool, &printer, &job), nullptr);

		// Stopped only after take_job returns; its status shows whether the script's wait,
		// expectation and answer went through.
		BString message;
		EXPECT_EQ(BScriptedUser::Stop(&message), B_OK) << message.String();
		EXPECT_EQ(job.what, BPrintJob::kJobDone);
		EXPECT_EQ(Exists(record), c.printed);
	}
	unsetenv("ZENTROVA_TEST_RECORD");
}
