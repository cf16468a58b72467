#include "Picture.h"

#include <stdlib.h>
#include <string.h>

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

bool
ReadFully(BDataIO* stream, uint8* buffer, size_t size)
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

bool
WriteFully(BDataIO* stream, const uint8* buffer, size_t size)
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

} // namespace


BPicture::BPicture()
{
}


BPicture::BPicture(const BPicture& other) :
	fOps(other.fOps)
{
}


BPicture::~BPicture()
{
}


BPicture&
BPicture::operator=(const BPicture& other)
{
	fOps = other.fOps;
	return *this;
}


status_t
BPicture::Flatten(BDataIO* stream)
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


status_t
BPicture::Unflatten(BDataIO* stream)
{
	fOps.reset();
	if (stream == nullptr)
		return B_BAD_VALUE;

	uint8 header[PictureFormat::kHeaderSize];
	if (!ReadFully(stream, header, sizeof(header)))
		return B_BAD_DATA;
	uint64 totalSize;
	uint32 opCount;
	status_t status = PictureFormat::ReadHeader(header, &totalSize, &opCount);
	if (status != B_OK)
		return status;

	// The buffer becomes the content: the ops are read in place. It grows
	// only as bytes arrive, so that a header claiming a large picture costs
	// memory only once its bytes do.
	size_t size = (size_t)totalSize;
	size_t capacity = std::min(size, kReadChunk);
	std::unique_ptr<uint8, decltype(&free)> buffer(static_cast<uint8*>(malloc(capacity)), free);
	if (buffer == nullptr)
		return B_NO_MEMORY;
	memcpy(buffer.get(), header, sizeof(header));
	size_t filled = sizeof(header);
	while (filled < size) {
		if (filled == capacity) {
			capacity = std::min(size, std::max(kReadChunk, 2 * filled));
			uint8* grown = static_cast<uint8*>(realloc(buffer.get(), capacity));
			if (grown == nullptr)
				return B_NO_MEMORY;
			buffer.release();
			buffer.reset(grown);
		}
		size_t chunk = std::min(capacity, size) - filled;
		if (!ReadFully(stream, buffer.get() + filled, chunk))
			return B_BAD_DATA;
		filled += chunk;
	}

	std::shared_ptr<const uint8> storage(buffer.release(), free);
	std::shared_ptr<PictureOpList> ops;
	status = PictureFormat::Read(storage, size, ops);
	if (status != B_OK)
		return status;
	fOps = ops;
	return B_OK;
}


status_t
BPicture::_Play(BView* view) const
{
	if (view == nullptr)
		return B_BAD_VALUE;
	return _Play(*view->_Sink());
}


status_t
BPicture::_Play(DrawingSink& sink) const
{
	if (!fOps)
		return B_OK;
	return PicturePlayer::Play(*fOps, sink);
}


int32
BPicture::_OpCount() const
{
	return fOps ? fOps->CountOps() : 0;
}


PictureOpList&
BPicture::_MutableOps()
{
	// Content shared with copies (or recorded into another picture) stays
	// as it is; this picture records into its own copy.
	if (!fOps)
		fOps = std::make_shared<PictureOpList>();
	else if (fOps.use_count() > 1)
		fOps = std::make_shared<PictureOpList>(*fOps);
	return *fOps;
}


std::shared_ptr<const BPicture>
BPicture::_FromOps(std::shared_ptr<PictureOpList> ops)
{
	auto picture = std::make_shared<BPicture>();
	picture->fOps = ops;
	return picture;
}


size_t
BPicture::_FlattenedHeaderSize()
{
	return PictureFormat::kHeaderSize;
}


status_t
BPicture::_FlattenedSize(const void* header, size_t* size)
{
	if (header == nullptr || size == nullptr)
		return B_BAD_VALUE;
	uint64 totalSize;
	uint32 opCount;
	status_t status =
		PictureFormat::ReadHeader(static_cast<const uint8*>(header), &totalSize, &opCount);
	if (status == B_OK)
		*size = (size_t)totalSize;
	return status;
}


status_t
BPicture::_CheckFlattened(const void* data, size_t size)
{
	if (data == nullptr)
		return B_BAD_VALUE;
	return PictureFormat::Check(static_cast<const uint8*>(data), size);
}
