#include "PreviewSpoolBitmap.h"

#include <Bitmap.h>

#include "SpoolFile.h"

PreviewSpoolBitmap::PreviewSpoolBitmap(SpoolFile* spool)
{
	if (spool == nullptr)
		return;
	BRect paper = spool->PaperRect();
	float width = paper.Width();
	float height = paper.Height();
	BRect bounds = spool->Landscape() ? BRect(0, 0, height, width) : BRect(0, 0, width, height);
	// White from the start: the quarter turns of a landscape page leave one
	// edge column and row as they were, which should read as paper.
	fBitmap = new BBitmap(bounds, B_BITMAP_ACCEPTS_VIEWS | B_BITMAP_CLEAR_TO_WHITE, B_RGBA32);
	if (fBitmap->InitCheck() != B_OK) {
		delete fBitmap;
		fBitmap = nullptr;
	}
}

PreviewSpoolBitmap::~PreviewSpoolBitmap()
{
	delete fBitmap;
}
