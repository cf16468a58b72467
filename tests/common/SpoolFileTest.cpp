/*
 * Writes spool files to a temporary folder, whole or damaged, and checks what SpoolFile makes of
 * them. A file is a 28 byte header, the flattened job settings and then one record for each
 * picture: 60 bytes the tests skip, a frame of four floats and the flattened picture. The fixture
 * draws three pictures and gives them frames. Tests turn these into bytes with SpoolBytes, cut or
 * change them, and pass them to Parse.
 */
#include <string.h>

#include <memory>

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <DataIO.h>
#include <File.h>
#include <Message.h>
#include <Picture.h>
#include <View.h>

#include <JobSettingsSpace.h>
#include <PictureSpool.h>
#include <SpoolFile.h>

#include "FileBytes.h"
#include "SameRect.h"
#include "SpoolWriter.h"
#include "TempFolder.h"

namespace {

// Three pages stacked in the printable height of the settings (744 points).
class SpoolFileTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// Each page draws something of its own, so that a picture given for
		// the wrong record shows.
		BView recorder(BRect(0, 0, 100, 100), "page", 0, B_WILL_DRAW);
		for (int i = 0; i < 3; i++) {
			fPictures.emplace_back(new BPicture);
			recorder.BeginPicture(fPictures.back().get());
			recorder.SetHighColor(40 * i, 200, 10);
			// Page i records i + 1 rectangles, so the pictures differ in length as well as in
			// colour.
			for (int j = 0; j <= i; j++)
				recorder.FillRect(BRect(j, 2 * j, 10 + i, 20));
			recorder.EndPicture();
			// The page holds a plain pointer. The picture belongs to fPictures and stays where it
			// is when that vector grows. Page 1 gets a frame from 744 + 20 = 764 down to 1144.
			fPages.push_back(
				{BRect(10 + i, 744 * i + 20, 300, 744 * i + 400), fPictures.back().get()});
		}
	}

	std::string Write(const std::string& bytes)
	{
		std::string path = fFolder / "job.spool";
		EXPECT_TRUE(WriteFile(path, bytes));
		return path;
	}

	// The file stays open: the spool file reads its pictures from it when
	// they are asked for.
	bool Parse(const std::string& bytes, SpoolFile& spool)
	{
		// Each call writes to the same path and opens fFile anew, so a spool from an earlier call
		// must not be asked for pictures afterwards.
		fFile.SetTo(Write(bytes).c_str(), B_READ_ONLY);
		return spool.SetTo(&fFile);
	}

	// Members are destroyed from last to first, so the file is closed before the folder object
	// goes.
	TempFolder fFolder;
	BFile fFile;
	std::vector<std::unique_ptr<BPicture>> fPictures;
	std::vector<SpoolPage> fPages;
};

// The picture is kept as bytes, so that two pictures can be compared as strings.
struct WholeRecord {
	BRect frame;
	std::string picture; // flattened
};

// Every page record read and decoded in one pass, in file order, up to the
// first that does not read: the pages a parse that kept every picture had.
std::vector<WholeRecord>
WholeParse(const std::string& bytes)
{
	std::vector<WholeRecord> records;
	BMemoryIO stream(bytes.data(), bytes.size());
	BMessage settings;
	// Passes over the header. Unflatten then leaves the stream at the first record.
	if (stream.Seek(28, SEEK_SET) != 28 || settings.Unflatten(&stream) != B_OK)
		return records;
	float edges[4];
	// A seek may go past the end without failing, so it is the short read of the edges that ends
	// the loop there.
	while (stream.Seek(60, SEEK_CUR) >= 0
		&& stream.Read(edges, sizeof(edges)) == (ssize_t)sizeof(edges)) {
		BPicture picture;
		// A record whose picture is cut short is dropped together with its frame.
		if (picture.Unflatten(&stream) != B_OK)
			break;
		records.push_back(
			{BRect(edges[0], edges[1], edges[2], edges[3]), FlattenPicture(&picture)});
	}
	return records;
}

} // namespace

