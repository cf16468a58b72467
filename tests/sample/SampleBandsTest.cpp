#include <vector>

#include <gtest/gtest.h>

#include <File.h>
#include <Picture.h>

#include <RasterSpool.h>
#include <SampleSpace.h>
#include <SpoolFile.h>

#include "FileBytes.h"
#include "SpoolWriter.h"
#include "TempFolder.h"

// The bands the sample shows for a portrait Letter page in the Standard
// style, printable rectangle (8, 8, 603, 752) points.
TEST(SampleBands, LetterPageInSixHundredRowBands)
{
	const struct {
		int64 dpi;
		float width;
		float height;
		size_t bands;
	} cases[] = {
		{360, 2975, 3720, 7}, // six full bands, the seventh from 3600
		{720, 5950, 7440, 13}, // twelve full bands, the thirteenth of 240 rows
	};
	TempFolder folder;
	BPicture blank;
	for (const auto& c : cases) {
		SCOPED_TRACE(c.dpi);
		JobSettingsValues values;
		values.printable = BRect(8, 8, 603, 752);
		values.xres = values.yres = c.dpi;
		std::string path = folder / "letter.spool";
		ASSERT_TRUE(WriteFile(
			path, SpoolBytes(MakeJobSettings(values), {{BRect(0, 0, 595, 744), &blank}}, 1)));
		BFile file(path.c_str(), B_READ_ONLY);
		SpoolFile spool;
		ASSERT_TRUE(spool.SetTo(&file));

		RasterSpool raster;
		ASSERT_TRUE(raster.Init(&spool, SampleSpace::kBandHeight));
		ASSERT_TRUE(raster.SetToPage(1));
		std::vector<BRect> bands;
		while (raster.ScanNext() && bands.size() < 100) {
			bands.push_back(raster.ScaningFrame());
			ASSERT_NE(raster.Bitmap(), nullptr);
		}
		ASSERT_EQ(bands.size(), c.bands);
		for (size_t i = 0; i < bands.size(); i++) {
			SCOPED_TRACE(i);
			float top = i * SampleSpace::kBandHeight;
			float bottom = i + 1 < bands.size() ? top + SampleSpace::kBandHeight : c.height;
			EXPECT_EQ(bands[i], BRect(0, top, c.width, bottom));
		}
	}
}
