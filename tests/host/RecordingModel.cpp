// A model add-on for tests: it declares the capabilities every model must
// have and records each printdoc call by appending a line to the file named
// by HOST_TEST_PRINTDOC_LOG. The driver's objects it receives are opaque.
// Built with HOST_TEST_UNDEFINED it needs a function nothing defines.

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
