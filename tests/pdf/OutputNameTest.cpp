// The names of the files PDF jobs are written to: "%d" for the job's
// number, numbers taken in turn from the printer's node and passed over
// where a file is there already.

#include <gtest/gtest.h>

#include <Node.h>
#include <PrinterRecordSpace.h>

#include "FileBytes.h"
#include "OutputName.h"
#include "TempFolder.h"

TEST(OutputName, PercentDIsTheJobNumber)
{
	const struct {
		const char* pattern;
		const char* name;
		bool numbered;
	} cases[] = {
		{"/out/job-%d.pdf", "/out/job-12.pdf", true},
		{"/out/job.pdf", "/out/job.pdf", false},
		{"/out/%d/%d.pdf", "/out/12/12.pdf", true},
		{"/out/100%%-%d.pdf", "/out/100%-12.pdf", true},
		{"/out/%s%x%.pdf%", "/out/%s%x%.pdf%", false},
		{"/out/%%d.pdf", "/out/%d.pdf", false},
	};
	for (const auto& c : cases) {
		EXPECT_EQ(OutputName::ForJob(c.pattern, 12), c.name) << c.pattern;
		EXPECT_EQ(OutputName::NumbersJobs(c.pattern), c.numbered) << c.pattern;
	}
}

TEST(OutputName, JobsAreNumberedInTurnPassingOverFilesThatExist)
{
	TempFolder folder("pdf-test");
	BNode printer(folder.Path().c_str());
	ASSERT_EQ(printer.InitCheck(), B_OK);
	std::string pattern = folder / "job-%d.pdf";
	ASSERT_TRUE(WriteFile(folder / "job-2.pdf", "an earlier job"));
	EXPECT_EQ(OutputName::NextJob(&printer, pattern), 1);
	EXPECT_EQ(OutputName::NextJob(&printer, pattern), 3);
	EXPECT_EQ(OutputName::NextJob(&printer, pattern), 4);
	// Without "%d" every job writes the same file, counted all the same.
	EXPECT_EQ(OutputName::NextJob(&printer, folder / "job.pdf"), 5);

	// A count that cannot be read starts again from 1.
	using PrinterRecordSpace::kPdfJobNumber;
	int32 damaged = -7;
	printer.WriteAttr(kPdfJobNumber.name, kPdfJobNumber.type, 0, &damaged, sizeof(damaged));
	EXPECT_EQ(OutputName::NextJob(&printer, pattern), 1);
	int32 stored = 0;
	EXPECT_EQ(printer.ReadAttr(kPdfJobNumber.name, kPdfJobNumber.type, 0, &stored, sizeof(stored)),
		(ssize_t)sizeof(stored));
	EXPECT_EQ(stored, 1);
}
