#include "PictureFormat.h"

#include <string.h>

#include "Picture.h"
#include "PictureBitmapCodec.h"
#include "PictureOpList.h"
#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"

namespace {

// Left to itself, GCC loads an op's first four header words as one vector
// and takes the byte count out of it, which adds a few cycles to every step
// from one op to the next, each op's place depending on the one before.
#if defined(__GNUC__) && !defined(__clang__)
#define WALKS_OPS_IN_SCALARS __attribute__((optimize("no-tree-slp-vectorize")))
#else
#define WALKS_OPS_IN_SCALARS
#endif

// The smallest op record: its five header fields.
const size_t kOpHeaderSize = 20;
const int8 kPatternSize = 8;
const int8 kAny = -1;

enum : uint8 {
	kExactly,
	kMultipleOf,
	kTwoOrFour,
	kFourPerInt
};
enum : uint8 {
	kNoCheck,
	kFontName,
	kShapePoints
};

// What a known call carries: its floats (a count, or the step the count is
// a multiple of, by floatRule), its ints and bytes (a count, or kAny), the
// attachment it needs and any further check.
struct CallShape {
	uint32 code;
	uint8 floatRule;
	uint8 floats;
	int8 ints;
	int8 bytes;
	uint8 attachment;
	uint8 check;
};

const uint8 kNone = PictureFormat::kAttachNone;

// Indexed by code.
constexpr CallShape kCallShapes[] = {
	{0, kExactly, 0, kAny, kAny, kNone, kNoCheck},
	{kPicSetHighColor, kExactly, 0, 1, 0, kNone, kNoCheck},
	{kPicSetLowColor, kExactly, 0, 1, 0, kNone, kNoCheck},
	{kPicSetPenSize, kExactly, 1, 0, 0, kNone, kNoCheck},
	{kPicMovePenTo, kExactly, 2, 0, 0, kNone, kNoCheck},
	{kPicSetDrawingMode, kExactly, 0, 1, 0, kNone, kNoCheck},
	{kPicSetBlendingMode, kExactly, 0, 2, 0, kNone, kNoCheck},
	{kPicSetFont, kExactly, 1, 0, kAny, kNone, kFontName},
	{kPicSetOrigin, kExactly, 2, 0, 0, kNone, kNoCheck},
	{kPicSetScale, kExactly, 1, 0, 0, kNone, kNoCheck},
	{kPicPushState, kExactly, 0, 0, 0, kNone, kNoCheck},
	{kPicPopState, kExactly, 0, 0, 0, kNone, kNoCheck},
	{kPicClipToRects, kMultipleOf, 4, 1, 0, kNone, kNoCheck},
	{kPicStrokeLine, kExactly, 4, 0, kPatternSize, kNone, kNoCheck},
	{kPicStrokeLineArray, kFourPerInt, 0, kAny, 0, kNone, kNoCheck},
	{kPicStrokeRect, kExactly, 4, 0, kPatternSize, kNone, kNoCheck},
	{kPicFillRect, kExactly, 4, 0, kPatternSize, kNone, kNoCheck},
	{kPicStrokeRoundRect, kExactly, 6, 0, kPatternSize, kNone, kNoCheck},
	{kPicFillRoundRect, kExactly, 6, 0, kPatternSize, kNone, kNoCheck},
	{kPicStrokeEllipse, kExactly, 4, 0, kPatternSize, kNone, kNoCheck},
	{kPicFillEllipse, kExactly, 4, 0, kPatternSize, kNone, kNoCheck},
	{kPicStrokeArc, kExactly, 6, 0, kPatternSize, kNone, kNoCheck},
	{kPicFillArc, kExactly, 6, 0, kPatternSize, kNone, kNoCheck},
	{kPicStrokePolygon, kMultipleOf, 2, 1, kPatternSize, kNone, kNoCheck},
	{kPicFillPolygon, kMultipleOf, 2, 0, kPatternSize, kNone, kNoCheck},
	{kPicStrokeShape, kMultipleOf, 2, kAny, kPatternSize, kNone, kShapePoints},
	{kPicFillShape, kMultipleOf, 2, kAny, kPatternSize, kNone, kShapePoints},
	{kPicDrawString, kTwoOrFour, 0, 0, kAny, kNone, kNoCheck},
	{kPicDrawBitmap, kExactly, 8, 0, 0, PictureFormat::kAttachBitmap, kNoCheck},
	{kPicDrawPicture, kExactly, 2, 0, 0, PictureFormat::kAttachPicture, kNoCheck},
};

constexpr bool
InCodeOrder()
{
	for (uint32 i = 0; i < sizeof(kCallShapes) / sizeof(kCallShapes[0]); i++) {
		if (kCallShapes[i].code != i)
			return false;
	}
	return true;
}

static_assert(InCodeOrder(), "the call shapes are indexed by code");

const uint32 kCallShapeCount = sizeof(kCallShapes) / sizeof(kCallShapes[0]);


// A font is named by family and style, each NUL-terminated and non-empty.
bool
IsFontName(const PictureOp& op)
{
	const size_t kMaxNameLength = 64;
	const uint8* name = op.Bytes();
	size_t left = op.byteCount;
	for (int32 i = 0; i < 2; i++) {
		const void* end = left > 0 ? memchr(name, 0, left) : nullptr;
		if (end == nullptr)
			return false;
		size_t length = (size_t)(static_cast<const uint8*>(end) - name);
		if (length == 0 || length >= kMaxNameLength)
			return false;
		name += length + 1;
		left -= length + 1;
	}
	return left == 0;
}


// The points a shape's verbs consume, or SIZE_MAX for an unknown verb so
// that the count never matches.
size_t
ShapePointCount(const PictureOp& op)
{
	size_t points = 0;
	for (size_t i = 0; i < op.intCount; i++) {
		switch (op.Int(i)) {
			case kShapeMoveTo:
			case kShapeLineTo:
				points += 1;
				break;
			case kShapeBezierTo:
				points += 3;
				break;
			case kShapeClose:
				break;
			default:
				return SIZE_MAX;
		}
	}
	return points;
}


// A call shape as FitsCall tests it, in one go: each count c fits when
// (c - base) & mask is 0, the floats' base growing by floatsPerInt with each
// int. A mask of 0 takes any count; unknown calls (entry 0) take anything.
// The steps of multiples are powers of two, so that a mask tests them.
struct CallTest {
	uint64 intsBase = 0;
	uint64 intsMask = 0;
	uint64 bytesBase = 0;
	uint64 bytesMask = 0;
	uint64 floatsBase = 0;
	uint64 floatsMask = 0;
	uint64 floatsPerInt = 0;
	uint64 attachment = 0;
	uint64 attachmentMask = 0;
	uint8 check = kNoCheck;
};

constexpr bool
IsPowerOfTwo(uint32 value)
{
	return value != 0 && (value & (value - 1)) == 0;
}

constexpr CallTest
TestOf(const CallShape& shape)
{
	CallTest test;
	if (shape.code == 0)
		return test;
	if (shape.ints != kAny) {
		test.intsBase = (uint64)shape.ints;
		test.intsMask = ~0ull;
	}
	if (shape.bytes != kAny) {
		test.bytesBase = (uint64)shape.bytes;
		test.bytesMask = ~0ull;
	}
	switch (shape.floatRule) {
		case kExactly:
			test.floatsBase = shape.floats;
			test.floatsMask = ~0ull;
			break;
		case kMultipleOf:
			test.floatsMask = shape.floats - 1ull;
			break;
		case kTwoOrFour:
			// 2 and 4 less 2 are 0 and 2.
			test.floatsBase = 2;
			test.floatsMask = ~2ull;
			break;
		default:
			test.floatsPerInt = 4;
			test.floatsMask = ~0ull;
			break;
	}
	test.attachment = shape.attachment;
	test.attachmentMask = ~0ull;
	test.check = shape.check;
	return test;
}

struct CallTests {
	CallTest entries[kCallShapeCount];
};

constexpr CallTests
MakeCallTests()
{
	CallTests tests;
	for (uint32 i = 0; i < kCallShapeCount; i++)
		tests.entries[i] = TestOf(kCallShapes[i]);
	return tests;
}

constexpr bool
StepsArePowersOfTwo()
{
	for (const CallShape& shape : kCallShapes) {
		if (shape.floatRule == kMultipleOf && !IsPowerOfTwo(shape.floats))
			return false;
	}
	return true;
}

static_assert(StepsArePowersOfTwo(), "a mask tests the multiples");

constexpr CallTests kCallTests = MakeCallTests();


// The test of a call's code; unknown calls (0 and past the table) share
// entry 0, which takes anything.
inline const CallTest&
TestFor(uint32 code)
{
	return kCallTests.entries[code < kCallShapeCount ? code : 0];
}


// Not 0 when a call's counts or attachment do not fit its test; found
// without a branch, as every call of every picture read goes through here.
inline uint64
Misfit(const CallTest& test, uint32 floats, uint32 ints, uint32 bytes, uint32 attachment)
{
	return ((ints - test.intsBase) & test.intsMask) | ((bytes - test.bytesBase) & test.bytesMask)
		| ((floats - (test.floatsBase + test.floatsPerInt * ints)) & test.floatsMask)
		| ((attachment ^ test.attachment) & test.attachmentMask);
}


// Checks that a known call carries what playing it needs, by the table of
// call shapes. Unknown calls are kept as they are and skipped when played.
inline bool
FitsCall(const PictureOp& op, uint32 attachment)
{
	const CallTest& test = TestFor(op.code);
	if (Misfit(test, op.floatCount, op.intCount, op.byteCount, attachment) != 0)
		return false;
	if (test.check == kFontName)
		return IsFontName(op);
	if (test.check == kShapePoints)
		return ShapePointCount(op) == op.floatCount / 2;
	return true;
}

} // namespace


