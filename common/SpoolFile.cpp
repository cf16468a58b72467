#include "SpoolFile.h"

#include <math.h>

#include <File.h>
#include <Picture.h>

#include "PictureSpool.h"
#include "SpoolStream.h"

namespace {

// Platform bytes before each frame; the driver never reads them.
const off_t kRecordPrefixSize = 60;
const size_t kFrameSize = 4 * sizeof(float);

}	// namespace

SpoolFile::SpoolFile()
	:
	fPictures(new BList(20))
{
}

SpoolFile::~SpoolFile()
{
	// Free the pages even if the parsed flag was cleared through the base.
	DeletePictures();
	delete fPictures;
}

bool
SpoolFile::SetTo(BFile* file)
{
	// Parsing again replaces the pages rather than appending to them.
	Unset();
	if (!SpoolFileHeader::SetTo(file)) {
		Unset();
		return false;
	}
	fFile = file;
	SpoolStream stream(file, file->Position());
	while (ReadPageRecord(stream)) {
	}
	CheckPageCount();
	return true;
}

void
SpoolFile::CheckPageCount()
{
	int32 placed = 0;
	for (int32 i = 0; i < CountPictures(); i++) {
		int32 page = GetPicture(i)->fPage;
		if (page > placed)
			placed = page;
	}
	int32 pages = PagesToPrint(CountPages(), CountPictures(), placed);
	if (pages != CountPages())
		SetPageCount(pages);
}

int32
SpoolFile::PagesToPrint(int32 counted, int32 records, int32 placed)
{
	if (counted >= 1 && counted <= records && counted >= placed)
		return counted;
	return placed < records ? placed : records;
}

bool
SpoolFile::ReadPageRecord(SpoolStream& stream)
{
	stream.Skip(kRecordPrefixSize);
	float edges[4];
	if (stream.Read(edges, kFrameSize) != (ssize_t)kFrameSize)
		return false;
	BRect frame(edges[0], edges[1], edges[2], edges[3]);

	// The picture is read and checked in full here, so that the same pages
	// are kept as if every picture were kept, then dropped until asked for.
	off_t place = stream.Place();
	BPicture picture;
	if (picture.Unflatten(&stream) != B_OK)
		return false;
	fPictures->AddItem(new PictureSpool(this, place, PageOf(frame, PrintableRect()), frame));
	return true;
}

int32
SpoolFile::PageOf(BRect frame, BRect printable)
{
	float height = printable.Height();
	if (!(height > 0))
		return 0;
	float guess = floorf(frame.top / height) + 1;
	if (!(guess >= 1 && guess < 2e9f))
		return 0;
	int32 near = (int32)guess;
	for (int32 page = near > 1 ? near - 1 : 1; page <= near + 1; page++) {
		BRect slot(0, 0, printable.Width(), height);
		slot.OffsetTo(0, height * (float)(page - 1));
		if (slot.Contains(frame))
			return page;
	}
	return 0;
}

// Decodes the picture of record, first releasing those of any other page.
BPicture*
SpoolFile::DecodePicture(const PictureSpool& record)
{
	if (record.fPage != fDecodedPage) {
		ReleasePictures();
		fDecodedPage = record.fPage;
	}
	BPicture* picture = new BPicture;
	if (fFile != nullptr) {
		// It was read once already; should the file have changed since, the
		// picture stays empty.
		SpoolStream stream(fFile, record.fPlace);
		picture->Unflatten(&stream);
	}
	return picture;
}

void
SpoolFile::ReleasePictures()
{
	for (int32 i = 0; i < fPictures->CountItems(); i++)
		static_cast<PictureSpool*>(fPictures->ItemAt(i))->Release();
	fDecodedPage = -1;
}

void
SpoolFile::Unset()
{
	// Pages exist only after a successful parse, so an unparsed object
	// has nothing to free.
	if (!InitOK())
		return;
	DeletePictures();
	SpoolFileHeader::Unset();
}

void
SpoolFile::DeletePictures()
{
	for (int32 i = 0; i < fPictures->CountItems(); i++)
		delete static_cast<PictureSpool*>(fPictures->ItemAt(i));
	fPictures->MakeEmpty();
	fFile = nullptr;
	fDecodedPage = -1;
}

int32
SpoolFile::CountPictures() const
{
	return fPictures->CountItems();
}

PictureSpool*
SpoolFile::GetPicture(int32 index) const
{
	if (index < 0 || index >= fPictures->CountItems())
		return nullptr;
	return static_cast<PictureSpool*>(fPictures->ItemAt(index));
}
