#pragma once

// Where the driver's windows open. The dialogs pass CenterOfScreen's frame
// straight to their window constructors, so each opens centred on the main
// screen; the preview window sizes itself to the screen's display mode.

#include <Rect.h>

struct display_mode;

// The frame of a width x height window centred on the main screen: right -
// left is width, bottom - top is height. When the screen's mode cannot be
// read the window goes to the top left corner, (0, 0, width, height).
BRect CenterOfScreen(int width, int height);

// Fills mode with the main screen's current display mode; false when it
// could not be read, leaving mode as the screen left it.
bool GetScreenInfo(display_mode* mode);

// CenterOfScreen's arithmetic on a mode (null for one that could not be
// read): the origin is half the difference of the sizes, halved toward
// zero, so a window larger than the screen gets a small negative origin.
BRect CenterOfMode(const display_mode* mode, int width, int height);
