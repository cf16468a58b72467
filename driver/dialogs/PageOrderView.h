#pragma once

// The page-order picture of the page setup and job setup dialogs: stacks of
// numbered sheets that show whether copies are collated and whether pages
// come out in reverse order. Drawn at the view's origin without a fill; the
// pictures' right and bottom margins are background, so a frame a little
// smaller than a picture loses nothing. The view owns its four pictures.

#include <View.h>

class BBitmap;

class PageOrderView : public BView {
public:
	PageOrderView(BRect frame, bool collate, bool reverse);
	~PageOrderView() override;

	void Draw(BRect updateRect) override;

	// Stores both choices and invalidates the view.
	void SetTo(bool collate, bool reverse);

private:
	// Collate-normal, collate-reverse, no-collate-normal,
	// no-collate-reverse.
	BBitmap* fBitmaps[4] = {};
	bool fCollate = false;
	bool fReverse = false;
};
