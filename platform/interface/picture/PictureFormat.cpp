#include "PictureFormat.h"

#include "Picture.h"
#include "PictureBitmapCodec.h"
#include "PictureOpList.h"
#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"

namespace {

// The smallest op record: its five header fields.
const size_t kMinOpSize = 20;
const size_t kPatternSize = 8;

}	// namespace


status_t PictureFormat::Write(const PictureOpList& list, std::vector<uint8>& out)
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


void PictureFormat::WriteList(LittleEndianWriter& writer, const PictureOpList& list,
	int32 depth, bool& tooDeep)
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


void PictureFormat::WriteOp(LittleEndianWriter& writer, const PictureOp& op, int32 depth,
	bool& tooDeep)
{
	uint32 attachment = kAttachNone;
	if (op.picture)
		attachment = kAttachPicture;
	else if (op.bitmap)
		attachment = kAttachBitmap;

	writer.WriteUInt32(op.code);
	writer.WriteUInt32((uint32)op.floats.size());
	writer.WriteUInt32((uint32)op.ints.size());
	writer.WriteUInt32((uint32)op.bytes.size());
	writer.WriteUInt32(attachment);
	for (float value : op.floats)
		writer.WriteFloat(value);
	for (int32 value : op.ints)
		writer.WriteUInt32((uint32)value);
	writer.WriteBytes(op.bytes.data(), op.bytes.size());

	if (attachment == kAttachPicture) {
		const PictureOpList* nested = op.picture->_Ops();
		PictureOpList empty;
		WriteList(writer, nested != nullptr ? *nested : empty, depth + 1, tooDeep);
	} else if (attachment == kAttachBitmap)
		PictureBitmapCodec::Write(writer, *op.bitmap);
}


status_t PictureFormat::ReadHeader(const uint8* header, uint64* totalSize,
	uint32* opCount)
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
	if (*opCount > (*totalSize - kHeaderSize) / kMinOpSize)
		return B_BAD_DATA;
	return B_OK;
}


status_t PictureFormat::Read(const uint8* data, size_t size,
	std::shared_ptr<PictureOpList>& out)
{
	ReadState state;
	return ReadList(data, size, state, out);
}


status_t PictureFormat::ReadList(const uint8* data, size_t size, ReadState& state,
	std::shared_ptr<PictureOpList>& out)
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

	auto list = std::make_shared<PictureOpList>();
	LittleEndianReader reader(data + kHeaderSize, size - kHeaderSize);
	for (uint32 i = 0; i < opCount; i++) {
		status = ReadOp(reader, state, list->Ops().emplace_back());
		if (status != B_OK)
			return status;
	}
	if (reader.Left() != 0)
		return B_BAD_DATA;
	out = list;
	return B_OK;
}


status_t PictureFormat::ReadOp(LittleEndianReader& reader, ReadState& state, PictureOp& op)
{
	uint32 floatCount, intCount, byteCount, attachment;
	if (!reader.ReadUInt32(op.code) || !reader.ReadUInt32(floatCount)
		|| !reader.ReadUInt32(intCount) || !reader.ReadUInt32(byteCount)
		|| !reader.ReadUInt32(attachment))
		return B_BAD_DATA;
	if (!reader.ReadArray(op.floats, floatCount, 4,
			[&](float& v) { return reader.ReadFloat(v); })
		|| !reader.ReadArray(op.ints, intCount, 4,
			[&](int32& v) { return reader.ReadInt32(v); })
		|| !reader.ReadArray(op.bytes, byteCount, 1,
			[&](uint8& v) { return reader.ReadBytes(&v, 1); }))
		return B_BAD_DATA;

	status_t status = B_OK;
	switch (attachment) {
		case kAttachNone:
			break;
		case kAttachPicture:
			status = ReadNested(reader, state, op);
			break;
		case kAttachBitmap:
			status = PictureBitmapCodec::Read(reader, op.bitmap);
			break;
		default:
			return B_BAD_DATA;
	}
	if (status != B_OK)
		return status;
	return IsWellFormed(op) ? B_OK : B_BAD_DATA;
}


