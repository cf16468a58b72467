#pragma once

// The built-in test page as a one-page document. Its page number is the
// page's place in the job, so that a test page after other documents says
// where it is.

#include "Document.h"

class TestPageDocument : public Document {
public:
	// firstPageNumber: the job's number of this document's page.
	explicit TestPageDocument(int32 firstPageNumber = 1);

	int32 CountPages() const override;
	void DrawPage(BView* view, BRect printable, int32 page) override;
	void SetFirstPageNumber(int32 number) { fFirstPageNumber = number; }

private:
	int32 fFirstPageNumber = 1;
};
