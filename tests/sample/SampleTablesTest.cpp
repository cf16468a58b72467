/*
 * Reads the fixed tables and limits of the sample add-on through fAddon and compares them with
 * values written out here. The feeder and media lists are turned into plain name lists by
 * ListNames and then checked again for their end rows. The quality rows are compared position by
 * position, because the index table refers to them by row number. A change to the order of one
 * table therefore has to be matched in the other and in this file.
 */
#include <string.h>

#include <string>
#include <vector>

#include "SampleAddon.h"

namespace {

// The names of a list up to its end mark, which must come within limit rows.
std::vector<std::string>
ListNames(const ModelListRow* list, int limit = 32)
{
	std::vector<std::string> names;
	// The id is tested before the name is read, so the null name in the media list's end row never
	// reaches a std::string.
	for (int i = 0; i < limit && list[i].id >= 0; i++)
		names.push_back(list[i].name);
	return names;
}

} // namespace

TEST_F(SampleAddonTest, LimitsAndFlags)
{
	EXPECT_EQ(fAddon.MinPageWidth(), 1260);
	EXPECT_EQ(fAddon.MinPageHeight(), 1260);
	EXPECT_EQ(fAddon.MaxPageWidth(), 3420);
	EXPECT_EQ(fAddon.MaxPageHeight(), 15840);
	EXPECT_EQ(fAddon.NumberOfInks(), 4);
	EXPECT_TRUE(fAddon.SupportColorPrint());
	EXPECT_GT(strlen(fAddon.Author()), 0u);
	EXPECT_TRUE(fAddon.SupportInkLevel());
}

TEST_F(SampleAddonTest, FeederAndMediaByPosition)
{
	ASSERT_NE(fAddon.PaperFeeder(), nullptr);
	EXPECT_EQ(ListNames(fAddon.PaperFeeder()), std::vector<std::string>{"Cue Sheet Feeder"});
	EXPECT_EQ(fAddon.PaperFeeder()[1].id, -1);

	ASSERT_NE(fAddon.SupportPaperMedia(), nullptr);
	const std::vector<std::string> media = {"Plain paper", "360 Inkjet paper",
		"Photo quality inkjet paper", "Matte Heavyweight paper", "Photo paper",
		"Photo Quality Glossy film paper", "Inkjet Transparencies paper",
		"Iron-on cool Transfer paper"};
	EXPECT_EQ(ListNames(fAddon.SupportPaperMedia()), media);
	for (int i = 0; i < 8; i++)
		EXPECT_EQ(fAddon.SupportPaperMedia()[i].id, i);
	EXPECT_EQ(fAddon.SupportPaperMedia()[8].id, -1);
	EXPECT_EQ(fAddon.SupportPaperMedia()[8].name, nullptr);
}

TEST_F(SampleAddonTest, QualityRowsOfBothTables)
{
	// The rows of all media one after the other, 17 in total. Colour and mono resolutions differ
	// only in rows 1, 2, 15 and 16, for example row 1 with 360 x 360 in colour and 480 x 240 in
	// mono; names and flags are shared.
	const struct {
		const char* name;
		int16 colorX, colorY;
		int16 monoX, monoY;
		uint8 flag1, flag2;
	} rows[] = {
		{"Economy", 360, 120, 360, 120, 1, 1},
		{"Normal", 360, 360, 480, 240, 1, 1},
		{"Photo", 720, 720, 360, 720, 1, 1},
		{"Normal", 360, 360, 360, 360, 0, 1},
		{"Fine", 360, 720, 360, 720, 1, 1},
		{"Photo", 720, 720, 720, 720, 0, 1},
		{"Fine", 360, 720, 360, 720, 1, 1},
		{"Photo", 720, 720, 720, 720, 0, 1},
		{"Fine", 360, 720, 360, 720, 1, 1},
		{"Photo", 720, 720, 720, 720, 0, 1},
		{"High Quality", 1440, 720, 1440, 720, 0, 1},
		{"Photo", 720, 720, 720, 720, 0, 1},
		{"High Quality", 1440, 720, 1440, 720, 0, 1},
		{"Normal", 360, 360, 360, 360, 0, 1},
		{"Economy", 360, 120, 360, 120, 1, 1},
		{"Normal", 360, 360, 480, 240, 1, 1},
		{"Photo", 720, 720, 360, 720, 1, 1},
	};
	const ModelQualityRow* color = fAddon.SupportQualityColor();
	const ModelQualityRow* mono = fAddon.SupportQualityMono();
	ASSERT_NE(color, nullptr);
	ASSERT_NE(mono, nullptr);
	for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); i++) {
		SCOPED_TRACE(i);
		EXPECT_EQ(color[i].xres, rows[i].colorX);
		EXPECT_EQ(color[i].yres, rows[i].colorY);
		EXPECT_EQ(mono[i].xres, rows[i].monoX);
		EXPECT_EQ(mono[i].yres, rows[i].monoY);
		for (const ModelQualityRow* row : {color + i, mono + i}) {
			EXPECT_STREQ(row->name, rows[i].name);
			EXPECT_EQ(row->reserved1, rows[i].flag1);
			EXPECT_EQ(row->reserved2, rows[i].flag2);
		}
	}
}

TEST_F(SampleAddonTest, QualityIndexRowsPerMedium)
{
	// One row per medium, in the order of the media list. The ranges cover the quality rows
	// without gap or overlap: medium 4 starts at row 8 and has 3 rows, so medium 5 starts at 11,
	// and the last range, 14 + 3, ends at 17. Each defaultOffset is smaller than its count.
	const ModelQualityIndexRow rows[] = {
		{0, 3, 1},
		{3, 1, 0},
		{4, 2, 1},
		{6, 2, 1},
		{8, 3, 1},
		{11, 2, 1},
		{13, 1, 0},
		{14, 3, 1},
	};
	const ModelQualityIndexRow* color = fAddon.SupportQualityIndexColor();
	const ModelQualityIndexRow* mono = fAddon.SupportQualityIndexMono();
	ASSERT_NE(color, nullptr);
	ASSERT_NE(mono, nullptr);
	// Two tables with the same rows, as the dialogs look them up separately.
	EXPECT_NE(color, mono);
	for (int i = 0; i < 8; i++) {
		SCOPED_TRACE(i);
		for (const ModelQualityIndexRow* row : {color + i, mono + i}) {
			EXPECT_EQ(row->first, rows[i].first);
			EXPECT_EQ(row->count, rows[i].count);
			EXPECT_EQ(row->defaultOffset, rows[i].defaultOffset);
		}
	}
}