TEST_F(SpoolFileTest, ReadsSettingsAndEveryPage)
{
	SpoolFile spool;
	ASSERT_TRUE(Parse(SpoolBytes(DistinctJobSettings(), fPages, 3), spool));
	EXPECT_TRUE(spool.InitOK());

	EXPECT_TRUE(SameRect(BRect(0, 0, 612, 792), spool.PaperRect()));
	EXPECT_TRUE(SameRect(BRect(8, 8, 603, 752), spool.PrintableRect()));
	EXPECT_EQ(3, spool.CountCopies());
	EXPECT_EQ(100, spool.Scaling());
	EXPECT_EQ(720, spool.XResolution());
	EXPECT_EQ(360, spool.YResolution());
	EXPECT_EQ(2, spool.Media());
	EXPECT_EQ(1, spool.Feeder());
	EXPECT_TRUE(spool.CollateOrder());
	EXPECT_TRUE(spool.ReverseOrder());
	EXPECT_FALSE(spool.Rotate180());
	EXPECT_TRUE(spool.ColorPrint());
	EXPECT_FALSE(spool.Preview());
	EXPECT_TRUE(spool.Landscape());
	EXPECT_FALSE(spool.Portrait());
	EXPECT_FALSE(spool.NormalStyle());
	EXPECT_TRUE(spool.CenteredStyle());

	EXPECT_EQ(3, spool.CountPages());
	// Page numbers count from 1: of 3 pages, page 1 becomes 3 - 1 + 1 = 3.
	EXPECT_EQ(3, spool.ReversePageNumber(1));
	EXPECT_EQ(1, spool.ReversePageNumber(3));
	uint8 header[28];
	spool.PrintFileHeader(header);
	int32 version;
	// A byte array need not be aligned for an int32, so the value is copied out.
	memcpy(&version, header, sizeof(version));
	EXPECT_EQ(1, version);

	ASSERT_EQ(3, spool.CountPictures());
	for (int32 i = 0; i < 3; i++) {
		SCOPED_TRACE(i);
		PictureSpool* page = spool.GetPicture(i);
		ASSERT_NE(nullptr, page);
		EXPECT_TRUE(SameRect(fPages[i].frame, page->Frame()));
		ASSERT_NE(nullptr, page->Picture());
		// The flattened bytes stand for the whole drawing, so a picture from another record would
		// differ.
		EXPECT_EQ(FlattenPicture(fPages[i].picture), FlattenPicture(page->Picture()));
	}
	EXPECT_EQ(nullptr, spool.GetPicture(-1));
	EXPECT_EQ(nullptr, spool.GetPicture(3));
}

// The table's required keys are exactly those the parser fails without,
// and its types those the parser reads; the table's own check agrees.
TEST_F(SpoolFileTest, ParserRequiresTheTablesKeysWithTheirTypes)
{
	for (const JobSettingsKey* key : JobSettingsSpace::kKeys) {
		SCOPED_TRACE(key->name);
		const bool required = key->parser == JobSettingsKey::kRequired;
		BMessage settings = DistinctJobSettings();
		// Only a required key is taken out. Other keys keep their value, and the parse has to
		// succeed in both rounds.
		if (required) {
			ASSERT_EQ(B_OK, settings.RemoveName(key->name));
		}
		for (const char* state : {"missing", "of another type"}) {
			SCOPED_TRACE(state);
			SpoolFile spool;
			EXPECT_EQ(!required, Parse(SpoolBytes(settings, fPages, 3), spool));
			EXPECT_EQ(!required, spool.InitOK());
			EXPECT_EQ(required ? 0 : 3, spool.CountPictures());
			EXPECT_EQ(!required, JobSettingsSpace::HasRequiredKeys(settings));
			// Prepares the second round: a required key, missing until now, comes back as a
			// string.
			settings.AddString(key->name, "wrong type");
		}
	}
}

TEST_F(SpoolFileTest, RequiredKeyOfAnotherTypeFails)
{
	const char* xres = JobSettingsSpace::kXRes.name;
	BMessage settings = DistinctJobSettings();
	// A name holds values of one type, so the old value must go before an int32 can take its
	// place. The number is a valid resolution, which leaves the type as the reason to fail.
	settings.RemoveName(xres);
	settings.AddInt32(xres, 720);
	SpoolFile spool;
	EXPECT_FALSE(Parse(SpoolBytes(settings, fPages, 3), spool));
}

TEST_F(SpoolFileTest, OptionalKeysAndOrientationValues)
{
	// The dialogs' own keys (quality, paper size, internal scaling) are not
	// needed, and any orientation but 0 is landscape to the parser.
	using namespace JobSettingsSpace;
	BMessage settings = DistinctJobSettings();
	settings.RemoveName(kOrientation.name);
	settings.AddInt32(kOrientation.name, 2);
	SpoolFile spool;
	ASSERT_TRUE(Parse(SpoolBytes(settings, fPages, 3), spool));
	EXPECT_TRUE(spool.Landscape());
	int32 quality;
	// The key is absent from these settings, so the parse above did without it.
	EXPECT_NE(B_OK, settings.FindInt32(kQuality.name, &quality));
}

