// A small model add-on for the loader and take_job tests. One source, built
// several times; a MODEL_* definition chooses which symbols it exports.

#include <stdio.h>
#include <stdlib.h>

#include <ModelAddon.h>

#ifdef MODEL_RECORDING
#include <PictureSpool.h>
#include <PrinterInfo.h>
#include <SpoolFile.h>
#endif

#define MODEL_DATA _EXPORT
#define MODEL_TEXT _EXPORT

extern "C" {

#if defined(MODEL_MISSPELLED)
// The published name ends in "n"; this spelling must not be accepted.
MODEL_DATA int32 MinimumPageWidth = 360;
#elif defined(MODEL_LIMIT_FUNCTION)
// A page limit must be data, not a function that returns it.
MODEL_TEXT int32
MinimunPageWidth()
{
	return 360;
}
#else
MODEL_DATA int32 MinimunPageWidth = 360;
#endif
#ifdef MODEL_SMALL_LIMIT
// One byte where four are read.
MODEL_DATA int8 MinimunPageHeight = 72;
#else
MODEL_DATA int32 MinimunPageHeight = 720;
#endif
MODEL_DATA int32 MaximunPageWidth = 3060;
MODEL_DATA int32 MaximunPageHeight = 8424;
MODEL_DATA uint8 number_of_inks = 4;
// Identifiers other than the end mark are arbitrary and never read.
#ifdef MODEL_OPEN_FEEDER
// No end mark: a reader would run past the list.
MODEL_DATA ModelListRow support_paper_feeder[] = {{17, "Rear tray"}, {3, "Manual slot"}};
#else
MODEL_DATA ModelListRow support_paper_feeder[] = {
	{17, "Rear tray"},
	{3, "Manual slot"},
	{-1, nullptr},
};
#endif
#if defined(MODEL_UNTERMINATED_AUTHOR)
// Four characters and no NUL within the object.
MODEL_DATA char Author[4] = {'T', 'e', 's', 't'};
#elif !defined(MODEL_NO_AUTHOR)
MODEL_DATA char Author[] = "Test Works";
#endif
#ifndef MODEL_NO_COLOR
MODEL_DATA uint8 SupportColorPrint = 1;
#endif

MODEL_DATA ModelListRow support_paper_media[] = {
	{0, "Plain"},
	{1, "Glossy"},
	{-1, nullptr},
};
MODEL_DATA ModelQualityRow support_quality_color[] = {
	{"Draft", 360, 120, 0, 0},
	{"Normal", 720, 720, 1, 0},
	{"Fine", 1440, 720, 2, 1},
};
MODEL_DATA ModelQualityIndexRow support_quality_index_color[] = {
	{0, 2, 1},
	{1, 2, 0},
};
MODEL_DATA ModelQualityRow support_quality_mono[] = {
	{"Mono", 360, 360, 0, 0},
};
MODEL_DATA ModelQualityIndexRow support_quality_index_mono[] = {
	{0, 1, 0},
	{0, 1, 0},
};

#ifndef MODEL_NO_TEXT
MODEL_TEXT int32
nozzlecheck(PrinterInfo*)
{
	return 11;
}
MODEL_TEXT int32
headclean(PrinterInfo*)
{
	return 12;
}
MODEL_TEXT int32
changecartridge(PrinterInfo*)
{
	return 13;
}
MODEL_TEXT bool
inkinfo(PrinterInfo*, InkLevelGroup*)
{
	return false;
}
MODEL_TEXT int32
inklevel(PrinterInfo*, InkLevelGroup*)
{
	return 2;
}

#ifdef MODEL_RECORDING
// Writes what it was handed to the file named by ZENTROVA_TEST_RECORD.
MODEL_TEXT int32
printdoc(PrinterInfo* printer, SpoolFile* spool)
{
	const char* path = getenv("ZENTROVA_TEST_RECORD");
	FILE* file = path != nullptr ? fopen(path, "w") : nullptr;
	if (file == nullptr)
		return -1;
	const char* model = printer->PrinterModel();
	fprintf(file,
		"model=%s\nname=%s\nunit=%u\npages=%d\npictures=%d\n"
		"xres=%lld\nyres=%lld\n",
		model != nullptr ? model : "(null)", printer->PrinterName(), (unsigned)printer->Unit(),
		(int)spool->CountPages(), (int)spool->CountPictures(), (long long)spool->XResolution(),
		(long long)spool->YResolution());
	for (int32 i = 0; i < spool->CountPictures(); i++) {
		BRect frame = spool->GetPicture(i)->Frame();
		fprintf(file, "frame=%g %g %g %g\n", frame.left, frame.top, frame.right, frame.bottom);
	}
	fclose(file);
	return 77;
}
#elif defined(MODEL_FAILING)
// A job it could not print, e.g. a band it had no memory for.
MODEL_TEXT int32
printdoc(PrinterInfo*, SpoolFile*)
{
	return B_NO_MEMORY;
}
#else
MODEL_TEXT int32
printdoc(PrinterInfo*, SpoolFile*)
{
	return 42;
}
#endif
#endif

} // extern "C"
