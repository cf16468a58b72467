// Small model add-ons for the job setup dialog's "Utilities" tab, for what
// the sample cannot show: ink levels that cannot be read (the printer out
// of reach or busy), levels other than full, no utilities at all, and ink
// colours without ink levels. Each counts the calls of its functions in
// job_test_calls, which a test reads from the same loaded image. A
// JOB_MODEL_* definition chooses.

#include <InkLevelGroup.h>
#include <ModelAddon.h>

#define MODEL_DATA extern "C" _EXPORT

MODEL_DATA const int32 MinimunPageWidth = 720;
MODEL_DATA const int32 MinimunPageHeight = 720;
MODEL_DATA const int32 MaximunPageWidth = 3060;
MODEL_DATA const int32 MaximunPageHeight = 8424;
MODEL_DATA const uint8 number_of_inks = 4;
MODEL_DATA const char Author[] = "Job setup tests";
MODEL_DATA const uint8 SupportColorPrint = 1;
MODEL_DATA const ModelListRow support_paper_feeder[] = {{0, "Tray"}, {-1, nullptr}};
MODEL_DATA const ModelQualityRow support_quality_color[] = {{"Fine", 600, 600, 0, 0}};
MODEL_DATA const ModelQualityRow support_quality_mono[] = {{"Fine", 600, 600, 0, 0}};
MODEL_DATA const ModelQualityIndexRow support_quality_index_color[] = {{0, 1, 0}};
MODEL_DATA const ModelQualityIndexRow support_quality_index_mono[] = {{0, 1, 0}};

// What each function was called for, in the order of the names.
struct JobTestCalls {
	int32 inkinfo;
	int32 inklevel;
	int32 utilities;
};
extern "C" _EXPORT JobTestCalls job_test_calls;
JobTestCalls job_test_calls = {};

namespace {

const rgb_color kColors[] = {
	{0, 160, 0, 255},
	{200, 0, 200, 255},
	{0, 0, 160, 255},
	{160, 80, 0, 255},
};

} // namespace

extern "C" {

#ifndef JOB_MODEL_NO_UTILITIES
_EXPORT int32
nozzlecheck(PrinterInfo*)
{
	return ++job_test_calls.utilities;
}
_EXPORT int32
headclean(PrinterInfo*)
{
	return ++job_test_calls.utilities;
}
_EXPORT int32
changecartridge(PrinterInfo*)
{
	return ++job_test_calls.utilities;
}

_EXPORT bool
inkinfo(PrinterInfo*, InkLevelGroup* group)
{
	job_test_calls.inkinfo++;
	for (int32 i = 0; i < group->CountInks(); i++)
		group->ItemColor(i, kColors[i % 4]);
	return false;
}
#endif

#ifndef JOB_MODEL_NO_INKLEVEL
// Full, empty, a quarter and a trace.
_EXPORT int32
inklevel(PrinterInfo*, InkLevelGroup* group)
{
	job_test_calls.inklevel++;
	const float levels[] = {1.0f, 0.0f, 0.25f, 1e-6f};
	for (int32 i = 0; i < group->CountInks(); i++)
		group->ItemLevel(i, levels[i % 4]);
#if defined(JOB_MODEL_UNREACHABLE)
	return 1;
#elif defined(JOB_MODEL_BUSY)
	return 2;
#else
	return 0;
#endif
}
#endif

} // extern "C"
