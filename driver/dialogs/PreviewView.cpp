#include "PreviewView.h"

#include <math.h>

#include <Bitmap.h>
#include <ScrollBar.h>
#include <Window.h>

#include <ScrollBarFit.h>

namespace {

const rgb_color kBackground = {128, 128, 128, 255};

// Where the scaled page starts along one axis: centred when it is smaller
// than the view, else at the start of the scrolled area.
float
Start(float viewEnd, float pageEnd)
{
	return viewEnd < pageEnd ? 0 : (viewEnd - pageEnd) / 2;
}

} // namespace


PreviewView::PreviewView(BRect frame, BBitmap* bitmap, float zoom) :
	BView(frame, "Preview View", B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS),
	fBitmap(bitmap),
	fZoom(zoom)
{
}


PreviewView::~PreviewView() = default;


void
PreviewView::AttachedToWindow()
{
	FixupScrollbars();
	// Draw paints every pixel it is asked for; the window need not.
	SetViewColor(B_TRANSPARENT_32_BIT);
}


void
PreviewView::Draw(BRect updateRect)
{
	SetHighColor(kBackground);
	FillRect(updateRect, B_SOLID_HIGH);
	if (fBitmap == nullptr)
		return;
	BRect view = Bounds();
	BRect page = fBitmap->Bounds();
	BRect scaled(page.left, page.top, page.right * fZoom, page.bottom * fZoom);
	scaled.OffsetTo(Start(view.right, scaled.right), Start(view.bottom, scaled.bottom));
	DrawBitmap(fBitmap, scaled);
}


void
PreviewView::FrameResized(float, float)
{
	Update();
}


void
PreviewView::Update()
{
	FixupScrollbars();
	Invalidate();
}


void
PreviewView::GetMaxSize(float* width, float* height)
{
	float maxWidth = 0;
	float maxHeight = 0;
	BWindow* window = Window();
	if (window != nullptr && fBitmap != nullptr && window->Lock()) {
		BRect page = fBitmap->Bounds();
		maxWidth = floorf(page.right * fZoom);
		maxHeight = floorf(page.bottom * fZoom);
		window->Unlock();
	}
	if (width != nullptr)
		*width = maxWidth;
	if (height != nullptr)
		*height = maxHeight;
}


void
PreviewView::FixupScrollbars()
{
	BRect bounds = Bounds();
	float width = 1;
	float height = 1;
	if (fBitmap != nullptr)
		GetMaxSize(&width, &height);
	FitScrollBar(ScrollBar(B_HORIZONTAL), bounds.Width(), width);
	FitScrollBar(ScrollBar(B_VERTICAL), bounds.Height(), height);
}
