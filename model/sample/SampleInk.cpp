// The sample's ink functions: four inks in fixed colours, always full. The
// group is the driver's; it is filled in through the shared class.

#include <InkLevelGroup.h>
#include <ModelAddon.h>

namespace {

// Alpha is opaque; the ink level view does not use it.
const rgb_color kInkColors[] = {
	{255, 0, 0, 255},
	{255, 255, 0, 255},
	{0, 0, 255, 255},
	{0, 0, 0, 255},
};

} // namespace

extern "C" _EXPORT bool
inkinfo(PrinterInfo*, InkLevelGroup* group)
{
	// A group with fewer items ignores the colours it has no item for.
	for (int32 i = 0; i < (int32)(sizeof(kInkColors) / sizeof(kInkColors[0])); i++)
		group->ItemColor(i, kInkColors[i]);
	return true;
}

extern "C" _EXPORT int32
inklevel(PrinterInfo*, InkLevelGroup* group)
{
	for (int32 i = 0; i < group->CountInks(); i++)
		group->ItemLevel(i, 1.0f);
	return 0;
}
