#pragma once

// The view a print job records pages from: its Draw draws one page of a
// document, placed on the sheet. Its bounds are the printable rectangle
// moved to (0, 0), the sheet's area and the size of a page laid out for it.

#include <View.h>

#include "Placement.h"

class Document;

class DocumentView : public BView {
public:
	explicit DocumentView(BRect printable);

	// The document is not owned. The page's content is drawn at content
	// within the page's area, and that area at onSheet on the sheet,
	// clipped to it and framed when border is true; by default the page
	// fills the sheet and its content lies at (0, 0) at its natural size.
	void SetPage(Document* document, int32 page, Placement onSheet = Placement(),
		Placement content = Placement(), bool border = false);
	void Draw(BRect updateRect) override;

private:
	Document* fDocument = nullptr;
	int32 fPage = 0;
	Placement fPagePlacement;
	Placement fContentPlacement;
	bool fBorder = false;
};
