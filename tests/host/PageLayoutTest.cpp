// Which pages a job spools and how they lie on its sheets: page lists,
// several pages to a sheet, and a page's content fitted or scaled. The
// sheets are spooled by print-server and looked at as the raster their
// pictures make.

#include <gtest/gtest.h>

#include <algorithm>

#include <Bitmap.h>
#include <JobSettingsSpace.h>
#include <Picture.h>
#include <PngCodec.h>

#include "HostFixture.h"
#include "PageList.h"
#include "PixelCanvas.h"
#include "SheetLayout.h"

namespace {

// A4, Standard: the printable area is 578 x 793 points.
const BRect kArea(0, 0, 578, 793);
// The sheets are looked at with two pixels to a point.
const float kPixelsPerPoint = 2;

// A text of five pages, page n holding n lines of capitals, so that the
// lines a page shows tell which one it is.
std::string
CountedPages(int32 pages = 5)
{
	std::string text;
	for (int32 page = 1; page <= pages; page++) {
		for (int32 line = 0; line < page; line++)
			text += "MMMMMMMMMMMMMMMMMMMM\n";
		if (page < pages)
			text += "\f";
	}
	return text;
}

// One spooled sheet drawn from its pictures, the printable area's (0, 0)
// at the raster's.
class Sheet : public PixelCanvas {
public:
	Sheet(const SpoolContents& spool, int32 sheet) :
		PixelCanvas((int32)(kArea.Width() * kPixelsPerPoint) + 1,
			(int32)(kArea.Height() * kPixelsPerPoint) + 1)
	{
		BRect slot = kArea.OffsetByCopy(0, kArea.Height() * sheet);
		Draw([&](BView* view) {
			view->SetScale(kPixelsPerPoint);
			for (const SpoolContents::Record& record : spool.records) {
				if (slot.Contains(record.frame))
					view->DrawPicture(record.picture, record.frame.LeftTop() - slot.LeftTop());
			}
		});
	}

	// The ink in area (points), inclusive; invalid when there is none.
	BRect InkIn(BRect area) const
	{
		BRect ink(0, 0, -1, -1);
		ForEachInk(area, [&](int32 x, int32 y) {
			BRect pixel(
				x / kPixelsPerPoint, y / kPixelsPerPoint, x / kPixelsPerPoint, y / kPixelsPerPoint);
			ink = ink.IsValid() ? ink | pixel : pixel;
		});
		return ink;
	}

	// The runs of rows in area that hold ink: the lines of text there.
	int32 LinesIn(BRect area) const
	{
		std::vector<bool> inked((size_t)(area.Height() * kPixelsPerPoint) + 2, false);
		int32 top = (int32)(area.top * kPixelsPerPoint);
		ForEachInk(area, [&](int32, int32 y) { inked[y - top] = true; });
		int32 lines = 0;
		for (size_t row = 0; row < inked.size(); row++)
			lines += inked[row] && (row == 0 || !inked[row - 1]);
		return lines;
	}

private:
	template <typename F> void ForEachInk(BRect area, F found) const
	{
		int32 right = (int32)(area.right * kPixelsPerPoint);
		int32 bottom = (int32)(area.bottom * kPixelsPerPoint);
		for (int32 y = (int32)(area.top * kPixelsPerPoint); y <= bottom; y++) {
			for (int32 x = (int32)(area.left * kPixelsPerPoint); x <= right; x++) {
				if (IsInk(x, y))
					found(x, y);
			}
		}
	}
};

class PageLayoutTest : public HostTest {
protected:
	// Spools the documents with the options; false when print-server
	// failed.
	bool Spool(const std::vector<std::string>& arguments, SpoolContents* spool)
	{
		std::string path = Work("job.spool");
		std::vector<std::string> args = {"spool"};
		args.insert(args.end(), arguments.begin(), arguments.end());
		args.insert(args.end(), {"-o", path});
		RunResult result = Run(args);
		EXPECT_EQ(result.status, 0) << result.err;
		return result.status == 0 && spool->Parse(ReadFile(path));
	}

