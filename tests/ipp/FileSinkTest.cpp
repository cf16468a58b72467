#include <stdio.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileSink.h"
#include "TempFolder.h"

namespace {

// Bytes that differ from one write to the next, so that a lost or
// reordered write shows.
std::vector<uint8>
Chunk(int n, size_t length)
{
	std::vector<uint8> bytes(length);
	for (size_t i = 0; i < length; i++)
		bytes[i] = (uint8)(n * 31 + i % 251);
	return bytes;
}

std::vector<uint8>
ReadAll(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	return std::vector<uint8>(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// Writes of several times the sync size, synced on the sink's thread as
// they gather, reach the file whole and in order; a removed file is gone
// even while a sync of it may run.
TEST(FileSink, KeepsEveryWriteWhileSyncingAndRemovesOnFailure)
{
	TempFolder folder;
	const size_t kLength = FileSink::kWritebackBytes / 3 + 7;
	for (bool keep : {true, false}) {
		SCOPED_TRACE(keep ? "closed" : "removed");
		std::string path = folder / (keep ? "kept.pwg" : "removed.pwg");
		FileSink sink(path);
		ASSERT_TRUE(sink.Open()) << sink.Error();
		std::vector<uint8> expected;
		for (int n = 0; n < 10; n++) {
			std::vector<uint8> chunk = Chunk(n, kLength);
			ASSERT_TRUE(sink.Write(chunk.data(), chunk.size())) << sink.Error();
			expected.insert(expected.end(), chunk.begin(), chunk.end());
		}
		if (!keep) {
			sink.Remove();
			EXPECT_NE(access(path.c_str(), F_OK), 0);
			continue;
		}
		ASSERT_TRUE(sink.Close()) << sink.Error();
		EXPECT_TRUE(ReadAll(path) == expected);
	}
}

// A device is written like a file, but never synced or removed.
TEST(FileSink, DeviceIsWrittenAndKept)
{
	FileSink sink("/dev/null");
	ASSERT_TRUE(sink.Open()) << sink.Error();
	std::vector<uint8> chunk = Chunk(1, FileSink::kWritebackBytes + 1);
	EXPECT_TRUE(sink.Write(chunk.data(), chunk.size()));
	EXPECT_TRUE(sink.Close()) << sink.Error();
	sink.Remove();
	EXPECT_EQ(access("/dev/null", F_OK), 0);
}
