#include "SpoolFileHeader.h"

#include <stdio.h>
#include <string.h>

#include <File.h>
#include <Message.h>

#include "JobSettingsSpace.h"

namespace {

// Each field is read with the typed find of its key's type in the table; a
// key of any other type counts as missing.
bool
Find(const BMessage& settings, const JobSettingsKey& key, BRect* value)
{
	return key.type == B_RECT_TYPE && settings.FindRect(key.name, value) == B_OK;
}

bool
Find(const BMessage& settings, const JobSettingsKey& key, int32* value)
{
	return key.type == B_INT32_TYPE && settings.FindInt32(key.name, value) == B_OK;
}

bool
Find(const BMessage& settings, const JobSettingsKey& key, int64* value)
{
	return key.type == B_INT64_TYPE && settings.FindInt64(key.name, value) == B_OK;
}

bool
Find(const BMessage& settings, const JobSettingsKey& key, float* value)
{
	return key.type == B_FLOAT_TYPE && settings.FindFloat(key.name, value) == B_OK;
}

bool
Find(const BMessage& settings, const JobSettingsKey& key, bool* value)
{
	return key.type == B_BOOL_TYPE && settings.FindBool(key.name, value) == B_OK;
}

} // namespace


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
	using namespace JobSettingsSpace;
	return Find(settings, kPaperRect, &fPaperRect)
		&& Find(settings, kPrintableRect, &fPrintableRect) && Find(settings, kCopies, &fCopies)
		&& Find(settings, kScaling, &fScaling) && Find(settings, kXRes, &fXResolution)
		&& Find(settings, kYRes, &fYResolution) && Find(settings, kPaperKind, &fMedia)
		&& Find(settings, kPaperFeeder, &fFeeder) && Find(settings, kCollateOrder, &fCollate)
		&& Find(settings, kReverseOrder, &fReverseOrder) && Find(settings, kRotate180, &fRotate180)
		&& Find(settings, kPrintingColor, &fColor) && Find(settings, kPreview, &fPreview)
		&& Find(settings, kFirstPage, &fFirstPage) && Find(settings, kLastPage, &fLastPage)
		&& Find(settings, kPrintableStyle, &fPrintableStyle)
		&& Find(settings, kOrientation, &fOrientation);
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
	memcpy(&count, fPrintFileHeader + SpoolFileHeaderSpace::kPageCountOffset, sizeof(count));
	return count;
}

void
SpoolFileHeader::SetPageCount(int32 count)
{
	memcpy(fPrintFileHeader + SpoolFileHeaderSpace::kPageCountOffset, &count, sizeof(count));
}

int32
SpoolFileHeader::ReversePageNumber(int32 page) const
{
	// The page count comes from the file; wrap instead of overflowing.
	return (int32)((uint32)CountPages() - (uint32)page + 1u);
}