	// The page each sheet shows, by its lines of text.
	std::vector<int32> SpooledPages(const SpoolContents& spool)
	{
		std::vector<int32> pages;
		for (int32 sheet = 0; sheet < spool.pageCount; sheet++)
			pages.push_back(Sheet(spool, sheet).LinesIn(kArea));
		return pages;
	}
};

// A PNG of width x height pixels of one colour.
void
WriteImage(const std::string& path, int32 width, int32 height)
{
	BBitmap bitmap(BRect(0, 0, width - 1, height - 1), B_RGBA32);
	uint32* bits = (uint32*)bitmap.Bits();
	for (int32 i = 0; i < bitmap.BitsLength() / 4; i++)
		bits[i] = 0xff2040c0;
	ASSERT_EQ(BPngCodec::Write(&bitmap, path.c_str()), B_OK);
}

} // namespace


TEST(PageListTest, ListsAreReadInOrderEachPageOnce)
{
	const int32 kAll = INT32_MAX;
	struct Case {
		const char* text;
		int32 first;
		int32 last;
		std::vector<int32> pages; // for a document of 10 pages
	};
	const Case cases[] = {
		{"4", 4, 4, {4}},
		{"2-4", 2, 4, {2, 3, 4}},
		{"1-3,5,8-", 1, kAll, {1, 2, 3, 5, 8, 9, 10}},
		{"9-,2", 2, kAll, {9, 10, 2}},
		{"5,1-2,2,5", 1, 5, {5, 1, 2}},
		{"3-6,4-8", 3, 8, {3, 4, 5, 6, 7, 8}},
		{" 7 , 1-2 ", 1, 7, {7, 1, 2}},
		{"10-10", 10, 10, {10}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.text);
		PageList list;
		std::string error;
		ASSERT_TRUE(PageList::Parse(c.text, &list, &error)) << error;
		EXPECT_EQ(list.First(), c.first);
		EXPECT_EQ(list.Last(), c.last);
		std::vector<int32> pages;
		EXPECT_TRUE(list.Resolve(10, &pages, &error)) << error;
		EXPECT_EQ(pages, c.pages);
	}

	const char* const malformed[] = {
		"",
		",",
		"1,",
		",1",
		"1,,2",
		"0",
		"0-3",
		"5-2",
		"-3",
		"1-2-3",
		"a",
		"1-b",
		"2 3",
		"1.5",
		"+2",
		"2147483648",
		"99999999999999999999",
	};
	for (const char* text : malformed) {
		SCOPED_TRACE(text);
		PageList list;
		std::string error;
		EXPECT_FALSE(PageList::Parse(text, &list, &error));
		EXPECT_NE(error.find("--pages"), std::string::npos) << error;
		EXPECT_TRUE(list.IsEmpty());
	}

	// A page past the end is named, whether a range starts or ends there.
	const struct {
		const char* text;
		const char* names;
	} beyond[] = {{"11", "page 11 "}, {"2,9-12", "page 12 "}, {"11-", "page 11 "}};
	for (const auto& c : beyond) {
		SCOPED_TRACE(c.text);
		PageList list;
		std::string error;
		ASSERT_TRUE(PageList::Parse(c.text, &list, &error));
		std::vector<int32> pages;
		EXPECT_FALSE(list.Resolve(10, &pages, &error));
		EXPECT_NE(error.find(c.names), std::string::npos) << error;
		EXPECT_NE(error.find("10 pages"), std::string::npos) << error;
	}
}


// The host spools the listed pages only, in the list's order, and keeps
// the list's span as the page range; a list the documents do not reach is
// a bad argument and spools nothing.
TEST_F(PageLayoutTest, PageListsChooseTheSpooledPages)
{
	std::string text = fWork.MakeFile("five.txt", CountedPages());
	std::string two = fWork.MakeFile("two.txt", CountedPages(2));
	const struct {
		std::vector<std::string> arguments;
		std::vector<int32> pages;
		int32 first;
		int32 last;
	} cases[] = {
		{{text}, {1, 2, 3, 4, 5}, 1, INT32_MAX},
		{{text, "--pages", "5,1-2,2"}, {5, 1, 2}, 1, 5},
		{{text, "--pages", "4-"}, {4, 5}, 4, INT32_MAX},
		// Pages count across the documents: the second one's are 6 and 7.
		{{text, two, "--pages", "7,5-6"}, {2, 5, 1}, 5, 7},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.arguments.back());
		SpoolContents spool;
		ASSERT_TRUE(Spool(c.arguments, &spool));
		int32 first = 0, last = 0;
		spool.settings.FindInt32(JobSettingsSpace::kFirstPage.name, &first);
		spool.settings.FindInt32(JobSettingsSpace::kLastPage.name, &last);
		EXPECT_EQ(first, c.first);
		EXPECT_EQ(last, c.last);
		EXPECT_EQ(SpooledPages(spool), c.pages);
	}

	for (const char* list : {"6", "2-9", "6-", "1,,2", "3-1"}) {
		SCOPED_TRACE(list);
		RunResult result = Run({"spool", text, "--pages", list, "-o", Work("refused.spool")});
		EXPECT_EQ(result.status, 2);
		EXPECT_EQ(CountLines(result.err), 1) << result.err;
		EXPECT_NE(result.err.find("--pages"), std::string::npos) << result.err;
		EXPECT_FALSE(Exists(Work("refused.spool")));
	}
}


