#pragma once

// Constants of the band rasterizer.

#include <Rect.h>

namespace RasterSpoolSpace {

// The "no rectangle" value the rasterizer resets its frames to.
inline constexpr BRect EMPTYRECT(0, 0, 0, 0);

}