status_t PictureFormat::ReadNested(LittleEndianReader& reader, ReadState& state, PictureOp& op)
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

	std::shared_ptr<PictureOpList> list;
	state.depth++;
	status = ReadList(reader.Current(), (size_t)totalSize, state, list);
	state.depth--;
	if (status != B_OK)
		return status;
	reader.Skip((size_t)totalSize);
	op.picture = BPicture::_FromOps(list);
	return op.picture ? B_OK : B_NO_MEMORY;
}


// Checks that a known call carries what playing it needs. Unknown calls are
// kept as they are and skipped when played.
bool PictureFormat::IsWellFormed(const PictureOp& op)
{
	size_t floats = op.floats.size();
	size_t ints = op.ints.size();
	size_t bytes = op.bytes.size();
	bool plain = !op.picture && !op.bitmap;
	bool pattern = bytes == kPatternSize;

	switch (op.code) {
		case kPicSetHighColor:
		case kPicSetLowColor:
		case kPicSetDrawingMode:
			return plain && floats == 0 && ints == 1 && bytes == 0;
		case kPicSetBlendingMode:
			return plain && floats == 0 && ints == 2 && bytes == 0;
		case kPicSetPenSize:
		case kPicSetScale:
			return plain && floats == 1 && ints == 0 && bytes == 0;
		case kPicMovePenTo:
		case kPicSetOrigin:
			return plain && floats == 2 && ints == 0 && bytes == 0;
		case kPicSetFont:
			return plain && floats == 1 && ints == 0 && IsFontName(op.bytes);
		case kPicPushState:
		case kPicPopState:
			return plain && floats == 0 && ints == 0 && bytes == 0;
		case kPicClipToRects:
			return plain && floats % 4 == 0 && ints == 1 && bytes == 0;
		case kPicStrokeLine:
		case kPicStrokeRect:
		case kPicFillRect:
		case kPicStrokeEllipse:
		case kPicFillEllipse:
			return plain && floats == 4 && ints == 0 && pattern;
		case kPicStrokeRoundRect:
		case kPicFillRoundRect:
		case kPicStrokeArc:
		case kPicFillArc:
			return plain && floats == 6 && ints == 0 && pattern;
		case kPicStrokeLineArray:
			return plain && floats == ints * 4 && bytes == 0;
		case kPicStrokePolygon:
			return plain && floats % 2 == 0 && ints == 1 && pattern;
		case kPicFillPolygon:
			return plain && floats % 2 == 0 && ints == 0 && pattern;
		case kPicStrokeShape:
		case kPicFillShape:
			return plain && pattern && floats % 2 == 0
				&& ShapePointCount(op.ints) == floats / 2;
		case kPicDrawString:
			return plain && (floats == 2 || floats == 4) && ints == 0;
		case kPicDrawBitmap:
			return op.bitmap && !op.picture && floats == 8 && ints == 0 && bytes == 0;
		case kPicDrawPicture:
			return op.picture && !op.bitmap && floats == 2 && ints == 0 && bytes == 0;
		default:
			return true;
	}
}


// A font is named by family and style, each NUL-terminated and non-empty.
bool PictureFormat::IsFontName(const std::vector<uint8>& bytes)
{
	const size_t kMaxNameLength = 64;
	size_t start = 0;
	int32 names = 0;
	for (size_t i = 0; i < bytes.size(); i++) {
		if (bytes[i] != 0)
			continue;
		size_t length = i - start;
		if (length == 0 || length >= kMaxNameLength)
			return false;
		names++;
		start = i + 1;
	}
	return names == 2 && start == bytes.size();
}


// The points a shape's verbs consume, or SIZE_MAX for an unknown verb so
// that the count never matches.
size_t PictureFormat::ShapePointCount(const std::vector<int32>& verbs)
{
	size_t points = 0;
	for (int32 verb : verbs) {
		switch (verb) {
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
