#pragma once

// Flattening helpers shared by the picture tests.

#include <vector>

#include <gtest/gtest.h>

#include <DataIO.h>
#include <Picture.h>

inline std::vector<uint8>
FlattenToBytes(BPicture& picture)
{
	BMallocIO io;
	if (picture.Flatten(&io) != B_OK)
		return {};
	const uint8* data = (const uint8*)io.Buffer();
	return std::vector<uint8>(data, data + io.BufferLength());
}

// Unflatten's verdict on the bytes, which the check-only walk that a spool
// file's parser makes must share: the bytes that the header says make the
// picture are accepted by both or refused by both.
inline status_t
UnflattenBytes(BPicture& picture, const void* data, size_t size)
{
	BMemoryIO io(data, size);
	status_t status = picture.Unflatten(&io);
	size_t whole = 0;
	if (size < BPicture::_FlattenedHeaderSize() || BPicture::_FlattenedSize(data, &whole) != B_OK
		|| whole > size)
		EXPECT_NE(status, B_OK) << "the header or the bytes it claims are missing";
	else
		EXPECT_EQ(BPicture::_CheckFlattened(data, whole) == B_OK, status == B_OK);
	return status;
}

inline status_t
UnflattenBytes(BPicture& picture, const std::vector<uint8>& data)
{
	return UnflattenBytes(picture, data.data(), data.size());
}
