#pragma once

// FIXME: stands in for the window placement being written on its own
// branch; goes when that lands.

#include <Rect.h>

// A window frame of width by height centred on the main screen.
BRect CenterOfScreen(float width, float height);
