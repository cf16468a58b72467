// The one place that chooses the display back-end.

#include "DisplayBackend.h"

#include <string.h>

#include <String.h>

#include "HeadlessDisplay.h"

DisplayBackend*
CreateDisplayBackend(const char* name, int32 screenWidth, int32 screenHeight,
	BString* error)
{
	if (name == nullptr || strcmp(name, "headless") == 0)
		return new HeadlessDisplay(screenWidth, screenHeight);
	// FIXME: the x11 back-end (server/x11/) is chosen here, and by default
	// when DISPLAY is set, once it exists.
	if (strcmp(name, "x11") == 0)
		error->SetTo("the x11 display is not available in this build");
	else
		error->SetToFormat("no display back-end named \"%s\"", name);
	return nullptr;
}
