// Small model add-ons for the setup dialogs: one that cannot print colour,
// lists no feeder and no media, and has monochrome qualities of its own;
// and, for the dialogs to refuse, ones whose quality tables miss a table
// or do not serve every medium. A SETUP_MODEL_* definition chooses.

#include <ModelAddon.h>

#define MODEL_DATA extern "C" _EXPORT

MODEL_DATA const int32 MinimunPageWidth = 720;
MODEL_DATA const int32 MinimunPageHeight = 720;
MODEL_DATA const int32 MaximunPageWidth = 3060;
MODEL_DATA const int32 MaximunPageHeight = 8424;
MODEL_DATA const uint8 number_of_inks = 1;
MODEL_DATA const char Author[] = "Setup tests";

#ifdef SETUP_MODEL_MONO
MODEL_DATA const uint8 SupportColorPrint = 0;
MODEL_DATA const ModelListRow support_paper_feeder[] = {{-1, nullptr}};
#else
MODEL_DATA const uint8 SupportColorPrint = 1;
MODEL_DATA const ModelListRow support_paper_feeder[] = {{0, "Tray"}, {-1, nullptr}};
MODEL_DATA const ModelListRow support_paper_media[] = {
	{0, "Plain"},
	{1, "Glossy"},
	{-1, nullptr},
};
#endif

#ifndef SETUP_MODEL_NO_QUALITY_COLOR
MODEL_DATA const ModelQualityRow support_quality_color[] = {
	{"Draft", 360, 180, 0, 0},
	{"Fine", 720, 720, 0, 0},
};
#endif
MODEL_DATA const ModelQualityRow support_quality_mono[] = {
	{"Draft", 300, 150, 0, 0},
	{"Fine", 600, 600, 0, 0},
};

#if defined(SETUP_MODEL_MONO)
// The one medium, "Plain paper", offers both rows.
MODEL_DATA const ModelQualityIndexRow support_quality_index_color[] = {{0, 2, 1}};
MODEL_DATA const ModelQualityIndexRow support_quality_index_mono[] = {{0, 2, 1}};
#elif defined(SETUP_MODEL_SHORT_INDEX)
// No row for "Glossy".
MODEL_DATA const ModelQualityIndexRow support_quality_index_color[] = {{0, 2, 1}};
MODEL_DATA const ModelQualityIndexRow support_quality_index_mono[] = {{0, 2, 1}};
#else
MODEL_DATA const ModelQualityIndexRow support_quality_index_color[] = {{0, 2, 1}, {1, 1, 0}};
#if defined(SETUP_MODEL_PAST_TABLE)
// "Glossy" offers a row beyond the table.
MODEL_DATA const ModelQualityIndexRow support_quality_index_mono[] = {{0, 2, 1}, {1, 2, 0}};
#elif defined(SETUP_MODEL_BAD_DEFAULT)
// A default that is not among the rows offered.
MODEL_DATA const ModelQualityIndexRow support_quality_index_mono[] = {{0, 2, 1}, {1, 1, 1}};
#elif !defined(SETUP_MODEL_NO_INDEX_MONO)
MODEL_DATA const ModelQualityIndexRow support_quality_index_mono[] = {{0, 2, 1}, {1, 1, 0}};
#endif
#endif
