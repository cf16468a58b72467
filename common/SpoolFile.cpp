#include "SpoolFile.h"

#include <stdio.h>

#include <File.h>
#include <Picture.h>

#include "PictureSpool.h"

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
	while (ReadPageRecord(file)) {
	}
	return true;
}

bool
SpoolFile::ReadPageRecord(BFile* file)
{
	if (file->Seek(kRecordPrefixSize, SEEK_CUR) < 0)
		return false;
	float edges[4];
	if (file->Read(edges, kFrameSize) != (ssize_t)kFrameSize)
		return false;
	BRect frame(edges[0], edges[1], edges[2], edges[3]);

	BPicture* picture = new BPicture;
	if (picture->Unflatten(file) != B_OK) {
		delete picture;
		return false;
	}
	fPictures->AddItem(new PictureSpool(picture, frame));
	return true;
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