status_t
PictureFormat::Write(const PictureOpList& list, std::vector<uint8>& out)
{
	LittleEndianWriter writer(out, out.size() + kMaxSize);
	bool tooDeep = false;
	WriteList(writer, list, 0, tooDeep);
	if (tooDeep)
		return B_BAD_VALUE;
	if (writer.Overflowed())
		return B_NO_MEMORY;
	return B_OK;
}


void
PictureFormat::WriteList(
	LittleEndianWriter& writer, const PictureOpList& list, int32 depth, bool& tooDeep)
{
	if (depth >= kMaxDepth) {
		tooDeep = true;
		return;
	}
	size_t start = writer.Size();
	writer.WriteUInt32(kMagic);
	writer.WriteUInt32(kVersion);
	writer.WriteUInt64(0);
	writer.WriteUInt32((uint32)list.CountOps());
	writer.WriteUInt32(0);
	for (const PictureOp& op : list.Ops()) {
		if (tooDeep || writer.Overflowed())
			return;
		WriteOp(writer, op, depth, tooDeep);
	}
	writer.PatchUInt64(start + 8, writer.Size() - start);
}


void
PictureFormat::WriteOp(LittleEndianWriter& writer, const PictureOp& op, int32 depth, bool& tooDeep)
{
	uint32 attachment = kAttachNone;
	if (op.picture)
		attachment = kAttachPicture;
	else if (op.bitmap)
		attachment = kAttachBitmap;

	writer.WriteUInt32(op.code);
	writer.WriteUInt32(op.floatCount);
	writer.WriteUInt32(op.intCount);
	writer.WriteUInt32(op.byteCount);
	writer.WriteUInt32(attachment);
	// The values are kept in their flattened form.
	writer.WriteBytes(op.data, op.DataSize());

	if (attachment == kAttachPicture) {
		const PictureOpList* nested = op.picture->_Ops();
		PictureOpList empty;
		WriteList(writer, nested != nullptr ? *nested : empty, depth + 1, tooDeep);
	} else if (attachment == kAttachBitmap)
		PictureBitmapCodec::Write(writer, *op.bitmap);
}


