// The one place that chooses the display back-end.

#include "DisplayBackend.h"

#include <string.h>

#include <String.h>

#include "HeadlessDisplay.h"
#include "X11Display.h"

DisplayBackend*
CreateDisplayBackend(const char* name, int32 screenWidth, int32 screenHeight, BString* error)
{
	// A null name asks for the default: X11 is tried first, and if it cannot be opened its error
	// text is dropped and a headless screen of the given size is made, so this branch does not
	// return null.
	if (name == nullptr) {
		BString unreachable;
		DisplayBackend* x11 = X11Display::Open(&unreachable);
		if (x11 != nullptr)
			return x11;
		return new HeadlessDisplay(screenWidth, screenHeight);
	}
	if (strcmp(name, "headless") == 0)
		return new HeadlessDisplay(screenWidth, screenHeight);
	if (strcmp(name, "x11") == 0)
		return X11Display::Open(error);
	error->SetToFormat("no display back-end named \"%s\"", name);
	return nullptr;
}
