#pragma once

// One document of a print job: a number of pages, each of a natural size in
// points and drawn on request into a view in the coordinates of that size,
// (0, 0) being its top-left corner. A page laid out for the printable area
// has the printable area's size. The host places the pages of several
// documents, in order, on the sheets of one job.

#include <Rect.h>
#include <SupportDefs.h>

class BView;

class Document {
public:
	virtual ~Document();

	virtual int32 CountPages() const = 0;
	// The natural size of page, from (0, 0), for a job whose printable
	// area is printable, (0, 0, width, height); printable itself unless
	// the page has a size of its own.
	virtual BRect PageBounds(int32 page, BRect printable) const;
	// page counts from 0; bounds is (0, 0, width, height), the page's
	// natural size.
	virtual void DrawPage(BView* view, BRect bounds, int32 page) = 0;
};
