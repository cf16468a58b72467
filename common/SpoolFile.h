#pragma once

// A parsed spool file: the header and job settings plus one PictureSpool per
// page record. Owns its pages, not the BFile it was read from. Handed to the
// model add-on's printdoc, which uses its own build of this class, so the
// layout (SpoolFileHeader, then the page list) must stay as it is.

#include <List.h>

#include "SpoolFileHeader.h"

class PictureSpool;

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
	SpoolFile(const SpoolFile&) = delete;
	SpoolFile& operator=(const SpoolFile&) = delete;

	bool ReadPageRecord(BFile* file);
	void DeletePictures();

	BList* fPictures = nullptr;
};
