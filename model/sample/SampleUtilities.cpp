// The sample's printer utilities: it drives no device, so each only says
// what it would do.

#include <ModelAddon.h>

#include "SampleAlert.h"
#include "SampleSpace.h"

extern "C" _EXPORT int32
changecartridge(PrinterInfo*)
{
	SampleAlert::Show(SampleSpace::kChangeCartridge);
	return 0;
}

extern "C" _EXPORT int32
headclean(PrinterInfo*)
{
	SampleAlert::Show(SampleSpace::kHeadClean);
	return 0;
}

extern "C" _EXPORT int32
nozzlecheck(PrinterInfo*)
{
	SampleAlert::Show(SampleSpace::kNozzleCheck);
	return 0;
}
