// BPrintJob: the spool file's header, the page records and their frames,
// the status attribute, and cancelling.

#include <gtest/gtest.h>

#include <string.h>

#include <Bitmap.h>
#include <File.h>
#include <Message.h>
#include <Picture.h>
#include <PrintJob.h>
#include <View.h>

#include "HostFixture.h"
#include "JobSettingsValues.h"
#include "SameRect.h"

namespace {

// Height() is bottom minus top, so this area gives 199, not 200, and the second page's slot starts
// at y = 199.
const BRect kPrintable(0, 0, 99, 199);

// Builds settings that BeginJob() accepts. The message is new on each call and passes to the job
// through SetSettings(); a test that keeps it must delete it.
BMessage*
ValidSettings()
{
	JobSettingsValues values;
	values.what = 0;
	values.paper = BRect(0, 0, 120, 220);
	values.printable = kPrintable;
	values.firstPage = 2;
	values.lastPage = 7;
	return NewJobSettings(values);
}

// Fills a black square, and a second one that reaches past the area the
// job asks for, so that clipping shows.
class SquaresView : public BView {
public:
	SquaresView() :
		BView(BRect(0, 0, 99, 99), "squares", B_FOLLOW_NONE, B_WILL_DRAW)
	{
	}

	void Draw(BRect) override
	{
		SetHighColor(0, 0, 0);
		// The test of the picture reads pixels at places worked out from these coordinates, so
		// both must change together.
		FillRect(BRect(20, 20, 30, 30));
		FillRect(BRect(35, 35, 60, 60));
	}
};

class PrintJobTest : public ::testing::Test {
protected:
	std::string Path() const { return fFolder / "job.spool"; }

	// The path has to be set before BeginJob(), as otherwise the file lands in a temporary folder
	// and Path() finds nothing.
	void BeginJob(BPrintJob& job)
	{
		job.SetSettings(ValidSettings());
		job.SetOutputPath(Path().c_str());
		ASSERT_EQ(job.BeginJob(), B_OK);
	}

	TempFolder fFolder{"host-test"};
	SquaresView fView;
};

} // namespace


TEST_F(PrintJobTest, HeaderCountsPagesAndPointsAtTheFirstRecord)
{
	BPrintJob job("test");
	BeginJob(job);
	// Two views on one page give two records but count as one page; SpoolPage() closes it.
	job.DrawView(&fView, BRect(10, 10, 40, 40), BPoint(0, 0));
	job.DrawView(&fView, BRect(10, 10, 40, 40), BPoint(50, 60));
	ASSERT_EQ(job.SpoolPage(), B_OK);
	job.DrawView(&fView, BRect(0, 0, 20, 30), BPoint(5, 5));
	ASSERT_EQ(job.SpoolPage(), B_OK);
	ASSERT_EQ(job.CommitJob(), B_OK);

	SpoolContents spool;
	ASSERT_TRUE(spool.Parse(ReadFile(Path())));
	EXPECT_EQ(spool.version, 1);
	EXPECT_EQ(spool.pageCount, 2);
	EXPECT_EQ(spool.firstRecord, spool.settingsEnd);
	EXPECT_TRUE(job.IsSettingsMessageValid(&spool.settings));
	EXPECT_FALSE(spool.trailingGarbage);

	// Page n's frames lie in the slot (n - 1) * h ... n * h.
	const float h = kPrintable.Height();
	// A frame has the size of the view's rect and the position of the point: 10 to 40 drawn at
	// (50, 60) gives (50, 60, 80, 90). On page 2 the slot adds 199, so (5, 5) becomes (5, 204).
	const BRect expected[] = {
		BRect(0, 0, 30, 30),
		BRect(50, 60, 80, 90),
		BRect(5, 5 + h, 25, 35 + h),
	};
	ASSERT_EQ(spool.records.size(), 3u);
	for (size_t i = 0; i < 3; i++) {
		SCOPED_TRACE(i);
		EXPECT_TRUE(SameRect(expected[i], spool.records[i].frame));
	}
}


