#pragma once

// One document of a print job: a number of pages, each drawn on request into
// a view in the printable rectangle's coordinates (points, (0, 0) being the
// top-left corner of the printable area). The host spools the pages of
// several documents, in order, into one job.

#include <Rect.h>
#include <SupportDefs.h>

class BView;

class Document {
public:
	virtual ~Document();

	virtual int32 CountPages() const = 0;
	// page counts from 0; printable is (0, 0, width, height).
	virtual void DrawPage(BView* view, BRect printable, int32 page) = 0;
};
