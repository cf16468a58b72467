#pragma once

// The flattened form of a picture, little-endian throughout:
//
//   header   uint32 magic, uint32 version, uint64 total size (header
//            included), uint32 op count, uint32 reserved (0)
//   op       uint32 code, uint32 float count, uint32 int count,
//            uint32 byte count, uint32 attachment kind,
//            the floats, the ints, the bytes, then the attachment:
//            a nested picture in this same form, or a bitmap (float bounds
//            l t r b, int32 colour space, int32 bytes per row,
//            uint32 pixel byte count, the pixel bytes).
//
// The total size comes early so that a reader consumes exactly one picture
// from a stream that holds other data after it.

#include <memory>
#include <vector>

#include <SupportDefs.h>

class PictureOpList;
class LittleEndianReader;
class LittleEndianWriter;
struct PictureOp;

class PictureFormat {
public:
	static constexpr uint32 kMagic = 'ZPIC';
	static constexpr uint32 kVersion = 1;
	static constexpr size_t kHeaderSize = 24;
	// Larger pictures are refused both ways; a page never comes near it.
	static constexpr uint64 kMaxSize = 256ull * 1024 * 1024;
	// Pictures nested deeper than this are refused when read and skipped
	// when played.
	static constexpr int32 kMaxDepth = 16;
	// Calls one flattened picture may hold, nested pictures included; it
	// bounds the memory a reader spends on many tiny records.
	static constexpr uint32 kMaxOps = 2000000;

	enum {
		kAttachNone = 0,
		kAttachPicture = 1,
		kAttachBitmap = 2,
		// Both at once; never written, never fits a call.
		kAttachInvalid = 3,
	};

	// Flattens list (header included) onto the end of out.
	static status_t Write(const PictureOpList& list, std::vector<uint8>& out);

	// Checks a header and returns the total size and op count it declares.
	static status_t ReadHeader(const uint8* header, uint64* totalSize, uint32* opCount);
	// Reads one whole flattened picture of exactly size bytes. The ops
	// point into data, which the list (and those of nested pictures) keeps.
	static status_t Read(
		std::shared_ptr<const uint8> data, size_t size, std::shared_ptr<PictureOpList>& out);
	// Whether Read would accept the size bytes at data, found without
	// making any op list, picture or bitmap.
	static status_t Check(const uint8* data, size_t size);

	// Whether a known call carries what playing it needs; unknown calls
	// pass, they are kept and skipped when played.
	static bool IsWellFormed(const PictureOp& op);

private:
	static void WriteList(
		LittleEndianWriter& writer, const PictureOpList& list, int32 depth, bool& tooDeep);
	static void WriteOp(
		LittleEndianWriter& writer, const PictureOp& op, int32 depth, bool& tooDeep);
	// Reading builds op lists unless it only checks (checkOnly): then every
	// list argument is null and nothing is made.
	struct ReadState {
		std::shared_ptr<const uint8> storage;
		int32 depth = 0;
		uint32 opsLeft = kMaxOps;
		bool checkOnly = false;
	};
	static status_t ReadList(
		const uint8* data, size_t size, ReadState& state, std::shared_ptr<PictureOpList>* out);
	// Reads one op into op; when checking, misfits gathers those of the
	// calls that need only their counts checked (see ReadList).
	static status_t ReadOp(LittleEndianReader& reader, ReadState& state, PictureOpList* list,
		PictureOp& op, uint64* misfits);
	static status_t ReadAttachment(LittleEndianReader& reader, ReadState& state,
		PictureOpList* list, uint32 attachment, PictureOp& op);
	static status_t ReadNested(
		LittleEndianReader& reader, ReadState& state, PictureOpList* list, PictureOp& op);
};
