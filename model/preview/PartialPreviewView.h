#pragma once

// Shows one band bitmap at its top-left corner inside a scroll view and
// keeps both scroll bars in step with the bitmap's size. The bitmap is the
// caller's and must outlive the view's window; the view never deletes it.

#include <View.h>

class BBitmap;

class PartialPreviewView : public BView {
public:
	PartialPreviewView(BRect frame, BBitmap* bitmap);
	~PartialPreviewView() override;

	void AttachedToWindow() override;
	void Draw(BRect updateRect) override;
	void FrameResized(float width, float height) override;

	// Sets the scroll bars anew and redraws.
	void Update();

	BBitmap* Bitmap() const { return fBitmap; }
	// Stores the bitmap only; Update() shows it.
	void SetBitmap(BBitmap* bitmap) { fBitmap = bitmap; }

	// The scrollable extent: the right and bottom of the bitmap's bounds,
	// 0 without a bitmap or a window. Either pointer may be null.
	void GetMaxSize(float* width, float* height);
	void FixupScrollbars();

private:
	BBitmap* fBitmap = nullptr;
};
