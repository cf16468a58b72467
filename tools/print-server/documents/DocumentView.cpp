#include "DocumentView.h"

#include "Document.h"

DocumentView::DocumentView(BRect printable)
	:
	BView(printable.OffsetToCopy(0, 0), "document", B_FOLLOW_NONE, B_WILL_DRAW)
{
}


void
DocumentView::SetPage(Document* document, int32 page)
{
	fDocument = document;
	fPage = page;
}


void
DocumentView::Draw(BRect)
{
	if (fDocument != nullptr)
		fDocument->DrawPage(this, Bounds(), fPage);
}
