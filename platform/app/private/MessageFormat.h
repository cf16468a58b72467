#pragma once

// The flattened form of a BMessage, all integers little-endian:
//
//   uint32 magic 'ZMsg', uint32 version, uint32 total size (header
//   included), uint32 what, uint32 field count, then per field:
//   uint32 name size (with its NUL), the name, uint32 type, uint32 flags
//   (bit 0: fixed size), uint32 value count (at least 1), then per value
//   uint32 size and the bytes.
//
// The form has no slack: a buffer that reads back is exactly what Flatten
// writes for the message read. Internal to the app kit.

#include <vector>

#include <SupportDefs.h>

class BDataIO;
class BMessage;

class MessageFormat {
public:
	static constexpr uint32 kMagic = 'ZMsg';
	// Bumped with every change of the layout above.
	static constexpr uint32 kVersion = 1;
	static constexpr size_t kHeaderSize = 20;
	// What a reader needs to learn the total size.
	static constexpr size_t kPrefixSize = 12;
	static constexpr size_t kMaxSize = 64 * 1024 * 1024;
	static constexpr int32 kMaxDepth = 64;
	static constexpr size_t kMaxNameLength = 255;
	static constexpr uint32 kFixedSizeFlag = 1;

	static size_t SizeOf(const BMessage& message);
	static void Write(const BMessage& message, uint8* buffer);
	// Reads one message of exactly size bytes into an empty message.
	// depth is the nesting level of the message read (0 at the top).
	static status_t Read(const uint8* data, size_t size, int32 depth, BMessage* message);
	// Checks the first kPrefixSize bytes and returns the total size.
	static status_t ReadPrefix(const uint8* data, size_t* totalSize);
	// Reads exactly one message's bytes from a stream, in chunks, so a
	// large claimed size costs memory only as the bytes arrive.
	static status_t ReadStream(BDataIO* stream, std::vector<uint8>* bytes);
};
