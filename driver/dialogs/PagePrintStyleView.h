#pragma once

// The printable-area picture of the page setup and job setup dialogs: a
// printer whose sheet shows the orientation (portrait or landscape) and the
// printable-area style (standard or centred). The window says what to show;
// the view owns its four pictures.

#include <View.h>

class BBitmap;

class PagePrintStyleView : public BView {
public:
	PagePrintStyleView(BRect frame, bool portrait, bool standardArea);
	~PagePrintStyleView() override;

	void Draw(BRect updateRect) override;

	// Stores both choices and invalidates the view.
	void SetTo(bool portrait, bool standardArea);

private:
	// Portrait-standard, portrait-centred, landscape-standard,
	// landscape-centred.
	BBitmap* fBitmaps[4] = {};
	bool fPortrait = true;
	bool fStandardArea = true;
};
