// Pages of spool files rendered for the preview: which pictures a page
// shows, where they land on the paper, turned pages against the page drawn
// lying and turned pixel by pixel, grey pages and blank ones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <Bitmap.h>

#include <PreviewSpoolBitmap.h>
#include <SpoolFile.h>

#include "PreviewTestSupport.h"
#include "SameRect.h"

namespace {

const rgb_color kRed = {200, 20, 20, 255};
const rgb_color kGreen = {20, 160, 40, 255};
const rgb_color kBlue = {10, 30, 220, 255};
const uint32 kWhite = 0xffffffff;

// Letter's Standard printable area is 595 x 744 points; centred on the
// sheet its corner falls at (8.5, 24), drawn from the whole pixel (9, 24).
const float kSlot = 744;

uint32
Word(rgb_color c)
{
	return (uint32)c.alpha << 24 | (uint32)c.red << 16 | (uint32)c.green << 8 | c.blue;
}

// A picture filling its whole frame with one colour.
PreviewRecord
Filled(BRect frame, rgb_color color)
{
	return {frame, {{BRect(0, 0, frame.Width(), frame.Height()), color}}};
}

class PreviewPageTest : public ::testing::Test {
protected:
	SpoolFile* Make(const PreviewJobValues& values)
	{
		SpoolFile* spool = fJobs.Make(values);
		EXPECT_NE(spool, nullptr);
		return spool;
	}

	PreviewJobs fJobs;
};


TEST_F(PreviewPageTest, LetterPortraitDrawsAPictureOnItsOwnPageOnly)
{
	PreviewJobValues values;
	values.settings = LetterJob();
	// Page 2 holds only an empty picture, as a blank page is spooled.
	values.records = {Filled(BRect(0, 0, 500, 700), kRed), {BRect(0, kSlot, 595, 2 * kSlot), {}}};
	values.pages = 2;
	SpoolFile* spool = Make(values);
	ASSERT_NE(spool, nullptr);
	PreviewSpoolBitmap page(spool);
	ASSERT_NE(page.Bitmap(), nullptr);
	EXPECT_TRUE(SameRect(BRect(0, 0, 612, 792), page.Bitmap()->Bounds()));

	spool->ReadPreviewPage(1, &page);
	EXPECT_TRUE(SameRect(BRect(9, 24, 509, 724), InkFrame(page.Bitmap())));
	EXPECT_EQ(WordAt(page.Bitmap(), 300, 400), Word(kRed));

	spool->ReadPreviewPage(2, &page);
	EXPECT_FALSE(InkFrame(page.Bitmap()).IsValid());
}


TEST_F(PreviewPageTest, ReverseOrderShowsTheLastSlotFirst)
{
	const rgb_color colours[] = {kRed, kGreen, kBlue};
	PreviewJobValues values;
	values.settings = LetterJob();
	values.settings.reverse = true;
	for (int32 slot = 0; slot < 3; slot++)
		values.records.push_back(
			Filled(BRect(0, 0, 100, 100).OffsetByCopy(0, kSlot * slot), colours[slot]));
	values.pages = 3;
	SpoolFile* spool = Make(values);
	ASSERT_NE(spool, nullptr);
	PreviewSpoolBitmap page(spool);

	std::vector<uint32> first;
	for (int32 number : {1, 2, 3, 1}) {
		spool->ReadPreviewPage(number, &page);
		EXPECT_TRUE(SameRect(BRect(9, 24, 109, 124), InkFrame(page.Bitmap()))) << "page " << number;
		EXPECT_EQ(WordAt(page.Bitmap(), 50, 50), Word(colours[3 - number])) << "page " << number;
		// Coming back to a page decodes its pictures again, to the same page.
		std::vector<uint32> words =
			MappedWords(*page.Bitmap(), page.Bitmap()->Bounds(), 0, Turn::kNone, false);
		if (first.empty()) {
			first = words;
		} else if (number == 1) {
			EXPECT_EQ(words, first);
		}
	}
}


TEST_F(PreviewPageTest, APictureAcrossTwoSlotsIsOnNeitherPage)
{
	PreviewJobValues values;
	values.settings = LetterJob();
	// The whole of slot 2, edges touching it, then one from 700 to 800
	// across the edge at 744, drawn after it.
	values.records = {
		Filled(BRect(0, kSlot, 595, 2 * kSlot), kGreen), Filled(BRect(0, 700, 100, 800), kBlue)};
	values.pages = 2;
	SpoolFile* spool = Make(values);
	ASSERT_NE(spool, nullptr);
	PreviewSpoolBitmap page(spool);

	spool->ReadPreviewPage(1, &page);
	EXPECT_FALSE(InkFrame(page.Bitmap()).IsValid());
	spool->ReadPreviewPage(2, &page);
	EXPECT_TRUE(SameRect(BRect(9, 24, 604, 768), InkFrame(page.Bitmap())));
	// Where the straddling picture's lower part would fall on page 2.
	EXPECT_EQ(WordAt(page.Bitmap(), 30, 40), Word(kGreen));
}


// A printable height that is not a whole number of points, as user-defined
// sizes give: pages are stacked by that height, and each page's picture
// must show on its page, however far down the document.
TEST_F(PreviewPageTest, PagesOfAFractionalPrintableHeightShowTheirPictures)
{
	PreviewJobValues values;
	// 5 x 7 inches, Standard: printable (8.4, 8.4, 351.6, 433.2).
	values.settings.paper = BRect(0, 0, 360, 504);
	values.settings.printable = BRect(8.4f, 8.4f, 351.6f, 433.2f);
	float width = values.settings.printable.Width();
	float height = values.settings.printable.Height();
	values.pages = 3;
	for (int32 n = 0; n < values.pages; n++) {
		// Placed as a print job places a page drawn whole.
		BRect frame = BRect(0, 0, width, height).OffsetToCopy(0, (float)n * height);
		values.records.push_back(Filled(frame, kRed));
	}
	SpoolFile* spool = Make(values);
	ASSERT_NE(spool, nullptr);
	PreviewSpoolBitmap page(spool);

	spool->ReadPreviewPage(1, &page);
	BRect firstInk = InkFrame(page.Bitmap());
	ASSERT_TRUE(firstInk.IsValid());
	for (int32 n = 2; n <= values.pages; n++) {
		spool->ReadPreviewPage(n, &page);
		EXPECT_TRUE(SameRect(firstInk, InkFrame(page.Bitmap()))) << "page " << n;
	}
}


struct MarkCase {
	const char* name;
	bool landscape;
	bool rotate180;
	BRect ink;
};

void
PrintTo(const MarkCase& c, std::ostream* os)
{
	*os << c.name;
}

// A 100 x 50 point mark at the top-left corner of the printable area: on
// the landscape sheet (792 x 612, printable 744 x 595) it covers pixels
// (24, 9) to (123, 58), on the portrait one (9, 24) to (108, 73).
const MarkCase kMarkCases[] = {
	{"landscape_quarter_clockwise", true, false, BRect(554, 24, 603, 123)},
	{"landscape180_quarter_counter_clockwise", true, true, BRect(9, 669, 58, 768)},
	{"portrait180_half_turn", false, true, BRect(503, 718, 602, 767)},
};

class PreviewMarkTest : public PreviewPageTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(PreviewMarkTest, TurnsTheCornerMarkWhereTheTurnTakesIt)
{
	const MarkCase& c = GetParam();
	PreviewJobValues values;
	values.settings = LetterJob(c.landscape);
	values.settings.rotate180 = c.rotate180;
	values.records = {Filled(BRect(0, 0, 99, 49), kBlue)};
	SpoolFile* spool = Make(values);
	ASSERT_NE(spool, nullptr);
	PreviewSpoolBitmap page(spool);
	ASSERT_NE(page.Bitmap(), nullptr);
	EXPECT_TRUE(SameRect(BRect(0, 0, 612, 792), page.Bitmap()->Bounds()));

