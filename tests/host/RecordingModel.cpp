// A model add-on for tests: it declares the capabilities every model must
// have, one medium with two qualities for the setup dialogs (360 x 360 dpi
// by default, 720 x 360),
// and records each printdoc call by appending a line to the file named
// by HOST_TEST_PRINTDOC_LOG. The driver's objects it receives are opaque.
// Built with HOST_TEST_UNDEFINED it needs a function nothing defines; with
// HOST_TEST_TABLELESS it has no quality tables, so no setup dialog.

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

struct ListRow {
	int32_t id;
	const char* name;
};

EXPORT const int32_t MinimunPageWidth = 720;
EXPORT const int32_t MinimunPageHeight = 720;
EXPORT const int32_t MaximunPageWidth = 3060;
EXPORT const int32_t MaximunPageHeight = 8424;
EXPORT const uint8_t number_of_inks = 4;
EXPORT const ListRow support_paper_feeder[] = {{0, "Tray"}, {-1, nullptr}};
EXPORT const char Author[] = "Host tests";
EXPORT const uint8_t SupportColorPrint = 1;

#ifndef HOST_TEST_TABLELESS
struct QualityRow {
	const char* name;
	int16_t xres;
	int16_t yres;
	uint8_t flags[2];
};

struct QualityIndexRow {
	int32_t first;
	int16_t count;
	int16_t defaultOffset;
};

EXPORT const ListRow support_paper_media[] = {{0, "Plain paper"}, {-1, nullptr}};
EXPORT const QualityRow support_quality_color[] = {
	{"Normal", 360, 360, {0, 0}},
	{"Fine", 720, 360, {0, 0}},
};
EXPORT const QualityRow support_quality_mono[] = {
	{"Normal", 360, 360, {0, 0}},
	{"Fine", 720, 360, {0, 0}},
};
EXPORT const QualityIndexRow support_quality_index_color[] = {{0, 2, 0}};
EXPORT const QualityIndexRow support_quality_index_mono[] = {{0, 2, 0}};
#endif

#ifdef HOST_TEST_UNDEFINED
// Defined nowhere: the image is well formed but cannot be loaded.
extern "C" int32_t host_test_nowhere(void);
#endif

EXPORT int32_t
printdoc(void* printer, void* spool)
{
#ifdef HOST_TEST_UNDEFINED
	if (host_test_nowhere() != 0)
		return -1;
#endif
	const char* path = getenv("HOST_TEST_PRINTDOC_LOG");
	if (path == nullptr)
		return 0;
	FILE* log = fopen(path, "a");
	if (log == nullptr)
		return 0;
	fprintf(log, "printdoc %s %s\n", printer != nullptr ? "printer" : "null",
		spool != nullptr ? "spool" : "null");
	fclose(log);
	return 0;
}
