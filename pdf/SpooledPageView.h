#pragma once

// A view of a spooled page on its sheet of paper: the page's pictures
// played with the printable area where the job's settings put it on the
// paper, clipped to it. Its frame is the paper, in points.

#include <View.h>

class SpoolFile;

class SpooledPageView : public BView {
public:
	// The spool file is borrowed for the view's life.
	explicit SpooledPageView(SpoolFile* spool);

	// page counts from 1.
	void SetPage(int32 page) { fPage = page; }
	void Draw(BRect updateRect) override;

private:
	SpoolFile* fSpool = nullptr;
	int32 fPage = 1;
};
