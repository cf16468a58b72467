// What the model add-on "PDF Printer" declares: a printer that writes each
// job as a PDF file, with one feeder, one medium and one quality, 72 x 72
// dpi in colour and in monochrome (the document is vectors; its resolution
// only fills the dialogs' choice). It has no ink or utility functions.

#include <ModelAddon.h>

#define PDF_DATA extern "C" _EXPORT

// Page limits in dots of 1/360 inch: 1 x 1 inch up to 17 x 23.4 inches.
PDF_DATA const int32 MinimunPageWidth = 360;
PDF_DATA const int32 MinimunPageHeight = 360;
PDF_DATA const int32 MaximunPageWidth = 6120;
PDF_DATA const int32 MaximunPageHeight = 8424;

PDF_DATA const uint8 SupportColorPrint = 1;
PDF_DATA const uint8 number_of_inks = 0;
PDF_DATA const char Author[] = "The Zentrova team";

PDF_DATA const ModelListRow support_paper_feeder[] = {
	{0, "File"},
	{-1, nullptr},
};

PDF_DATA const ModelListRow support_paper_media[] = {
	{0, "Plain paper"},
	{-1, nullptr},
};

PDF_DATA const ModelQualityRow support_quality_color[] = {{"Vector", 72, 72, 0, 0}};
PDF_DATA const ModelQualityRow support_quality_mono[] = {{"Vector", 72, 72, 0, 0}};

// The one medium offers the one quality.
PDF_DATA const ModelQualityIndexRow support_quality_index_color[] = {{0, 1, 0}};
PDF_DATA const ModelQualityIndexRow support_quality_index_mono[] = {{0, 1, 0}};
