#include "SpoolFileHeader.h"

#include <stdio.h>
#include <string.h>

#include <File.h>
#include <Message.h>

bool
SpoolFileHeader::SetTo(BFile* file)
{
	// A failed re-parse must not leave the object looking parsed with a mix
	// of old and new fields.
	fParsed = false;
	if (file == nullptr || file->InitCheck() != B_OK)
		return false;
	if (file->Seek(0, SEEK_SET) != 0)
		return false;
	if (file->Read(fPrintFileHeader, sizeof(fPrintFileHeader))
			!= (ssize_t)sizeof(fPrintFileHeader)) {
		return false;
	}

	BMessage settings;
	if (settings.Unflatten(file) != B_OK)
		return false;
	if (!ReadSettings(settings))
		return false;
	fParsed = true;
	return true;
}

bool
SpoolFileHeader::ReadSettings(const BMessage& settings)
{
	// The lookup order is fixed: fields found before a missing key keep the
	// values read.
	return settings.FindRect("paper_rect", &fPaperRect) == B_OK
		&& settings.FindRect("printable_rect", &fPrintableRect) == B_OK
		&& settings.FindInt32("internal_copies", &fCopies) == B_OK
		&& settings.FindFloat("scaling", &fScaling) == B_OK
		&& settings.FindInt64("xres", &fXResolution) == B_OK
		&& settings.FindInt64("yres", &fYResolution) == B_OK
		&& settings.FindInt32("internal_paper_kind", &fMedia) == B_OK
		&& settings.FindInt32("internal_paper_feeder", &fFeeder) == B_OK
		&& settings.FindBool("internal_collate_order", &fCollate) == B_OK
		&& settings.FindBool("internal_reverse_order", &fReverseOrder) == B_OK
		&& settings.FindBool("internal_rotate_180", &fRotate180) == B_OK
		&& settings.FindBool("internal_printing_color", &fColor) == B_OK
		&& settings.FindBool("internal_preview", &fPreview) == B_OK
		&& settings.FindInt32("first_page", &fFirstPage) == B_OK
		&& settings.FindInt32("last_page", &fLastPage) == B_OK
		&& settings.FindBool("internal_printable_style", &fPrintableStyle) == B_OK
		&& settings.FindInt32("internal_orientation", &fOrientation) == B_OK;
}

void
SpoolFileHeader::PrintFileHeader(void* buffer) const
{
	memcpy(buffer, fPrintFileHeader, sizeof(fPrintFileHeader));
}

int32
SpoolFileHeader::CountPages() const
{
	int32 count;
	memcpy(&count, fPrintFileHeader + SpoolFileHeaderSpace::kPageCountOffset,
		sizeof(count));
	return count;
}

int32
SpoolFileHeader::ReversePageNumber(int32 page) const
{
	// The page count comes from the file; wrap instead of overflowing.
	return (int32)((uint32)CountPages() - (uint32)page + 1u);
}