// Pages go into the cells of a sheet scaled uniformly and centred in them,
// in rows or in columns; the spool counts sheets.
TEST_F(PageLayoutTest, SeveralPagesToASheet)
{
	std::string text = fWork.MakeFile("five.txt", CountedPages());
	// A4 portrait: two pages one above the other, four in two rows.
	float halfWidth = (kArea.Width() - SheetLayout::kCellGap) / 2;
	float halfHeight = (kArea.Height() - SheetLayout::kCellGap) / 2;
	BRect top(0, 0, kArea.right, halfHeight);
	BRect bottom(0, kArea.bottom - halfHeight, kArea.right, kArea.bottom);
	BRect topLeft(0, 0, halfWidth, halfHeight);
	BRect topRight(kArea.right - halfWidth, 0, kArea.right, halfHeight);
	BRect bottomLeft(0, bottom.top, halfWidth, kArea.bottom);
	BRect bottomRight(topRight.left, bottom.top, kArea.right, kArea.bottom);
	const struct {
		std::vector<std::string> options;
		std::vector<BRect> cells;
		// The page in each cell, sheet after sheet; 0 for an empty cell.
		std::vector<std::vector<int32>> sheets;
	} cases[] = {
		{{"--n-up", "2"}, {top, bottom}, {{1, 2}, {3, 4}, {5, 0}}},
		{{"--n-up", "4"}, {topLeft, topRight, bottomLeft, bottomRight},
			{{1, 2, 3, 4}, {5, 0, 0, 0}}},
		{{"--n-up", "4", "--n-up-order", "columns"}, {topLeft, topRight, bottomLeft, bottomRight},
			{{1, 3, 2, 4}, {5, 0, 0, 0}}},
		{{"--n-up", "4", "--pages", "5,2-3"}, {topLeft, topRight, bottomLeft, bottomRight},
			{{5, 2, 3, 0}}},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.options[1] + (c.options.size() > 2 ? " " + c.options[3] : ""));
		std::vector<std::string> arguments = {text};
		arguments.insert(arguments.end(), c.options.begin(), c.options.end());
		SpoolContents spool;
		ASSERT_TRUE(Spool(arguments, &spool));
		ASSERT_EQ(spool.pageCount, (int32)c.sheets.size());
		for (int32 s = 0; s < spool.pageCount; s++) {
			Sheet sheet(spool, s);
			for (size_t i = 0; i < c.cells.size(); i++) {
				SCOPED_TRACE("sheet " + std::to_string(s + 1) + ", cell " + std::to_string(i));
				BRect cell = c.cells[i];
				EXPECT_EQ(sheet.LinesIn(cell), c.sheets[s][i]);
				if (c.sheets[s][i] == 0)
					continue;
				// The page is as large as the cell allows, centred in it, its
				// text starting at its top-left corner.
				float scale =
					std::min(cell.Width() / kArea.Width(), cell.Height() / kArea.Height());
				float left = cell.left + (cell.Width() - kArea.Width() * scale) / 2;
				float top = cell.top + (cell.Height() - kArea.Height() * scale) / 2;
				BRect ink = sheet.InkIn(cell);
				EXPECT_NEAR(ink.left, left, 1);
				EXPECT_GE(ink.top, top);
				EXPECT_LT(ink.top, top + 4 * scale);
				EXPECT_LT(ink.right, left + kArea.Width() * scale);
			}
		}
	}
}