TEST_F(SpoolFileTest, DamagedFilesFailOrKeepCompletePages)
{
	std::string whole = SpoolBytes(DistinctJobSettings(), fPages, 3);
	// The same settings without records, so its size is the offset at which the first record
	// starts.
	std::string noPages = SpoolBytes(DistinctJobSettings(), {}, 3);
	std::string pictureBytes = FlattenPicture(fPages[2].picture);
	size_t lastPicture = whole.size() - pictureBytes.size();
	// Whether a file parses depends on the settings being complete. A cut behind them only costs
	// the record it falls in and those after it. From the start of a record, offset 30 is in the
	// 60 skipped bytes and offset 70 in the frame, which takes bytes 60 to 75.
	struct Case {
		const char* name;
		size_t length;
		bool parsed;
		int32 pictures;
	} cases[] = {
		{"empty", 0, false, 0},
		{"short header", 27, false, 0},
		{"header only", 28, false, 0},
		{"settings cut", noPages.size() - 1, false, 0},
		{"no page records", noPages.size(), true, 0},
		{"inside first prefix", noPages.size() + 30, true, 0},
		{"inside first frame", noPages.size() + 70, true, 0},
		{"inside last picture", lastPicture + pictureBytes.size() / 2, true, 2},
		{"last picture one byte short", whole.size() - 1, true, 2},
		{"trailing garbage", whole.size(), true, 3},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		std::string bytes = whole.substr(0, c.length);
		// 90 bytes are more than the 76 in front of a picture, so the garbage passes for a fourth
		// record until its picture has to be read from the last 14 bytes.
		if (strcmp(c.name, "trailing garbage") == 0)
			bytes.append(90, '\x7f');
		SpoolFile spool;
		EXPECT_EQ(c.parsed, Parse(bytes, spool));
		EXPECT_EQ(c.parsed, spool.InitOK());
		EXPECT_EQ(c.pictures, spool.CountPictures());
	}
}

// Every spooled page has a record, so a header that counts fewer than one
// page, more pages than records or fewer than the records reach is damaged:
// the pages the records place are printed, never more than the records.
TEST_F(SpoolFileTest, DamagedPageCountsGiveWayToTheRecords)
{
	// Page 2 covers 744 to 1488, so a top of 1244 is on it.
	SpoolPage secondOnPage2 = {BRect(20, 744 + 500, 200, 744 + 600), fPictures[0].get()};
	// A top of 744 * 49 + 20 = 36476 is on page 50, far beyond what two records can fill.
	SpoolPage onPage50 = {BRect(10, 744 * 49 + 20, 300, 744 * 49 + 400), fPictures[1].get()};
	// header is the count written to the file and pages the one expected back. A header of 2 rises
	// to 3 when the records reach page 3, and a header of 7 drops to 3. With records on pages 1
	// and 50 the count stays at 2, the number of records.
	struct Case {
		const char* name;
		std::vector<SpoolPage> records;
		int32 header;
		int32 pages;
	} cases[] = {
		{"counts the records' pages", fPages, 3, 3},
		{"two records on a page", {fPages[0], fPages[1], secondOnPage2}, 2, 2},
		{"above the records", fPages, 7, 3},
		{"2^31 - 1", fPages, INT32_MAX, 3},
		{"zero", fPages, 0, 3},
		{"negative", fPages, -1, 3},
		{"-2^31", fPages, INT32_MIN, 3},
		{"below the pages reached", fPages, 2, 3},
		{"no records", {}, 5, 0},
		{"a record far past the rest", {fPages[0], onPage50}, 2, 2},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		SpoolFile spool;
		ASSERT_TRUE(Parse(SpoolBytes(DistinctJobSettings(), c.records, c.header), spool));
		EXPECT_EQ(c.pages, spool.CountPages());
		// The reverse of page 1 is the last page, so this shows that reversing uses the corrected
		// count too.
		EXPECT_EQ(c.pages, spool.ReversePageNumber(1));
		EXPECT_EQ((int32)c.records.size(), spool.CountPictures());
	}
}

