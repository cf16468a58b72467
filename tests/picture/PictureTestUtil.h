#pragma once

// Flattening helpers shared by the picture tests.

#include <vector>

#include <DataIO.h>
#include <Picture.h>

inline std::vector<uint8> FlattenToBytes(BPicture& picture)
{
	BMallocIO io;
	if (picture.Flatten(&io) != B_OK)
		return {};
	const uint8* data = (const uint8*)io.Buffer();
	return std::vector<uint8>(data, data + io.BufferLength());
}

inline status_t UnflattenBytes(BPicture& picture, const void* data, size_t size)
{
	BMemoryIO io(data, size);
	return picture.Unflatten(&io);
}

inline status_t UnflattenBytes(BPicture& picture, const std::vector<uint8>& data)
{
	return UnflattenBytes(picture, data.data(), data.size());
}