TEST_F(PageLayoutTest, BorderFramesEachPage)
{
	std::string text = fWork.MakeFile("three.txt", CountedPages(3));
	float scale = (kArea.Height() - SheetLayout::kCellGap) / 2 / kArea.Height();
	float left = (kArea.Width() - kArea.Width() * scale) / 2;
	// Page 3's left edge, half-way down the top half, where it has no text.
	BRect edge(left - 1, kArea.Height() * scale / 2 - 1, left + 1, kArea.Height() * scale / 2 + 1);
	BRect emptyHalf(0, kArea.bottom / 2 + 5, kArea.right, kArea.bottom);
	for (bool border : {true, false}) {
		SCOPED_TRACE(border ? "with border" : "without");
		std::vector<std::string> arguments = {text, "--n-up", "2"};
		if (border)
			arguments.push_back("--n-up-border");
		SpoolContents spool;
		ASSERT_TRUE(Spool(arguments, &spool));
		ASSERT_EQ(spool.pageCount, 2);
		Sheet sheet(spool, 1);
		EXPECT_EQ(sheet.InkIn(edge).IsValid(), border);
		EXPECT_FALSE(sheet.InkIn(emptyHalf).IsValid());
	}
}


// A page's content at its natural size, an image's pixels at 72 to the
// inch, shrunk to fit when larger; fitted to the printable area, or scaled
// by hand; centred either way.
TEST_F(PageLayoutTest, FitAndScalePlaceTheContentCentred)
{
	std::string small = Work("small.png");
	WriteImage(small, 100, 50);
	std::string large = Work("large.png");
	WriteImage(large, 1156, 200);
	std::string text = fWork.MakeFile("one.txt", CountedPages(1));
	auto centred = [](float width, float height) {
		float left = (kArea.Width() - width) / 2;
		float top = (kArea.Height() - height) / 2;
		return BRect(left, top, left + width, top + height);
	};
	const struct {
		std::vector<std::string> arguments;
		BRect ink;
	} cases[] = {
		{{small}, centred(100, 50)},
		{{small, "--fit"}, centred(578, 289)},
		{{small, "--scale", "50"}, centred(50, 25)},
		{{small, "--scale", "200"}, centred(200, 100)},
		{{large}, centred(578, 100)},
		{{large, "--scale", "100"},
			BRect(0, centred(1156, 200).top, 578, centred(1156, 200).bottom)},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.arguments.back());
		SpoolContents spool;
		ASSERT_TRUE(Spool(c.arguments, &spool));
		BRect ink = Sheet(spool, 0).InkIn(kArea);
		EXPECT_NEAR(ink.left, c.ink.left, 1);
		EXPECT_NEAR(ink.top, c.ink.top, 1);
		EXPECT_NEAR(ink.right, c.ink.right, 1);
		EXPECT_NEAR(ink.bottom, c.ink.bottom, 1);
	}

	// A text page is the printable area's size: at 50% it starts a quarter
	// of the way in.
	SpoolContents natural, halved;
	ASSERT_TRUE(Spool({text}, &natural));
	ASSERT_TRUE(Spool({text, "--scale", "50"}, &halved));
	BRect full = Sheet(natural, 0).InkIn(kArea);
	BRect half = Sheet(halved, 0).InkIn(kArea);
	EXPECT_NEAR(half.left, kArea.Width() / 4 + full.left / 2, 1);
	EXPECT_NEAR(half.top, kArea.Height() / 4 + full.top / 2, 1);
	EXPECT_NEAR(half.Width(), full.Width() / 2, 1);
}


TEST_F(PageLayoutTest, BadLayoutOptionsAreBadArguments)
{
	const std::vector<std::string> refused[] = {
		{"--n-up", "3"},
		{"--n-up", "0"},
		{"--n-up", "32"},
		{"--n-up"},
		{"--n-up-order", "diagonal"},
		{"--scale", "0"},
		{"--scale", "1001"},
		{"--scale", "50%"},
		{"--fit", "--scale", "50"},
		{"--scale", "50", "--fit"},
	};
	for (const std::vector<std::string>& options : refused) {
		SCOPED_TRACE(options[0] + " " + options.back());
		std::vector<std::string> args = {"spool", "--test-page"};
		args.insert(args.end(), options.begin(), options.end());
		args.insert(args.end(), {"-o", Work("refused.spool")});
		RunResult result = Run(args);
		EXPECT_EQ(result.status, 2);
		EXPECT_EQ(CountLines(result.err), 1) << result.err;
		EXPECT_FALSE(Exists(Work("refused.spool")));
	}
}