status_t
PictureFormat::ReadHeader(const uint8* header, uint64* totalSize, uint32* opCount)
{
	LittleEndianReader reader(header, kHeaderSize);
	uint32 magic, version, reserved;
	reader.ReadUInt32(magic);
	reader.ReadUInt32(version);
	reader.ReadUInt64(*totalSize);
	reader.ReadUInt32(*opCount);
	reader.ReadUInt32(reserved);
	if (magic != kMagic)
		return B_BAD_TYPE;
	if (version != kVersion)
		return B_UNSUPPORTED;
	if (reserved != 0 || *totalSize < kHeaderSize || *totalSize > kMaxSize)
		return B_BAD_DATA;
	if (*opCount > (*totalSize - kHeaderSize) / kOpHeaderSize)
		return B_BAD_DATA;
	return B_OK;
}


status_t
PictureFormat::Read(
	std::shared_ptr<const uint8> data, size_t size, std::shared_ptr<PictureOpList>& out)
{
	ReadState state;
	state.storage = std::move(data);
	return ReadList(state.storage.get(), size, state, &out);
}


status_t
PictureFormat::Check(const uint8* data, size_t size)
{
	ReadState state;
	state.checkOnly = true;
	return ReadList(data, size, state, nullptr);
}


// Inline in ReadList, which walks every op of every picture read or checked:
// the reader's place then stays in registers from op to op.
inline __attribute__((always_inline)) status_t
PictureFormat::ReadOp(LittleEndianReader& reader, ReadState& state, PictureOpList* list,
	PictureOp& op, uint64* misfits)
{
	// The five header words, then the values, which stay where they are:
	// the op points at them.
	const uint8* header;
	if (!reader.ReadSpan(kOpHeaderSize, &header))
		return B_BAD_DATA;
	LittleEndianReader fields(header, kOpHeaderSize);
	uint32 code, floats, ints, bytes, attachment;
	fields.ReadUInt32(code);
	fields.ReadUInt32(floats);
	fields.ReadUInt32(ints);
	fields.ReadUInt32(bytes);
	fields.ReadUInt32(attachment);
	uint64 dataSize = 4 * ((uint64)floats + ints) + bytes;
	const uint8* values;
	if (dataSize > reader.Left() || !reader.ReadSpan((size_t)dataSize, &values))
		return B_BAD_DATA;
	if (misfits != nullptr) {
		// Checking, most calls need their counts alone: their misfits are
		// gathered and told once the list ends, or before a call that needs
		// more is looked at, so that the first bad call decides the status.
		const CallTest& test = TestFor(code);
		if (attachment == kAttachNone && test.check == kNoCheck) {
			*misfits |= Misfit(test, floats, ints, bytes, attachment);
			return B_OK;
		}
		if (*misfits != 0)
			return B_BAD_DATA;
	}
	op.code = code;
	op.floatCount = floats;
	op.intCount = ints;
	op.byteCount = bytes;
	op.data = values;

	if (attachment != kAttachNone) {
		// Through a copy, so that the caller's reader never has its address
		// taken and stays in registers.
		LittleEndianReader rest = reader;
		status_t status = ReadAttachment(rest, state, list, attachment, op);
		if (status != B_OK)
			return status;
		reader = rest;
	}
	return FitsCall(op, attachment) ? B_OK : B_BAD_DATA;
}


