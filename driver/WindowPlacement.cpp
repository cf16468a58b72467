/*
 * Works out centred window frames; the arithmetic is kept apart from the screen query, which
 * passes null when it fails.
 */
#include "WindowPlacement.h"

#include <Screen.h>


BRect
CenterOfScreen(int width, int height)
{
	display_mode mode;
	return CenterOfMode(GetScreenInfo(&mode) ? &mode : nullptr, width, height);
}


bool
GetScreenInfo(display_mode* mode)
{
	BScreen screen(B_MAIN_SCREEN_ID);
	return screen.GetMode(mode) == B_OK;
}


BRect
CenterOfMode(const display_mode* mode, int width, int height)
{
	if (mode == nullptr)
		return BRect(0, 0, width, height);
	// Signed, so that a window wider than the screen halves toward zero.
	int32 left = ((int32)mode->virtual_width - width) / 2;
	int32 top = ((int32)mode->virtual_height - height) / 2;
	// A 400 x 300 window on a 1024 x 768 screen gets (312, 234, 712, 534).
	return BRect(left, top, left + width, top + height);
}
