#pragma once

#include <SupportDefs.h>

// Constants of the sample model add-on's print path.
struct SampleSpace {
	// printdoc rasterizes and shows a page in bands of this many device rows.
	static constexpr int32 kBandHeight = 600;
};