	spool->ReadPreviewPage(1, &page);
	EXPECT_TRUE(SameRect(c.ink, InkFrame(page.Bitmap())));
}

INSTANTIATE_TEST_SUITE_P(Marks, PreviewMarkTest, ::testing::ValuesIn(kMarkCases),
	[](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });


// Every orientation and colour mode, with the turn that makes the page
// upright.
struct OrientationCase {
	const char* name;
	bool landscape;
	bool rotate180;
	bool color;
	Turn turn;
};

void
PrintTo(const OrientationCase& c, std::ostream* os)
{
	*os << c.name;
}

const OrientationCase kOrientations[] = {
	{"portrait", false, false, true, Turn::kNone},
	{"portrait_gray", false, false, false, Turn::kNone},
	{"portrait180", false, true, true, Turn::k180},
	{"portrait180_gray", false, true, false, Turn::k180},
	{"landscape", true, false, true, Turn::k90},
	{"landscape_gray", true, false, false, Turn::k90},
	{"landscape180", true, true, true, Turn::k270},
	{"landscape180_gray", true, true, false, Turn::k270},
};

JobSettingsValues
LetterJobOf(const OrientationCase& c)
{
	JobSettingsValues settings = LetterJob(c.landscape);
	settings.rotate180 = c.rotate180;
	settings.color = c.color;
	return settings;
}

std::string
NameOf(const ::testing::TestParamInfo<OrientationCase>& info)
{
	return info.param.name;
}

class PreviewFinishTest : public PreviewPageTest,
						  public ::testing::WithParamInterface<OrientationCase> {};

// Marks in corners, along the edges and off the pixel grid, on page 2 of
// three, which is reversed; the reference is the same job drawn lying as a
// colour page that needs no turn, then turned (and greyed) by the oracle.
TEST_P(PreviewFinishTest, MatchesThePageDrawnLyingAndTurned)
{
	const OrientationCase& c = GetParam();
	PreviewJobValues values;
	values.settings = LetterJobOf(c);
	values.settings.reverse = true;
	BRect printable = values.settings.printable;
	float height = printable.Height();
	BRect whole(0, height, printable.Width(), 2 * height);
	values.records = {
		Filled(BRect(0, 0, 50, 50), kGreen),
		{whole,
			{
				{BRect(0, 0, 30, 20), kRed},
				{BRect(whole.Width() - 10, 0, whole.Width(), 200), kGreen},
				{BRect(100, whole.Height() - 5, 300, whole.Height()), kBlue},
				{BRect(200.5f, 300.25f, 240.75f, 333), make_color(30, 60, 91)},
			}},
		Filled(BRect(0, 2 * height, 80, 2 * height + 80), kBlue),
	};
	values.pages = 3;
	SpoolFile* spool = Make(values);
	ASSERT_NE(spool, nullptr);
	PreviewSpoolBitmap page(spool);
	ASSERT_NE(page.Bitmap(), nullptr);
	spool->ReadPreviewPage(2, &page);

	PreviewJobValues lying = values;
	lying.settings.landscape = false;
	lying.settings.rotate180 = false;
	lying.settings.color = true;
	SpoolFile* reference = Make(lying);
	ASSERT_NE(reference, nullptr);
	PreviewSpoolBitmap sheet(reference);
	reference->ReadPreviewPage(2, &sheet);
	ASSERT_TRUE(InkFrame(sheet.Bitmap()).IsValid());

	EXPECT_TRUE(HoldsWords(*page.Bitmap(),
		MappedWords(*sheet.Bitmap(), page.Bitmap()->Bounds(), kWhite, c.turn, !c.color)));
}

INSTANTIATE_TEST_SUITE_P(Finishes, PreviewFinishTest, ::testing::ValuesIn(kOrientations), NameOf);


TEST_F(PreviewPageTest, MonochromePagesAreGrey)
{
	PreviewJobValues values;
	values.settings = LetterJob();
	values.settings.color = false;
	values.records = {{BRect(0, 0, 100, 100),
		{
			{BRect(0, 0, 40, 40), make_color(30, 60, 91)},
			{BRect(60, 60, 100, 100), make_color(255, 255, 254)},
		}}};
	SpoolFile* spool = Make(values);
	ASSERT_NE(spool, nullptr);
	PreviewSpoolBitmap page(spool);
	spool->ReadPreviewPage(1, &page);
	EXPECT_EQ(WordAt(page.Bitmap(), 9 + 20, 24 + 20), 0xff3c3c3cu);
	EXPECT_EQ(WordAt(page.Bitmap(), 9 + 80, 24 + 80), 0xfffefefeu);
}


class PreviewBlankTest : public PreviewPageTest,
						 public ::testing::WithParamInterface<OrientationCase> {};

// Each blank page is rendered right after an inked one: nothing of it may
// stay. Page 2 has no picture; 0 and 4 lie outside the job, and a picture
// framed above the first page must not pass for page 0's.
TEST_P(PreviewBlankTest, PagesWithoutPicturesAreWhite)
{
	PreviewJobValues values;
	values.settings = LetterJobOf(GetParam());
	BRect printable = values.settings.printable;
	float height = printable.Height();
	BRect whole(0, 0, printable.Width(), height);
	values.records = {Filled(whole, kRed), Filled(whole.OffsetByCopy(0, -height), kBlue),
		Filled(whole.OffsetByCopy(0, 2 * height), kGreen)};
	values.pages = 3;
	SpoolFile* spool = Make(values);
	ASSERT_NE(spool, nullptr);
	PreviewSpoolBitmap page(spool);
	ASSERT_NE(page.Bitmap(), nullptr);

	for (int32 blank : {2, 0, 4}) {
		spool->ReadPreviewPage(1, &page);
		ASSERT_TRUE(InkFrame(page.Bitmap()).IsValid());
		spool->ReadPreviewPage(blank, &page);
		EXPECT_FALSE(InkFrame(page.Bitmap()).IsValid()) << "page " << blank;
	}
}

INSTANTIATE_TEST_SUITE_P(Blanks, PreviewBlankTest, ::testing::ValuesIn(kOrientations), NameOf);

} // namespace
