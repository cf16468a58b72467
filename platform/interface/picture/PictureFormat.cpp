#include "PictureFormat.h"

#include "Picture.h"
#include "PictureBitmapCodec.h"
#include "PictureOpList.h"
#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"

namespace {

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
	const uint8* bytes = op.Bytes();
	size_t start = 0;
	int32 names = 0;
	for (size_t i = 0; i < op.byteCount; i++) {
		if (bytes[i] != 0)
			continue;
		size_t length = i - start;
		if (length == 0 || length >= kMaxNameLength)
			return false;
		names++;
		start = i + 1;
	}
	return names == 2 && start == op.byteCount;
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


// Checks that a known call carries what playing it needs, by the table of
// call shapes; every picture read goes through here once per call. Unknown
// calls are kept as they are and skipped when played.
inline bool
FitsCall(const PictureOp& op, uint32 attachment)
{
	if (op.code == 0 || op.code >= kCallShapeCount)
		return true;
	const CallShape& shape = kCallShapes[op.code];
	if (attachment != shape.attachment || (shape.ints != kAny && op.intCount != (uint32)shape.ints)
		|| (shape.bytes != kAny && op.byteCount != (uint32)shape.bytes))
		return false;
	uint32 floats = op.floatCount;
	bool floatsFit;
	switch (shape.floatRule) {
		case kExactly:
			floatsFit = floats == shape.floats;
			break;
		case kMultipleOf:
			floatsFit = floats % shape.floats == 0;
			break;
		case kTwoOrFour:
			floatsFit = floats == 2 || floats == 4;
			break;
		default:
			floatsFit = (uint64)floats == 4 * (uint64)op.intCount;
			break;
	}
	if (!floatsFit)
		return false;
	if (shape.check == kFontName)
		return IsFontName(op);
	if (shape.check == kShapePoints)
		return ShapePointCount(op) == floats / 2;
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
PictureFormat::ReadOp(
	LittleEndianReader& reader, ReadState& state, PictureOpList* list, PictureOp& op)
{
	// The five header words, then the values, which stay where they are:
	// the op points at them.
	const uint8* header;
	if (!reader.ReadSpan(kOpHeaderSize, &header))
		return B_BAD_DATA;
	LittleEndianReader fields(header, kOpHeaderSize);
	uint32 attachment = 0;
	fields.ReadUInt32(op.code);
	fields.ReadUInt32(op.floatCount);
	fields.ReadUInt32(op.intCount);
	fields.ReadUInt32(op.byteCount);
	fields.ReadUInt32(attachment);
	uint64 dataSize = 4 * ((uint64)op.floatCount + op.intCount) + op.byteCount;
	if (dataSize > reader.Left() || !reader.ReadSpan((size_t)dataSize, &op.data))
		return B_BAD_DATA;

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


status_t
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
		for (uint32 i = 0; i < opCount; i++) {
			status = ReadOp(reader, state, nullptr, op);
			if (status != B_OK)
				return status;
		}
		return reader.Left() == 0 ? B_OK : B_BAD_DATA;
	}

	// The header's count is bounded by the bytes, so it may be reserved.
	auto list = std::make_shared<PictureOpList>();
	list->SetSource(state.storage);
	list->Ops().reserve(opCount);
	for (uint32 i = 0; i < opCount; i++) {
		status = ReadOp(reader, state, list.get(), list->Ops().emplace_back());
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
