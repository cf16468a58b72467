#pragma once

// Platform extension: a PDF document written to a stream a page at a time.
// Each page has a size of its own; a view tree drawn on it draws in
// vectors, its text as text, exactly as it would into a bitmap of the
// page's size at one pixel to the point. On a grey document every colour
// and image is turned grey as it is painted.

#include <SupportDefs.h>

#include "CairoTarget.h"

class BDataIO;
class BView;
struct PdfStream;

class _EXPORT BPdfDocument {
public:
	// The document is written to output, which stays the caller's and must
	// outlive the document.
	explicit BPdfDocument(BDataIO* output, TargetColor color = TargetColor::kKeep);
	// A document not finished is left as it is: incomplete.
	~BPdfDocument();

	// The first error of making or writing the document, else B_OK.
	status_t InitCheck() const { return _Status(); }

	// Adds a page of width x height points and draws view on it, then the
	// views below it, each before its children and as its Draw draws it
	// (views without B_WILL_DRAW and hidden ones draw nothing; no view
	// colour is filled in: the page is paper). The view's frame is in the
	// page's points, (0, 0) its top-left corner; it must have no parent or
	// other owner, and is detached again before the call returns.
	status_t AddPage(BView* view, float width, float height);
	int32 CountPages() const { return fPages; }
	// Writes the end of the document; InitCheck() then says whether all
	// of it was written. No page can be added afterwards.
	status_t Finish();

private:
	BPdfDocument(const BPdfDocument&) = delete;
	BPdfDocument& operator=(const BPdfDocument&) = delete;

	status_t _Status() const;

	// Where the surface writes, and the first error it met there.
	PdfStream* fStream = nullptr;
	TargetColor fColor = TargetColor::kKeep;
	cairo_surface_t* fSurface = nullptr;
	int32 fPages = 0;
	bool fFinished = false;
};
