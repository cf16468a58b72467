#include "PictureSpool.h"

#include <Picture.h>

PictureSpool::PictureSpool(BPicture* picture, BRect frame)
	:
	fPicture(picture),
	fFrame(frame)
{
}

PictureSpool::~PictureSpool()
{
	delete fPicture;
}