TEST_F(SpoolFileTest, PicturesDecodedOnDemandMatchAWholeParse)
{
	// A page larger than the parser reads at once, between two small ones.
	BBitmap photo(BRect(0, 0, 399, 199), B_RGBA32);
	memset(photo.Bits(), 0x5c, (size_t)photo.BitsLength());
	BPicture large;
	BView recorder(BRect(0, 0, 100, 100), "page", 0, B_WILL_DRAW);
	recorder.BeginPicture(&large);
	recorder.DrawBitmap(&photo, BRect(0, 0, 80, 40));
	recorder.EndPicture();
	// 400 * 200 pixels of 4 bytes are 320000 bytes, above the 262144 asked for here. With a
	// smaller picture the cases below would no longer test a page larger than a read.
	ASSERT_GT(FlattenPicture(&large).size(), 256u * 1024);
	std::vector<SpoolPage> withLarge = {fPages[0], {fPages[1].frame, &large}, fPages[2]};

	std::string whole = SpoolBytes(DistinctJobSettings(), fPages, 3);
	// Ends the file halfway through the third picture, which leaves two complete records.
	size_t third = whole.size() - FlattenPicture(fPages[2].picture).size() / 2;
	std::string largeWhole = SpoolBytes(DistinctJobSettings(), withLarge, 3);
	struct Case {
		const char* name;
		// A reference, so the strings above must outlive the cases.
		const std::string& file;
		size_t length;
		size_t pages;
		std::vector<int32> order; // records asked for, in turn
	} cases[] = {
		{"whole file", whole, whole.size(), 3, {0, 1, 2}},
		{"cut inside the third page", whole, third, 2, {0, 1}},
		{"back to earlier pages", whole, whole.size(), 3, {2, 0, 2, 1, 0, 0}},
		{"a page larger than a read", largeWhole, largeWhole.size(), 3, {1, 2, 0, 1}},
		{"cut inside the large page", largeWhole, largeWhole.size() / 2, 1, {0}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		std::string bytes = c.file.substr(0, c.length);
		// The expected pages come from the same cut bytes, read straight through without
		// SpoolFile.
		std::vector<WholeRecord> expected = WholeParse(bytes);
		SpoolFile spool;
		ASSERT_TRUE(Parse(bytes, spool));
		ASSERT_EQ(c.pages, expected.size());
		ASSERT_EQ((int32)c.pages, spool.CountPictures());
		// Some orders go backwards or repeat a page, so a picture must not depend on the one asked
		// for before it.
		for (int32 index : c.order) {
			SCOPED_TRACE(index);
			PictureSpool* page = spool.GetPicture(index);
			EXPECT_TRUE(SameRect(expected[index].frame, page->Frame()));
			ASSERT_NE(nullptr, page->Picture());
			EXPECT_EQ(expected[index].picture, FlattenPicture(page->Picture()));
		}
	}
}

TEST_F(SpoolFileTest, FileNotReadyFails)
{
	SpoolFile spool;
	// A file never opened, one that failed to open and no file at all must each fail in SetTo
	// itself.
	BFile unopened;
	EXPECT_FALSE(spool.SetTo(&unopened));
	BFile missing((fFolder / "missing").c_str(), B_READ_ONLY);
	EXPECT_FALSE(spool.SetTo(&missing));
	EXPECT_FALSE(spool.SetTo(nullptr));
}

TEST_F(SpoolFileTest, ParsingAgainReplacesThePages)
{
	SpoolFile spool;
	std::string whole = SpoolBytes(DistinctJobSettings(), fPages, 3);
	ASSERT_TRUE(Parse(whole, spool));
	ASSERT_TRUE(Parse(whole, spool));
	// The second parse replaces the pages and does not add to them, which would give 6.
	EXPECT_EQ(3, spool.CountPictures());

	// A failed parse leaves nothing that looks parsed.
	EXPECT_FALSE(Parse(whole.substr(0, 20), spool));
	// 20 bytes end inside the header. The pages of the good parse before must be gone as well.
	EXPECT_FALSE(spool.InitOK());
	EXPECT_EQ(0, spool.CountPictures());
}

TEST_F(SpoolFileTest, UnsetFreesPagesOnlyWhenParsed)
{
	SpoolFile spool;
	// Nothing has been parsed yet, so there are no pages to free and the spool must still be
	// usable.
	spool.Unset();
	ASSERT_TRUE(Parse(SpoolBytes(DistinctJobSettings(), fPages, 3), spool));
	spool.Unset();
	EXPECT_FALSE(spool.InitOK());
	EXPECT_EQ(0, spool.CountPictures());
}

TEST(SpoolFileHeaderTest, ReversePageNumberWrapsInsteadOfOverflowing)
{
	SpoolFileHeader header;
	EXPECT_EQ(1, header.ReversePageNumber(0));
	// A fresh header counts 0 pages, so the result is 0 - page + 1. For INT32_MIN the difference
	// is 2^31, which wraps back to INT32_MIN before 1 is added. Plain signed arithmetic would be
	// undefined here.
	EXPECT_EQ(INT32_MIN + 1, header.ReversePageNumber(INT32_MIN));
}
