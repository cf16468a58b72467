// What the model add-on "IPP Printer" declares: a generic colour printer
// that takes PWG Raster over IPP, with one feeder, plain and photo paper,
// and 300 and 600 dpi in colour and monochrome. It has no ink or utility
// functions, so the dialogs disable those. The driver reads these tables in
// place while the image is loaded; the names are the ones it looks up
// (ModelAddonSpace).

#include <ModelAddon.h>

#include "IppSpace.h"

#define IPP_DATA extern "C" _EXPORT

// Page limits in dots of 1/360 inch: A6 (4.1 x 5.8 inches in the paper
// table) up to Legal (8.5 x 14 inches).
IPP_DATA const int32 MinimunPageWidth = 1476;
IPP_DATA const int32 MinimunPageHeight = 2088;
IPP_DATA const int32 MaximunPageWidth = 3060;
IPP_DATA const int32 MaximunPageHeight = 5040;

IPP_DATA const uint8 SupportColorPrint = 1;
// The inks of a network printer are its own business; without inkinfo the
// driver shows no ink levels.
IPP_DATA const uint8 number_of_inks = 0;
IPP_DATA const char Author[] = "The Zentrova team";

IPP_DATA const ModelListRow support_paper_feeder[] = {
	{0, "Automatic"},
	{-1, nullptr},
};

// A medium's position here is its row in the quality index tables and in
// IppSpace::kMediaTypes.
IPP_DATA const ModelListRow support_paper_media[] = {
	{0, "Plain paper"},
	{1, "Photo paper"},
	{-1, nullptr},
};

// The resolutions PWG Raster printers commonly take; both colour modes
// offer the same two.
#define IPP_QUALITIES                                                                              \
	{"Normal", 300, 300, 0, 0},                                                                    \
	{                                                                                              \
		"High", 600, 600, 0, 0                                                                     \
	}

IPP_DATA const ModelQualityRow support_quality_color[] = {IPP_QUALITIES};
IPP_DATA const ModelQualityRow support_quality_mono[] = {IPP_QUALITIES};

// One row per medium: both qualities, plain paper at 300 dpi and photo
// paper at 600 dpi by default.
#define IPP_QUALITY_INDEX                                                                          \
	{0, 2, 0},                                                                                     \
	{                                                                                              \
		0, 2, 1                                                                                    \
	}

IPP_DATA const ModelQualityIndexRow support_quality_index_color[] = {IPP_QUALITY_INDEX};
IPP_DATA const ModelQualityIndexRow support_quality_index_mono[] = {IPP_QUALITY_INDEX};

static constexpr size_t kMediaCount = sizeof(support_paper_media) / sizeof(ModelListRow) - 1;
static_assert(sizeof(support_quality_index_color) == kMediaCount * sizeof(ModelQualityIndexRow));
static_assert(sizeof(IppSpace::kMediaTypes) / sizeof(IppSpace::kMediaTypes[0]) == kMediaCount);
