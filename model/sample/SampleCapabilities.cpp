// What the sample model add-on "Tanager T7" declares: a four-ink colour
// inkjet with one feeder, eight media and qualities from 360x120 to
// 1440x720 dpi. The driver reads these tables in place while the image is
// loaded; the names are the ones it looks up (ModelAddonSpace).

#include <ModelAddon.h>

#define SAMPLE_DATA extern "C" _EXPORT

// Page limits in dots of 1/360 inch.
SAMPLE_DATA const int32 MinimunPageWidth = 1260; // 3.5 inches
SAMPLE_DATA const int32 MinimunPageHeight = 1260; // 3.5 inches
SAMPLE_DATA const int32 MaximunPageWidth = 3420; // 9.5 inches
SAMPLE_DATA const int32 MaximunPageHeight = 15840; // 44 inches

SAMPLE_DATA const uint8 SupportColorPrint = 1;
SAMPLE_DATA const uint8 number_of_inks = 4;
SAMPLE_DATA const char Author[] = "The Zentrova team";

SAMPLE_DATA const ModelListRow support_paper_feeder[] = {
	{0, "Cue Sheet Feeder"},
	{-1, nullptr},
};

// A medium's position here is its row in the quality index tables.
SAMPLE_DATA const ModelListRow support_paper_media[] = {
	{0, "Plain paper"},
	{1, "360 Inkjet paper"},
	{2, "Photo quality inkjet paper"},
	{3, "Matte Heavyweight paper"},
	{4, "Photo paper"},
	{5, "Photo Quality Glossy film paper"},
	{6, "Inkjet Transparencies paper"},
	{7, "Iron-on cool Transfer paper"},
	{-1, nullptr},
};

// The quality rows, 17 in each colour mode. Plain and transfer paper offer
// rows 0-2 and 14-16, which differ between colour and monochrome; the other
// media's rows 3-13 are the same in both modes.
#define SAMPLE_PLAIN_COLOR                                                                         \
	{"Economy", 360, 120, 1, 1}, {"Normal", 360, 360, 1, 1},                                       \
	{                                                                                              \
		"Photo", 720, 720, 1, 1                                                                    \
	}

#define SAMPLE_PLAIN_MONO                                                                          \
	{"Economy", 360, 120, 1, 1}, {"Normal", 480, 240, 1, 1},                                       \
	{                                                                                              \
		"Photo", 360, 720, 1, 1                                                                    \
	}

#define SAMPLE_SPECIAL_MEDIA                                                                       \
	{"Normal", 360, 360, 0, 1}, {"Fine", 360, 720, 1, 1}, {"Photo", 720, 720, 0, 1},               \
		{"Fine", 360, 720, 1, 1}, {"Photo", 720, 720, 0, 1}, {"Fine", 360, 720, 1, 1},             \
		{"Photo", 720, 720, 0, 1}, {"High Quality", 1440, 720, 0, 1}, {"Photo", 720, 720, 0, 1},   \
		{"High Quality", 1440, 720, 0, 1},                                                         \
	{                                                                                              \
		"Normal", 360, 360, 0, 1                                                                   \
	}

SAMPLE_DATA const ModelQualityRow support_quality_color[] = {
	SAMPLE_PLAIN_COLOR,
	SAMPLE_SPECIAL_MEDIA,
	SAMPLE_PLAIN_COLOR,
};

SAMPLE_DATA const ModelQualityRow support_quality_mono[] = {
	SAMPLE_PLAIN_MONO,
	SAMPLE_SPECIAL_MEDIA,
	SAMPLE_PLAIN_MONO,
};

static_assert(sizeof(support_quality_color) == 17 * sizeof(ModelQualityRow));
static_assert(sizeof(support_quality_mono) == 17 * sizeof(ModelQualityRow));

// One row per medium: first quality row, number of rows, default offset.
// Both colour modes offer the same rows.
#define SAMPLE_QUALITY_INDEX                                                                       \
	{0, 3, 1}, {3, 1, 0}, {4, 2, 1}, {6, 2, 1}, {8, 3, 1}, {11, 2, 1}, {13, 1, 0},                 \
	{                                                                                              \
		14, 3, 1                                                                                   \
	}

SAMPLE_DATA const ModelQualityIndexRow support_quality_index_color[] = {SAMPLE_QUALITY_INDEX};
SAMPLE_DATA const ModelQualityIndexRow support_quality_index_mono[] = {SAMPLE_QUALITY_INDEX};

// One index row for each medium before the end mark.
static_assert(sizeof(support_quality_index_color)
	== (sizeof(support_paper_media) / sizeof(ModelListRow) - 1) * sizeof(ModelQualityIndexRow));
