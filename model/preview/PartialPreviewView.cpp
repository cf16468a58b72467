/*
 * Draws the bitmap unscaled and refits the scroll bars when the view is attached, when it is
 * resized and on Update(). The bitmap's bounds are read afresh each time, so a bitmap set later
 * counts from the next Update().
 */
#include "PartialPreviewView.h"

#include <Bitmap.h>
#include <Window.h>

#include <ScrollBarFit.h>

#include "PartialPreviewSpace.h"


PartialPreviewView::PartialPreviewView(BRect frame, BBitmap* bitmap) :
	BView(frame, PartialPreviewSpace::kViewName, B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS),
	fBitmap(bitmap)
{
}


PartialPreviewView::~PartialPreviewView()
{
}


void
PartialPreviewView::AttachedToWindow()
{
	Update();
}


void
PartialPreviewView::Draw(BRect /*updateRect*/)
{
	if (fBitmap != nullptr)
		DrawBitmap(fBitmap, BPoint(0, 0));
}


void
PartialPreviewView::FrameResized(float /*width*/, float /*height*/)
{
	Update();
}


void
PartialPreviewView::Update()
{
	FixupScrollbars();
	Invalidate();
}


void
PartialPreviewView::GetMaxSize(float* width, float* height)
{
	float maxWidth = 0;
	float maxHeight = 0;
	BWindow* window = Window();
	if (window != nullptr && window->Lock()) {
		if (fBitmap != nullptr) {
			// The right edge, not the pixel count: bounds from 0 to 199 give 199, the same measure
			// as the view's bounds.Width().
			maxWidth = fBitmap->Bounds().right;
			maxHeight = fBitmap->Bounds().bottom;
		}
		window->Unlock();
	}
	if (width != nullptr)
		*width = maxWidth;
	if (height != nullptr)
		*height = maxHeight;
}


void
PartialPreviewView::FixupScrollbars()
{
	BRect bounds = Bounds();
	// Without a bitmap both extents stay 1.
	float width = 1;
	float height = 1;
	if (fBitmap != nullptr)
		GetMaxSize(&width, &height);
	FitScrollBar(ScrollBar(B_HORIZONTAL), bounds.Width(), width);
	FitScrollBar(ScrollBar(B_VERTICAL), bounds.Height(), height);
}
