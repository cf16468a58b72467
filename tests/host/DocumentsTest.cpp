// The documents a job is made of: the text layout rules, page placement,
// PNG reading and writing, and the test page's content.

#include <gtest/gtest.h>

#include <set>

#include <Bitmap.h>
#include <Message.h>
#include <Picture.h>
#include <PictureOpList.h>
#include <PrintJob.h>
#include <View.h>

#include "HostFixture.h"
#include "Placement.h"
#include "SameRect.h"
#include "TestPage.h"
#include "TestPageView.h"
#include "TextLayout.h"

namespace {

// The UTF-8 form of U+FFFD, the replacement character; the cases expect it once for each rejected
// byte, so a surrogate's three bytes give three of them.
const std::string kFFFD = "\xEF\xBF\xBD";

// In pages the outer vector holds the pages and the inner ones their lines: {} is no page at all,
// {{}} a page without lines and {{""}} a page with one empty line.
struct LayoutCase {
	const char* name;
	std::string text;
	int32 columns;
	int32 lines;
	std::vector<std::vector<std::string>> pages;
};

class TextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Tab stops are 8 columns apart: "a\tb" pads the a with 7 spaces. With 6 columns the tab after
// "abcde" can only reach the edge, so it becomes one space and the f wraps. The literals with \xFF
// and \x01 are split before the b because b is a hex digit and would be read as part of the
// escape.
const LayoutCase kLayoutCases[] = {
	{"Empty", "", 10, 5, {}},
	{"OneEmptyLine", "\n", 10, 5, {{""}}},
	{"NoFinalNewline", "ab\ncd", 10, 5, {{"ab", "cd"}}},
	{"Tabs", "a\tb\n\tc", 20, 5, {{"a       b", "        c"}}},
	{"TabAtTheEdgeEndsThere", "abcde\tf", 6, 5, {{"abcde ", "f"}}},
	{"Wrap", "abcdefghij", 4, 5, {{"abcd", "efgh", "ij"}}},
	{"ExactWidthNoBlankLine", "abcd\nef", 4, 5, {{"abcd", "ef"}}},
	{"WrapCountsCharactersNotBytes", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, 5,
		{{"\xC3\xA9\xC3\xA9", "\xC3\xA9"}}},
	{"InvalidByte",
		"a\xFF"
		"b",
		10, 5, {{"a" + kFFFD + "b"}}},
	{"Overlong", "\xC0\xAF", 10, 5, {{kFFFD + kFFFD}}},
	{"Surrogate", "\xED\xA0\x80", 10, 5, {{kFFFD + kFFFD + kFFFD}}},
	{"CutSequence", "x\xE2\x82", 10, 5, {{"x" + kFFFD + kFFFD}}},
	{"ControlCharacter",
		"a\x01"
		"b",
		10, 5, {{"a" + kFFFD + "b"}}},
	{"LineEnds", "a\r\nb\rc\n", 10, 5, {{"a", "b", "c"}}},
	{"PagesFill", "1\n2\n3\n4\n5\n", 10, 2, {{"1", "2"}, {"3", "4"}, {"5"}}},
	{"FormFeed", "a\fb", 10, 5, {{"a"}, {"b"}}},
	{"FinalFormFeedAddsNoPage", "a\n\f", 10, 5, {{"a"}}},
	{"FormFeedsMakeEmptyPages", "\f\fz", 10, 5, {{}, {}, {"z"}}},
	{"FormFeedMidLine", "ab\fcd\n", 10, 5, {{"ab"}, {"cd"}}},
};

} // namespace


TEST_P(TextLayoutTest, Pages)
{
	const LayoutCase& c = GetParam();
	TextLayout layout(c.columns, c.lines);
	layout.SetText(c.text.data(), c.text.size());
	std::vector<std::vector<std::string>> pages;
	// Comparing the whole list also catches a page too many or too few.
	for (int32 i = 0; i < layout.CountPages(); i++)
		pages.push_back(layout.PageAt(i));
	EXPECT_EQ(pages, c.pages);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutTest, ::testing::ValuesIn(kLayoutCases),
	[](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });


TEST(PlacementTest, FitKeepsAspectAndCentres)
{
	struct Case {
		BRect box;
		BRect area;
		BRect expected;
	};
	const Case cases[] = {
		// 100 x 50 into a square: full width, centred vertically.
		{BRect(0, 0, 100, 50), BRect(0, 0, 200, 200), BRect(0, 50, 200, 150)},
		// 10 x 40: full height, centred horizontally.
		{BRect(0, 0, 10, 40), BRect(0, 0, 200, 100), BRect(87.5f, 0, 112.5f, 100)},
		// A small box is enlarged, inside an offset area.
		{BRect(0, 0, 2, 2), BRect(10, 20, 30, 60), BRect(10, 30, 30, 50)},
	};
	for (const Case& c : cases) {
		// The scale is the smaller of the two ratios. In the last case 20/2 and 40/2 give 10, so
		// the box becomes 20 x 20, and half of the 20 left over in height moves its top from 20 to
		// 30.
		Placement fit = Placement::Centred(c.box, c.area, Placement::FitScale(c.box, c.area));
		EXPECT_TRUE(SameRect(c.expected, fit.Apply(c.box)));
	}
}


namespace {

// Gathers the op codes of a list and, by recursion, of the pictures nested in it, so a call
// recorded only inside a nested picture counts as used.
void
CollectOps(const PictureOpList* list, std::set<uint32>* codes)
{
	for (const PictureOp& op : list->Ops()) {
		codes->insert(op.code);
		if (op.picture != nullptr)
			CollectOps(op.picture->_Ops(), codes);
	}
}

} // namespace


