#pragma once

// A parsed spool file: the header and job settings plus one PictureSpool per
// page record. Parsing checks every record in full but keeps only each
// record's place and frame; a page's pictures are decoded from the file when
// they are asked for and released when a picture of another page is asked
// for, so memory depends on the largest page, not on the page count. Owns
// its pages, not the BFile it was read from, which must stay open and
// unchanged while pictures are asked for. Handed to the model add-on's
// printdoc, which uses its own build of this class, so the layout
// (SpoolFileHeader, then the page list, the file and the decoded page) must
// stay as it is in both images.

#include <List.h>

#include "SpoolFileHeader.h"

class BPicture;
class PictureSpool;
class SpoolStream;

class SpoolFile : public SpoolFileHeader {
public:
	SpoolFile();
	~SpoolFile();

	// False only when the header or settings cannot be read. A damaged page
	// record ends the page list; the pages before it are kept.
	bool SetTo(BFile* file);
	void Unset();

	int32 CountPictures() const;
	PictureSpool* GetPicture(int32 index) const;

private:
	friend class PictureSpool;

	SpoolFile(const SpoolFile&) = delete;
	SpoolFile& operator=(const SpoolFile&) = delete;

	bool ReadPageRecord(SpoolStream& stream);
	int32 PageOf(BRect frame) const;
	BPicture* DecodePicture(const PictureSpool& record);
	void ReleasePictures();
	void DeletePictures();

	BList* fPictures = nullptr;
	// The file the pictures are decoded from; not owned.
	BFile* fFile = nullptr;
	// The page whose pictures are decoded, -1 when none is.
	int32 fDecodedPage = -1;
};