WALKS_OPS_IN_SCALARS status_t
PictureFormat::ReadList(
	const uint8* data, size_t size, ReadState& state, std::shared_ptr<PictureOpList>* out)
{
	if (state.depth >= kMaxDepth)
		return B_BAD_DATA;
	if (size < kHeaderSize)
		return B_BAD_DATA;
	uint64 totalSize;
	uint32 opCount;
	status_t status = ReadHeader(data, &totalSize, &opCount);
	if (status != B_OK)
		return status;
	if (totalSize != size || opCount > state.opsLeft)
		return B_BAD_DATA;
	state.opsLeft -= opCount;

	LittleEndianReader reader(data + kHeaderSize, size - kHeaderSize);
	if (state.checkOnly) {
		// Checking sets no attachment, so one op serves them all.
		PictureOp op;
		uint64 misfits = 0;
		for (uint32 i = 0; i < opCount; i++) {
			status = ReadOp(reader, state, nullptr, op, &misfits);
			if (status != B_OK)
				return status;
		}
		return misfits == 0 && reader.Left() == 0 ? B_OK : B_BAD_DATA;
	}

	// The header's count is bounded by the bytes, so it may be reserved.
	auto list = std::make_shared<PictureOpList>();
	list->SetSource(state.storage);
	list->Ops().reserve(opCount);
	for (uint32 i = 0; i < opCount; i++) {
		status = ReadOp(reader, state, list.get(), list->Ops().emplace_back(), nullptr);
		if (status != B_OK)
			return status;
	}
	if (reader.Left() != 0)
		return B_BAD_DATA;
	*out = list;
	return B_OK;
}


// The nested picture or the bitmap after an op's values.
status_t
PictureFormat::ReadAttachment(LittleEndianReader& reader, ReadState& state, PictureOpList* list,
	uint32 attachment, PictureOp& op)
{
	if (attachment == kAttachPicture)
		return ReadNested(reader, state, list, op);
	if (attachment != kAttachBitmap)
		return B_BAD_DATA;
	if (state.checkOnly)
		return PictureBitmapCodec::Skip(reader);
	std::shared_ptr<const BBitmap> bitmap;
	status_t status = PictureBitmapCodec::Read(reader, bitmap);
	if (status != B_OK)
		return status;
	list->Keep(bitmap);
	op.bitmap = bitmap.get();
	return B_OK;
}


status_t
PictureFormat::ReadNested(
	LittleEndianReader& reader, ReadState& state, PictureOpList* list, PictureOp& op)
{
	if (reader.Left() < kHeaderSize)
		return B_BAD_DATA;
	uint64 totalSize;
	uint32 opCount;
	status_t status = ReadHeader(reader.Current(), &totalSize, &opCount);
	if (status != B_OK)
		return status;
	if (totalSize > reader.Left())
		return B_BAD_DATA;

	std::shared_ptr<PictureOpList> nested;
	state.depth++;
	status =
		ReadList(reader.Current(), (size_t)totalSize, state, state.checkOnly ? nullptr : &nested);
	state.depth--;
	if (status != B_OK)
		return status;
	reader.Skip((size_t)totalSize);
	if (state.checkOnly)
		return B_OK;
	std::shared_ptr<const BPicture> picture = BPicture::_FromOps(nested);
	list->Keep(picture);
	op.picture = picture.get();
	return B_OK;
}


bool
PictureFormat::IsWellFormed(const PictureOp& op)
{
	uint32 attachment = kAttachNone;
	if (op.picture != nullptr)
		attachment = op.bitmap != nullptr ? kAttachInvalid : kAttachPicture;
	else if (op.bitmap != nullptr)
		attachment = kAttachBitmap;
	return FitsCall(op, attachment);
}
