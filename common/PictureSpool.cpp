/*
 * Holds either a picture given at construction or a reference to the spool file that decodes it on
 * demand; a null fSpool marks the first kind.
 */
#include "PictureSpool.h"

#include <Picture.h>

#include "SpoolFile.h"

PictureSpool::PictureSpool(BPicture* picture, BRect frame) :
	fPicture(picture),
	fFrame(frame)
{
}


PictureSpool::PictureSpool(SpoolFile* spool, off_t place, int32 page, BRect frame) :
	fFrame(frame),
	fSpool(spool),
	fPlace(place),
	fPage(page)
{
}


PictureSpool::~PictureSpool()
{
	delete fPicture;
}


BPicture*
PictureSpool::Picture() const
{
	if (fPicture == nullptr && fSpool != nullptr)
		fPicture = fSpool->DecodePicture(*this);
	return fPicture;
}


// Drops a decoded picture; one given whole stays.
void
PictureSpool::Release()
{
	if (fSpool == nullptr)
		return;
	delete fPicture;
	// Cleared so that the next Picture() decodes again and the destructor does not delete twice.
	fPicture = nullptr;
}
