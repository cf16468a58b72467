#pragma once

// The display back-end without a screen: windows are real windows with
// threads, views and updates, drawn into their backing bitmaps, and
// nothing is shown. The virtual screen has the size the host gives
// (1024 x 768 by default). Tests and the scripted user look at windows
// through snapshots and drive them through injected input.

#include "DisplayBackend.h"

class HeadlessDisplay : public DisplayBackend {
public:
	HeadlessDisplay(int32 width, int32 height) :
		fWidth(width),
		fHeight(height)
	{
	}

	const char* Name() const override { return "headless"; }
	BRect ScreenFrame() const override { return BRect(0, 0, fWidth - 1, fHeight - 1); }
	void ShowWindow(BWindow*) override {}
	void HideWindow(BWindow*) override {}
	void Present(BWindow*, const BBitmap&, const BRegion&) override {}

private:
	int32 fWidth;
	int32 fHeight;
};
