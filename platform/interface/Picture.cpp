/*
 * Both pointers stay null, in copies too, as nothing here assigns them; the call count is 0, and
 * flattening, reading and playing return B_UNSUPPORTED without touching their argument.
 */
#include "Picture.h"

BPicture::BPicture()
{
}

BPicture::BPicture(const BPicture& other)
{
	(void)other;
}

BPicture::~BPicture()
{
}

BPicture& BPicture::operator=(const BPicture& other)
{
	(void)other;
	return *this;
}

status_t BPicture::Flatten(BDataIO* stream)
{
	(void)stream;
	return B_UNSUPPORTED;
}

status_t BPicture::Unflatten(BDataIO* stream)
{
	(void)stream;
	return B_UNSUPPORTED;
}

PictureRecorder* BPicture::_Recorder()
{
	return fRecorder;
}

status_t BPicture::_Play(BView* view) const
{
	(void)view;
	return B_UNSUPPORTED;
}

int32 BPicture::_OpCount() const
{
	return 0;
}
