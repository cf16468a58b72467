#pragma once

// The window in which the sample's print path shows one band: the band
// bitmap in a view scrollable both ways. Go() shows it and blocks the
// calling thread until the user closes the window, which then deletes
// itself (with its views and semaphore) on its own thread. The bitmap is
// the caller's and must stay valid until Go() has returned.

#include <OS.h>
#include <Window.h>

class BBitmap;

class PartialPreviewWindow : public BWindow {
public:
	PartialPreviewWindow(BRect frame, BBitmap* bitmap);
	~PartialPreviewWindow() override;

	// Returns once the window is closed and its thread has ended; the
	// window is gone then and must not be touched.
	void Go();
	// Releases the caller of Go(); the window always agrees to close.
	bool QuitRequested() override;

private:
	// Negative when it could not be created.
	sem_id fSemaphore = -1;
};
