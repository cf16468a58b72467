#include "WindowPlacement.h"

#include <Screen.h>

BRect
CenterOfScreen(float width, float height)
{
	display_mode mode;
	BScreen screen;
	if (screen.GetMode(&mode) != B_OK)
		return BRect(0, 0, width, height);
	int32 left = ((int32)mode.virtual_width - (int32)width) / 2;
	int32 top = ((int32)mode.virtual_height - (int32)height) / 2;
	return BRect(left, top, left + width, top + height);
}
