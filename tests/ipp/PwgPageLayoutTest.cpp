#include <gtest/gtest.h>

#include <File.h>
#include <Picture.h>

#include "FileBytes.h"
#include "PwgPageLayout.h"
#include "SpoolFile.h"
#include "SpoolWriter.h"
#include "TempFolder.h"

namespace {

// A job of one blank page with these settings, parsed as the add-on gets it.
class LayoutTest : public ::testing::Test {
protected:
	SpoolFile* Job(const JobSettingsValues& values)
	{
		BPicture blank;
		std::string path = fFolder / "job.spool";
		EXPECT_TRUE(WriteFile(
			path, SpoolBytes(MakeJobSettings(values), {{BRect(0, 0, 10, 10), &blank}}, 1)));
		BFile file(path.c_str(), B_READ_ONLY);
		fSpool.Unset();
		EXPECT_TRUE(fSpool.SetTo(&file));
		return &fSpool;
	}

	TempFolder fFolder{"layout-test"};
	SpoolFile fSpool;
};

} // namespace

// Letter with margins of 10, 20, 12 and 22 points (left, top, right,
// bottom) in the job's orientation: the printable area's first pixel lands
// where the sheet turned into device orientation puts that corner.
TEST_F(LayoutTest, PrintableAreaTurnsWithThePage)
{
	const struct {
		const char* name;
		bool landscape, rotate;
		int32 left, top;
		cups_orient_t orientation;
	} cases[] = {
		{"portrait", false, false, 10, 20, CUPS_ORIENT_0},
		// The page's right and bottom margins come first.
		{"portrait turned", false, true, 12, 22, CUPS_ORIENT_180},
		// A quarter turn clockwise: the bottom margin is on the left, the
		// left margin on top.
		{"landscape", true, false, 22, 10, CUPS_ORIENT_90},
		// Counter-clockwise: the top margin on the left, the right margin on
		// top.
		{"landscape turned", true, true, 20, 12, CUPS_ORIENT_270},
	};
	for (int32 dpi : {72, 300}) {
		for (const auto& c : cases) {
			SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi));
			JobSettingsValues values;
			values.landscape = c.landscape;
			values.rotate180 = c.rotate;
			values.paper = c.landscape ? BRect(0, 0, 792, 612) : BRect(0, 0, 612, 792);
			values.printable = c.landscape ? BRect(10, 20, 780, 590) : BRect(10, 20, 600, 770);
			PwgPageLayout layout = PwgPageLayout::Make(*Job(values), dpi);
			EXPECT_EQ(layout.left, (int32)lround(c.left * dpi / 72.0));
			EXPECT_EQ(layout.top, (int32)lround(c.top * dpi / 72.0));
			EXPECT_EQ(layout.orientation, c.orientation);
			EXPECT_EQ(layout.mediaName, "na_letter_8.5x11in");
			EXPECT_EQ(layout.resolution, dpi);
		}
	}
}

TEST_F(LayoutTest, PaperTableSizesTakeTheNearestStandardName)
{
	const struct {
		float width, height; // points, portrait
		const char* name;
		int32 mediaWidth, mediaLength;
	} cases[] = {
		{612, 792, "na_letter_8.5x11in", 21590, 27940},
		{612, 1008, "na_legal_8.5x14in", 21590, 35560},
		// The paper table's A4 is 8.3 x 11.7 inches, A6 4.1 x 5.8.
		{597.6f, 842.4f, "iso_a4_210x297mm", 21000, 29700},
		{295.2f, 417.6f, "iso_a6_105x148mm", 10500, 14800},
		// Nothing standard is near: the paper's own size.
		{300, 500, "custom_105.83x176.39mm_105.83x176.39mm", 10583, 17639},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		JobSettingsValues values;
		values.paper = BRect(0, 0, c.width, c.height);
		values.printable = BRect(0, 0, c.width, c.height);
		PwgPageLayout layout = PwgPageLayout::Make(*Job(values), 300);
		EXPECT_EQ(layout.mediaName, c.name);
		EXPECT_EQ(layout.mediaWidth, c.mediaWidth);
		EXPECT_EQ(layout.mediaLength, c.mediaLength);
	}
}

TEST_F(LayoutTest, HeaderCarriesSizeResolutionTypeCopiesAndOrientation)
{
	JobSettingsValues values;
	values.landscape = true;
	values.paper = BRect(0, 0, 792, 612);
	values.printable = BRect(0, 0, 792, 612);
	PwgPageLayout layout = PwgPageLayout::Make(*Job(values), 300);
	const struct {
		const char* type;
		cups_cspace_t space;
		unsigned bitsPerPixel;
	} types[] = {
		{"srgb_8", CUPS_CSPACE_SRGB, 24},
		{"sgray_8", CUPS_CSPACE_SW, 8},
	};
	for (const auto& t : types) {
		SCOPED_TRACE(t.type);
		cups_page_header2_t header;
		ASSERT_TRUE(layout.MakeHeader(t.type, 2, 3, "photographic", &header));
		EXPECT_EQ(header.cupsWidth, 2550u);
		EXPECT_EQ(header.cupsHeight, 3300u);
		EXPECT_EQ(header.PageSize[0], 612u);
		EXPECT_EQ(header.PageSize[1], 792u);
		EXPECT_EQ(header.HWResolution[0], 300u);
		EXPECT_EQ(header.HWResolution[1], 300u);
		EXPECT_EQ(header.cupsColorSpace, t.space);
		EXPECT_EQ(header.cupsBitsPerColor, 8u);
		EXPECT_EQ(header.cupsBitsPerPixel, t.bitsPerPixel);
		EXPECT_EQ(header.cupsBytesPerLine, 2550u * t.bitsPerPixel / 8);
		EXPECT_EQ(header.NumCopies, 2u);
		EXPECT_EQ(header.Orientation, CUPS_ORIENT_90);
		EXPECT_EQ(header.cupsInteger[0], 3u); // TotalPageCount
		EXPECT_STREQ(header.MediaType, "photographic");
		EXPECT_STREQ(header.cupsPageSizeName, "na_letter_8.5x11in");
	}
}
