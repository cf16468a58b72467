#include "PartialPreviewWindow.h"

#include <ScrollView.h>

#include "PartialPreviewSpace.h"
#include "PartialPreviewView.h"


PartialPreviewWindow::PartialPreviewWindow(BRect frame, BBitmap* bitmap) :
	BWindow(frame, PartialPreviewSpace::kWindowTitle, B_DOCUMENT_WINDOW, 0, B_CURRENT_WORKSPACE)
{
	fSemaphore = create_sem(0, PartialPreviewSpace::kWindowTitle);

	BRect viewFrame = Bounds();
	viewFrame.right -= PartialPreviewSpace::kScrollBarRoom;
	viewFrame.bottom -= PartialPreviewSpace::kScrollBarRoom;
	PartialPreviewView* view = new PartialPreviewView(viewFrame, bitmap);
	AddChild(new BScrollView(PartialPreviewSpace::kScrollViewName, view, B_FOLLOW_ALL_SIDES,
		B_WILL_DRAW, true, true, B_FANCY_BORDER));
}


PartialPreviewWindow::~PartialPreviewWindow()
{
	if (fSemaphore >= 0)
		delete_sem(fSemaphore);
}


void
PartialPreviewWindow::Go()
{
	// The window may close and delete itself as soon as it is shown: only
	// copies are used from then on.
	sem_id semaphore = fSemaphore;
	Lock();
	Show();
	thread_id thread = Thread();
	Unlock();
	// Released by QuitRequested, or deleted by the destructor before the
	// wait began; either ends it.
	if (semaphore >= 0)
		acquire_sem(semaphore);
	// The window still closes on its own thread, in this image's code (the
	// views' and the window's destructors), and the driver unloads the image
	// once printdoc returns: wait until that thread has ended. Without a
	// semaphore this is the only wait.
	status_t result;
	wait_for_thread(thread, &result);
}


bool
PartialPreviewWindow::QuitRequested()
{
	if (fSemaphore >= 0)
		release_sem(fSemaphore);
	return true;
}
