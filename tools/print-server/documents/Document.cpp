/*
 * Supplies the defaults of a document: an empty destructor and pages that take the printable
 * area's size.
 */
#include "Document.h"

Document::~Document()
{
}


BRect
Document::PageBounds(int32, BRect printable) const
{
	return printable;
}