// The test page is meant to exercise the whole print path: every kind of
// recorded call appears in its spooled picture, and played back it puts ink
// in each corner (the registration marks) and in the middle.
TEST(TestPageTest, UsesEveryRecordedCallAndPlaysBack)
{
	TempFolder folder("host-test");
	// SetSettings hands the message over to the job, so it is allocated with new and not deleted
	// here.
	BMessage* settings = new BMessage;
	const BRect printable(0, 0, 578, 793);
	settings->AddRect(BPrintJob::kPrintableRectKey, printable);
	BPrintJob job("test page");
	job.SetSettings(settings);
	std::string path = folder / "page.spool";
	job.SetOutputPath(path.c_str());
	ASSERT_EQ(job.BeginJob(), B_OK);
	TestPageView view(printable, 1);
	job.DrawView(&view, view.Bounds(), BPoint(0, 0));
	ASSERT_EQ(job.CommitJob(), B_OK);

	// Owns the pictures of its records, so it has to outlive the playback below.
	SpoolContents spool;
	ASSERT_TRUE(spool.Parse(ReadFile(path)));
	ASSERT_EQ(spool.records.size(), 1u);
	std::set<uint32> codes;
	CollectOps(spool.records[0].picture->_Ops(), &codes);
	// Relies on the codes being consecutive: a new one placed between these two ends is required
	// of the test page without a change here.
	for (uint32 code = kPicSetHighColor; code <= kPicDrawPicture; code++)
		EXPECT_EQ(codes.count(code), 1u) << "picture op " << code << " never used";

	BBitmap bitmap(printable, B_BITMAP_ACCEPTS_VIEWS, B_RGBA32);
	BView* canvas = new BView(bitmap.Bounds(), "canvas", B_FOLLOW_NONE, B_WILL_DRAW);
	bitmap.AddChild(canvas);
	// Ink is judged by darkness, so the canvas has to start out white.
	canvas->SetHighColor(255, 255, 255);
	canvas->FillRect(bitmap.Bounds());
	canvas->DrawPicture(spool.records[0].picture, BPoint(0, 0));
	// Drawing may still be pending until Sync returns; the bits are read only after it.
	canvas->Sync();
	// A pixel is ink if one of its three colour bytes is below 128, so pure red counts as well as
	// black. The fourth byte, alpha, is ignored. Both edges of the area are included.
	auto inked = [&](BRect area) {
		for (int y = (int)area.top; y <= (int)area.bottom; y++) {
			const uint8* row = (const uint8*)bitmap.Bits() + y * bitmap.BytesPerRow();
			for (int x = (int)area.left; x <= (int)area.right; x++) {
				if (row[4 * x] < 128 || row[4 * x + 1] < 128 || row[4 * x + 2] < 128)
					return true;
			}
		}
		return false;
	};
	EXPECT_TRUE(inked(BRect(0, 0, 45, 45)));
	// The corner squares reach 45 units in from each edge: 578 - 45 = 533 and 793 - 45 = 748.
	EXPECT_TRUE(inked(BRect(533, 0, 578, 45)));
	EXPECT_TRUE(inked(BRect(0, 748, 45, 793)));
	EXPECT_TRUE(inked(BRect(533, 748, 578, 793)));
	EXPECT_TRUE(inked(BRect(250, 350, 330, 450)));
}


// Scaled to a printable area of another shape, the page is centred in it:
// the ink leaves equal margins on both sides of the axis with room to spare.
TEST(TestPageTest, ScaledPageIsCentred)
{
	struct Area {
		BRect printable;
		bool horizontal;
	};
	// The first area is wide and leaves room left and right, the second is tall and leaves it
	// above and below; horizontal selects the axis that is measured.
	const Area kAreas[] = {
		{BRect(0, 0, 744, 595), true},
		{BRect(0, 0, 595, 900), false},
	};
	for (const Area& area : kAreas) {
		BBitmap bitmap(area.printable, B_BITMAP_ACCEPTS_VIEWS, B_RGBA32);
		BView* canvas = new BView(bitmap.Bounds(), "canvas", B_FOLLOW_NONE, B_WILL_DRAW);
		bitmap.AddChild(canvas);
		canvas->SetHighColor(255, 255, 255);
		canvas->FillRect(bitmap.Bounds());
		DrawTestPage(canvas, area.printable, 1);
		canvas->Sync();

		// A BRect includes both its edges, so a width of 744 means 745 pixel columns.
		int32 columns = area.printable.IntegerWidth() + 1;
		int32 rows = area.printable.IntegerHeight() + 1;
		int32 first = -1;
		int32 last = -1;
		int32 extent = area.horizontal ? columns : rows;
		// Walks along the measured axis and looks across it for ink, leaving the first and last
		// inked column or row in first and last.
		for (int32 i = 0; i < extent; i++) {
			bool ink = false;
			for (int32 j = 0; j < (area.horizontal ? rows : columns) && !ink; j++) {
				int32 x = area.horizontal ? i : j;
				int32 y = area.horizontal ? j : i;
				const uint8* pixel = (const uint8*)bitmap.Bits() + y * bitmap.BytesPerRow() + 4 * x;
				ink = pixel[0] < 128 || pixel[1] < 128 || pixel[2] < 128;
			}
			if (ink) {
				if (first < 0)
					first = i;
				last = i;
			}
		}
		// A blank page leaves first at -1, and the margins would mean nothing.
		ASSERT_GE(first, 0);
		// A page stretched over the whole area would also have equal margins, so the room itself
		// is checked first.
		EXPECT_GT(first, 40) << "the page is not scaled into the middle";
		// Both sides count blank columns or rows: with an extent of 745 and first at 100, last may
		// be 642 to 646.
		EXPECT_NEAR(first, extent - 1 - last, 2);
	}
}
