/*
 * Hands its single page to DrawTestPage with the page number held at the time of drawing.
 */
#include "TestPageDocument.h"

#include "TestPage.h"

TestPageDocument::TestPageDocument(int32 firstPageNumber) :
	fFirstPageNumber(firstPageNumber)
{
}


int32
TestPageDocument::CountPages() const
{
	return 1;
}


void
TestPageDocument::DrawPage(BView* view, BRect printable, int32 page)
{
	// Any other index draws nothing.
	if (page == 0)
		DrawTestPage(view, printable, fFirstPageNumber);
}