TEST_F(PrintJobTest, BlankPagesWriteAnEmptyPicture)
{
	BPrintJob job("test");
	BeginJob(job);
	job.DrawView(&fView, BRect(0, 0, 10, 10), BPoint(0, 0));
	ASSERT_EQ(job.SpoolPage(), B_OK);
	// Nothing was drawn since the last SpoolPage(), so this makes the blank page 2. Page 3 is left
	// open and CommitJob() closes it.
	ASSERT_EQ(job.SpoolPage(), B_OK);
	job.DrawView(&fView, BRect(0, 0, 10, 10), BPoint(0, 0));
	ASSERT_EQ(job.CommitJob(), B_OK);

	SpoolContents spool;
	ASSERT_TRUE(spool.Parse(ReadFile(Path())));
	EXPECT_EQ(spool.pageCount, 3);
	ASSERT_EQ(spool.records.size(), 3u);
	const float h = kPrintable.Height();
	// A blank page's frame is the whole printable area in its slot, here (0, 199, 99, 398).
	EXPECT_EQ(spool.records[1].frame, kPrintable.OffsetToCopy(0, h));
	EXPECT_EQ(spool.records[1].picture->_OpCount(), 0);
	EXPECT_GT(spool.records[2].picture->_OpCount(), 0);
	EXPECT_EQ(spool.records[2].frame.top, 2 * h);
}


TEST_F(PrintJobTest, PictureIsRelativeToItsFrameAndClippedToTheRect)
{
	BPrintJob job("test");
	BeginJob(job);
	job.DrawView(&fView, BRect(10, 10, 40, 40), BPoint(0, 0));
	ASSERT_EQ(job.CommitJob(), B_OK);
	SpoolContents spool;
	ASSERT_TRUE(spool.Parse(ReadFile(Path())));
	ASSERT_EQ(spool.records.size(), 1u);
	EXPECT_EQ(spool.pageCount, 1); // the open page was counted

	BBitmap bitmap(BRect(0, 0, 59, 59), B_BITMAP_ACCEPTS_VIEWS, B_RGBA32);
	BView* canvas = new BView(bitmap.Bounds(), "canvas", B_FOLLOW_NONE, B_WILL_DRAW);
	bitmap.AddChild(canvas);
	// A white ground makes a drawn pixel read 0 and an untouched one 255.
	canvas->SetHighColor(255, 255, 255);
	canvas->FillRect(bitmap.Bounds());
	canvas->DrawPicture(spool.records[0].picture, spool.records[0].frame.LeftTop());
	// The pixels are read directly from memory below, so drawing must have finished first.
	canvas->Sync();
	// B_RGBA32 stores blue first in each four bytes; black and white can be told apart by that
	// byte alone.
	auto blue = [&](int x, int y) {
		const uint8* bits = (const uint8*)bitmap.Bits();
		return bits[y * bitmap.BytesPerRow() + 4 * x];
	};
	EXPECT_EQ(blue(15, 15), 0); // the square (20, 20) moved by (-10, -10)
	EXPECT_EQ(blue(5, 5), 255);
	// The square at 35 to 60 moves to 25 to 50, but the rect ends at 30: 28 is black, 35 is cut
	// off.
	EXPECT_EQ(blue(28, 28), 0); // the second square inside the rect
	EXPECT_EQ(blue(35, 35), 255); // ... and clipped at its edge
}


TEST_F(PrintJobTest, CommitMarksTheFileWaiting)
{
	BPrintJob job("test");
	BeginJob(job);
	job.DrawView(&fView, BRect(0, 0, 10, 10), BPoint(0, 0));
	job.SpoolPage();
	ASSERT_EQ(job.CommitJob(), B_OK);
	BNode node(Path().c_str());
	attr_info info;
	ASSERT_EQ(node.GetAttrInfo(BPrintJob::kStatusAttr, &info), B_OK);
	EXPECT_EQ(info.type, (uint32)B_STRING_TYPE);
	EXPECT_EQ(StringAttr(Path(), BPrintJob::kStatusAttr), BPrintJob::kStatusWaiting);
	EXPECT_FALSE(job.CanContinue());
}


