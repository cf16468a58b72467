#include "Picture.h"

#include <algorithm>
#include <vector>

#include "DataIO.h"
#include "PictureFormat.h"
#include "PictureOpList.h"
#include "PicturePlayer.h"
#include "View.h"

namespace {

// Streams are read in chunks of this size so that a header that claims a
// large picture costs memory only as its bytes actually arrive.
const size_t kReadChunk = 1024 * 1024;

bool ReadFully(BDataIO* stream, uint8* buffer, size_t size)
{
	while (size > 0) {
		ssize_t got = stream->Read(buffer, size);
		if (got <= 0)
			return false;
		buffer += got;
		size -= (size_t)got;
	}
	return true;
}

bool WriteFully(BDataIO* stream, const uint8* buffer, size_t size)
{
	while (size > 0) {
		ssize_t written = stream->Write(buffer, size);
		if (written <= 0)
			return false;
		buffer += written;
		size -= (size_t)written;
	}
	return true;
}

}	// namespace


BPicture::BPicture()
{
}


BPicture::BPicture(const BPicture& other)
	:
	fOps(other.fOps)
{
}


BPicture::~BPicture()
{
}


BPicture& BPicture::operator=(const BPicture& other)
{
	fOps = other.fOps;
	return *this;
}


status_t BPicture::Flatten(BDataIO* stream)
{
	if (stream == nullptr)
		return B_BAD_VALUE;
	std::vector<uint8> buffer;
	PictureOpList empty;
	status_t status = PictureFormat::Write(fOps ? *fOps : empty, buffer);
	if (status != B_OK)
		return status;
	return WriteFully(stream, buffer.data(), buffer.size()) ? B_OK : B_IO_ERROR;
}


status_t BPicture::Unflatten(BDataIO* stream)
{
	fOps.reset();
	if (stream == nullptr)
		return B_BAD_VALUE;

	std::vector<uint8> buffer(PictureFormat::kHeaderSize);
	if (!ReadFully(stream, buffer.data(), buffer.size()))
		return B_BAD_DATA;
	uint64 totalSize;
	uint32 opCount;
	status_t status = PictureFormat::ReadHeader(buffer.data(), &totalSize, &opCount);
	if (status != B_OK)
		return status;

	while (buffer.size() < totalSize) {
		size_t start = buffer.size();
		size_t chunk = (size_t)std::min<uint64>(kReadChunk, totalSize - start);
		buffer.resize(start + chunk);
		if (!ReadFully(stream, buffer.data() + start, chunk))
			return B_BAD_DATA;
	}

	std::shared_ptr<PictureOpList> ops;
	status = PictureFormat::Read(buffer.data(), buffer.size(), ops);
	if (status != B_OK)
		return status;
	fOps = ops;
	return B_OK;
}


status_t BPicture::_Play(BView* view) const
{
	if (view == nullptr)
		return B_BAD_VALUE;
	return _Play(*view->_Sink());
}


status_t BPicture::_Play(DrawingSink& sink) const
{
	if (!fOps)
		return B_OK;
	return PicturePlayer::Play(*fOps, sink);
}


int32 BPicture::_OpCount() const
{
	return fOps ? fOps->CountOps() : 0;
}


PictureOpList& BPicture::_MutableOps()
{
	// Content shared with copies (or recorded into another picture) stays
	// as it is; this picture records into its own copy.
	if (!fOps)
		fOps = std::make_shared<PictureOpList>();
	else if (fOps.use_count() > 1)
		fOps = std::make_shared<PictureOpList>(*fOps);
	return *fOps;
}


std::shared_ptr<const BPicture> BPicture::_FromOps(std::shared_ptr<PictureOpList> ops)
{
	auto picture = std::make_shared<BPicture>();
	picture->fOps = ops;
	return picture;
}
