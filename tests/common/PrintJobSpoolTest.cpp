/*
 * Spools a print job to a temporary file and reads it back with SpoolFile, so that writer and
 * reader are checked against each other. Views drawn between two SpoolPage calls share a page, and
 * the file is opened only after CommitJob. Settings, page count and frames must come back as
 * given, and each picture must hold recorded drawing.
 */
#include <vector>

#include <gtest/gtest.h>

#include <File.h>
#include <Font.h>
#include <Message.h>
#include <Picture.h>
#include <PrintJob.h>
#include <View.h>

#include <PictureSpool.h>
#include <SpoolFile.h>

#include "SameRect.h"
#include "SpoolWriter.h"
#include "TempFolder.h"

namespace {

// Draws as many lines of text as its line count says.
class LinesView : public BView {
public:
	LinesView() :
		BView(BRect(0, 0, 300, 200), "lines", 0, B_WILL_DRAW)
	{
	}

	void Draw(BRect) override
	{
		SetFont(be_fixed_font);
		for (int i = 0; i < fLines; i++)
			DrawString("spooled text", BPoint(5, 15 + 12 * i));
	}

	int fLines = 1;
};

} // namespace

TEST(PrintJobSpool, PagesFramesAndSettingsComeBack)
{
	TempFolder folder;
	std::string path = folder / "job.spool";
	BMessage settings = DistinctJobSettings();
	// 752 - 8, the bottom less the top.
	const float pageHeight = 744; // of the settings' printable rectangle

	// page counts from 0, and where is the spot on that page for the left top of rect. Two records
	// share page 1, so three pictures make two pages.
	struct Record {
		int page;
		int lines;
		BRect rect;
		BPoint where;
	} records[] = {
		{0, 1, BRect(0, 0, 300, 200), BPoint(10, 20)},
		{1, 3, BRect(0, 0, 300, 200), BPoint(0, 0)},
		{1, 2, BRect(50, 40, 250, 140), BPoint(100, 400)},
	};
	{
		BPrintJob job("spool test");
		job.SetSettings(new BMessage(settings));
		job.SetOutputPath(path.c_str());
		ASSERT_EQ(B_OK, job.BeginJob());
		LinesView view;
		int page = 0;
		for (const Record& r : records) {
			// A change of page closes the one drawn so far. The last page has no successor, so it
			// is closed after the loop.
			if (r.page != page) {
				ASSERT_EQ(B_OK, job.SpoolPage());
				page = r.page;
			}
			view.fLines = r.lines;
			job.DrawView(&view, r.rect, r.where);
		}
		ASSERT_EQ(B_OK, job.SpoolPage());
		ASSERT_EQ(B_OK, job.CommitJob());
	}

	BFile file(path.c_str(), B_READ_ONLY);
	SpoolFile spool;
	ASSERT_TRUE(spool.SetTo(&file));
	EXPECT_EQ(2, spool.CountPages());
	EXPECT_EQ(720, spool.XResolution());
	EXPECT_EQ(360, spool.YResolution());
	EXPECT_EQ(3, spool.CountCopies());
	EXPECT_EQ(2, spool.Media());
	EXPECT_EQ(1, spool.Feeder());
	EXPECT_TRUE(spool.Landscape());
	EXPECT_TRUE(spool.CenteredStyle());
	EXPECT_EQ(603, spool.PrintableRect().right);
	EXPECT_EQ(792, spool.PaperRect().bottom);

	ASSERT_EQ(3, spool.CountPictures());
	int32 previousOps = 0;
	for (int32 i = 0; i < 3; i++) {
		SCOPED_TRACE(i);
		const Record& r = records[i];
		// Pages are stacked downwards in the file. The third record goes to 100, 400 + 744 = 1144
		// and keeps its size, which gives 100, 1144, 300, 1244.
		BRect expected = r.rect.OffsetToCopy(r.where.x, r.where.y + r.page * pageHeight);
		BRect frame = spool.GetPicture(i)->Frame();
		EXPECT_TRUE(SameRect(expected, frame));
		ASSERT_NE(nullptr, spool.GetPicture(i)->Picture());
		// Only the number of recorded calls is compared, not what they draw.
		int32 ops = spool.GetPicture(i)->Picture()->_OpCount();
		EXPECT_GT(ops, 0);
		if (i == 1) {
			// Three lines record more calls than one.
			EXPECT_GT(ops, previousOps);
		}
		previousOps = ops;
	}
}