TEST_F(PrintJobTest, CancelAndAbandonRemoveTheFile)
{
	{
		BPrintJob job("cancelled");
		BeginJob(job);
		job.DrawView(&fView, BRect(0, 0, 10, 10), BPoint(0, 0));
		ASSERT_TRUE(Exists(Path()));
		job.CancelJob();
		EXPECT_FALSE(Exists(Path()));
		EXPECT_FALSE(job.CanContinue());
		EXPECT_NE(job.CommitJob(), B_OK);
	}
	{
		// The job is not committed here, so its destructor has to remove the file at the end of
		// the block.
		BPrintJob job("abandoned");
		BeginJob(job);
		job.SpoolPage();
	}
	EXPECT_FALSE(Exists(Path()));
}


TEST_F(PrintJobTest, BeginJobNeedsSettingsWithAPrintableArea)
{
	BPrintJob job("test");
	job.SetOutputPath(Path().c_str());
	EXPECT_NE(job.BeginJob(), B_OK);
	BMessage* noArea = ValidSettings();
	// The paper rectangle is still there; a missing printable area alone must make BeginJob() fail
	// and leave no file.
	noArea->RemoveName(BPrintJob::kPrintableRectKey);
	job.SetSettings(noArea);
	EXPECT_NE(job.BeginJob(), B_OK);
	EXPECT_FALSE(Exists(Path()));
	EXPECT_FALSE(job.CanContinue());
}


TEST_F(PrintJobTest, WithoutAPathTheFileGoesToATemporaryFolder)
{
	BPrintJob job("test");
	job.SetSettings(ValidSettings());
	ASSERT_EQ(job.BeginJob(), B_OK);
	// The path is copied because it is checked again after the job is cancelled.
	std::string path = job.OutputPath();
	EXPECT_TRUE(Exists(path));
	job.CancelJob();
	EXPECT_FALSE(Exists(path));
}


TEST_F(PrintJobTest, SettingsAccessors)
{
	BPrintJob job("test");
	EXPECT_EQ(job.Settings(), nullptr);
	job.SetSettings(ValidSettings());
	EXPECT_EQ(job.PrintableRect().bottom, kPrintable.bottom);
	EXPECT_EQ(job.PaperRect().right, 120);
	EXPECT_EQ(job.FirstPage(), 2);
	EXPECT_EQ(job.LastPage(), 7);
	// Settings() hands out a copy that the caller must delete.
	BMessage* copy = job.Settings();
	ASSERT_NE(copy, nullptr);
	EXPECT_TRUE(job.IsSettingsMessageValid(copy));
	delete copy;
	EXPECT_EQ(job.ConfigPage(), B_ERROR);
}


// A print job checks the two rectangles it lays pages out in; the driver's
// own keys are the driver's to check.
TEST_F(PrintJobTest, OnlyThePrintJobsOwnKeysAreChecked)
{
	BPrintJob job("test");
	BMessage* full = ValidSettings();
	char* name = nullptr;
	type_code type;
	// Each round changes a copy and leaves the full message alone, so the index and the name
	// pointer from GetInfo() stay good.
	for (int32 i = 0; full->GetInfo(B_ANY_TYPE, i, &name, &type) == B_OK; i++) {
		SCOPED_TRACE(name);
		const bool needed = strcmp(name, BPrintJob::kPaperRectKey) == 0
			|| strcmp(name, BPrintJob::kPrintableRectKey) == 0;
		BMessage missing(*full);
		missing.RemoveName(name);
		EXPECT_EQ(!needed, job.IsSettingsMessageValid(&missing));
		// The right name with the wrong type does not count either.
		missing.AddString(name, "wrong type");
		EXPECT_EQ(!needed, job.IsSettingsMessageValid(&missing));
	}
	EXPECT_TRUE(job.IsSettingsMessageValid(full));
	EXPECT_FALSE(job.IsSettingsMessageValid(nullptr));
	delete full;
}
