#pragma once

// The page view of the print preview window: one rendered page bitmap at a
// zoom factor on a grey background, centred on each axis where it is
// smaller than the view, with the window's scroll bars kept to its scaled
// extent. The window owns the bitmap and the zoom; it changes them with the
// setters and then calls Update(). Runs on the window's thread with the
// window locked.

#include <View.h>

class BBitmap;

class PreviewView : public BView {
public:
	PreviewView(BRect frame, BBitmap* bitmap, float zoom);
	~PreviewView() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void FrameResized(float width, float height) override;

	// Scroll bars to the current bitmap and zoom, and a redraw.
	void Update();

	// Storing does not redraw. A null bitmap shows only the background.
	BBitmap* Bitmap() const { return fBitmap; }
	void SetBitmap(BBitmap* bitmap) { fBitmap = bitmap; }
	float ZoomScale() const { return fZoom; }
	void SetZoomScale(float zoom) { fZoom = zoom; }

	// The scaled extent of the bitmap, whole pixels; 0, 0 without a bitmap
	// or outside a window. Either pointer may be null.
	void GetMaxSize(float* width, float* height);
	void FixupScrollbars();

private:
	// Not owned.
	BBitmap* fBitmap = nullptr;
	float fZoom = 1;
};
