// A test page job that asks for a preview, printed by print-server on the
// headless display: unattended, the job setup dialog's Preview and then
// the preview's Print button are pressed, each window saved, and the job goes on to the sample's windows; cancelled, nothing
// follows it. The sheet at 25% lies white and centred on the grey.

#include <math.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <PngCodec.h>
#include <WindowSnapshot.h>

#include <PreviewWindowSpace.h>
#include <SampleSpace.h>

#include "BitmapPixels.h"
#include "HostFixture.h"

namespace {

const uint32 kGrey = 0xff808080;
const uint32 kWhite = 0xffffffff;

class PreviewHostTest : public HostTest {
protected:
	void SetUp() override
	{
		Install();
		AddSamplePrinter();
	}

	// Prints the Letter test page with a preview, the job setup dialog
	// answered with "Preview" and the preview by script (unattended when it
	// is empty); the windows are saved to shots.
	RunResult PrintWithPreview(
		const std::string& script, const std::string& shots, bool landscape = false)
	{
		std::vector<std::string> args = {"--snapshots", shots};
		if (!script.empty()) {
			WriteFile(Work("preview.script"), "wait Desk\nclick Preview\n" + script);
			args.insert(args.end(), {"--script", Work("preview.script")});
		}
		args.insert(args.end(), {"print", "Desk", "--test-page", "--preview", "--paper", "Letter"});
		if (landscape)
			args.push_back("--landscape");
		return Run(args);
	}
};

std::string
Shot(int32 number, const char* title)
{
	return BSnapshotFolder::FileName(number, title).String();
}

// The smallest rectangle holding every pixel for which take(pixel) holds,
// within limits.
template <class Take>
BRect
BoxOf(const BBitmap& bitmap, BRect limits, Take take)
{
	BRect box;
	for (int32 y = (int32)limits.top; y <= (int32)limits.bottom; y++) {
		for (int32 x = (int32)limits.left; x <= (int32)limits.right; x++) {
			if (!take(OpaquePixelAt(&bitmap, x, y)))
				continue;
			BRect pixel(x, y, x, y);
			box = box.IsValid() ? box | pixel : pixel;
		}
	}
	return box;
}

} // namespace


TEST_F(PreviewHostTest, UnattendedThePreviewIsSavedAndPrinted)
{
	std::string shots = Work("shots");
	RunResult result = PrintWithPreview("", shots);
	ASSERT_EQ(result.status, 0) << result.out << result.err;
	EXPECT_NE(result.out.find("the driver finished the job"), std::string::npos);
	EXPECT_NE(result.err.find("print: page 1 of 1, band 7 of 7"), std::string::npos) << result.err;
	std::vector<std::string> saved = ListFolder(shots);
	ASSERT_GE(saved.size(), 3u);
	EXPECT_EQ(saved[0], Shot(1, "Desk"));
	EXPECT_EQ(saved[1], Shot(2, PreviewWindowSpace::kWindowTitle));
	EXPECT_EQ(saved[2], Shot(3, SampleSpace::kPrintingDocument));
}


TEST_F(PreviewHostTest, ACancelledPreviewPrintsNothing)
{
	std::string shots = Work("shots");
	RunResult result = PrintWithPreview("wait \"Print Preview\"\nclick Cancel\n", shots);
	EXPECT_EQ(result.err.find("print: page"), std::string::npos) << result.err;
	EXPECT_EQ(ListFolder(shots),
		(std::vector<std::string>{Shot(1, "Desk"), Shot(2, PreviewWindowSpace::kWindowTitle)}));
}


// The page view is the grey of the window; at 25% the Letter sheet of
// 612 x 792 points is 154 x 199 pixels in its middle, its corners paper,
// landscape jobs turned to the sheet's portrait shape.
TEST_F(PreviewHostTest, AtAQuarterTheSheetLiesCentredOnGrey)
{
	for (bool landscape : {false, true}) {
		SCOPED_TRACE(landscape ? "landscape" : "portrait");
		std::string shots = Work(landscape ? "landscape" : "portrait");
		RunResult result = PrintWithPreview("wait \"Print Preview\"\nchoose <Zoom> 25%\n"
											"snapshot quarter.png\nclick Cancel\n",
			shots, landscape);
		ASSERT_EQ(result.status, 0) << result.out << result.err;
		std::string error;
		std::unique_ptr<BBitmap> shot(
			BPngCodec::Read((shots + "/quarter.png").c_str(), BPngCodec::kMaxPixels, &error));
		ASSERT_NE(shot, nullptr) << error;

		// Below the window's top bar of controls.
		BRect below = shot->Bounds();
		below.top = 86;
		BRect view = BoxOf(*shot, below, [](uint32 p) { return p == kGrey; });
		BRect sheet = BoxOf(*shot, view, [](uint32 p) { return p != kGrey; });
		ASSERT_TRUE(sheet.IsValid());
		EXPECT_EQ(sheet.Width() + 1, 154);
		EXPECT_EQ(sheet.Height() + 1, 199);
		EXPECT_LE(fabs((sheet.left - view.left) - (view.right - sheet.right)), 1);
		EXPECT_LE(fabs((sheet.top - view.top) - (view.bottom - sheet.bottom)), 1);
		for (BPoint corner :
			{sheet.LeftTop(), sheet.RightTop(), sheet.LeftBottom(), sheet.RightBottom()}) {
			EXPECT_EQ(OpaquePixelAt(shot.get(), (int32)corner.x, (int32)corner.y), kWhite);
		}
	}
}
