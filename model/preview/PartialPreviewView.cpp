#include "PartialPreviewView.h"

#include <Bitmap.h>
#include <ScrollBar.h>
#include <Window.h>

#include "PartialPreviewSpace.h"

namespace {

// One bar: the visible part of the extent, the range beyond the visible
// length, steps of an eighth and a half of it. An empty extent (a bitmap
// one pixel wide or high) shows as wholly visible.
void
SetBar(BScrollBar* bar, float visible, float extent)
{
	if (bar == nullptr)
		return;
	float range = extent - visible;
	bar->SetProportion(extent > 0 ? visible / extent : 1);
	bar->SetRange(0, range > 0 ? range : 0);
	bar->SetSteps(visible / 8, visible / 2);
}

}	// namespace


PartialPreviewView::PartialPreviewView(BRect frame, BBitmap* bitmap)
	:
	BView(frame, PartialPreviewSpace::kViewName, B_FOLLOW_ALL_SIDES,
		B_WILL_DRAW | B_FRAME_EVENTS),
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
	float width = 1;
	float height = 1;
	if (fBitmap != nullptr)
		GetMaxSize(&width, &height);
	SetBar(ScrollBar(B_HORIZONTAL), bounds.right - bounds.left, width);
	SetBar(ScrollBar(B_VERTICAL), bounds.bottom - bounds.top, height);
}
