#pragma once

// One recorded drawing call of a BPicture. Every call is stored in the same
// generic shape (floats for coordinates, integers for modes and flags, bytes
// for text, patterns and shape verbs, plus an optional nested picture or
// bitmap) so that the flattened form can be read and checked without
// knowing each call, and so that unknown calls from a newer writer survive a
// round trip. The floats, ints and bytes are kept as they are flattened, in
// memory of the op's list: a read picture's ops point into the bytes it was
// read from, so reading copies nothing per call. An op holds no resource of
// its own; its list keeps everything it points to.

#include <SupportDefs.h>

#include "LittleEndianReader.h"

class BBitmap;
class BPicture;

enum picture_op_code : uint32 {
	kPicSetHighColor = 1, // ints: rgba packed
	kPicSetLowColor, // ints: rgba packed
	kPicSetPenSize, // floats: size
	kPicMovePenTo, // floats: x, y
	kPicSetDrawingMode, // ints: mode
	kPicSetBlendingMode, // ints: source alpha, alpha function
	kPicSetFont, // floats: size; bytes: family NUL style NUL
	kPicSetOrigin, // floats: x, y
	kPicSetScale, // floats: scale
	kPicPushState,
	kPicPopState,
	kPicClipToRects, // floats: 4 per rect; ints: 1 = clip set, 0 = cleared
	kPicStrokeLine, // floats: x0, y0, x1, y1; bytes: pattern
	kPicStrokeLineArray, // floats: 4 per line; ints: colour per line
	kPicStrokeRect, // floats: rect; bytes: pattern
	kPicFillRect, // floats: rect; bytes: pattern
	kPicStrokeRoundRect, // floats: rect, rx, ry; bytes: pattern
	kPicFillRoundRect, // floats: rect, rx, ry; bytes: pattern
	kPicStrokeEllipse, // floats: rect; bytes: pattern
	kPicFillEllipse, // floats: rect; bytes: pattern
	kPicStrokeArc, // floats: rect, start, span; bytes: pattern
	kPicFillArc, // floats: rect, start, span; bytes: pattern
	kPicStrokePolygon, // floats: 2 per point; ints: closed; bytes: pattern
	kPicFillPolygon, // floats: 2 per point; bytes: pattern
	kPicStrokeShape, // floats: 2 per point; ints: verbs; bytes: pattern
	kPicFillShape, // floats: 2 per point; ints: verbs; bytes: pattern
	kPicDrawString, // floats: x, y [, delta nonspace, space]; bytes: UTF-8
	kPicDrawBitmap, // floats: src rect, dst rect; bitmap attached
	kPicDrawPicture, // floats: x, y; picture attached
};

// Verbs of a recorded shape, one int each; the points they consume follow
// in order in the floats.
enum picture_shape_verb : int32 {
	kShapeMoveTo = 1, // 1 point
	kShapeLineTo = 2, // 1 point
	kShapeBezierTo = 3, // 3 points
	kShapeClose = 4, // none
};

struct PictureOp {
	uint32 code = 0;
	uint32 floatCount = 0;
	uint32 intCount = 0;
	uint32 byteCount = 0;
	// The floats, then the ints (little-endian words), then the bytes.
	const uint8* data = nullptr;
	// An attached nested picture or bitmap, kept by the op's list and
	// immutable once recorded, so that copies of a picture can share them.
	const BPicture* picture = nullptr;
	const BBitmap* bitmap = nullptr;

	float Float(size_t index) const
	{
		float value = 0;
		LittleEndianReader(data + 4 * index, 4).ReadFloat(value);
		return value;
	}
	int32 Int(size_t index) const
	{
		int32 value = 0;
		LittleEndianReader(data + 4 * (floatCount + index), 4).ReadInt32(value);
		return value;
	}
	const uint8* Bytes() const { return data + 4 * ((size_t)floatCount + intCount); }
	// Bytes the floats, ints and bytes take together.
	size_t DataSize() const { return 4 * ((size_t)floatCount + intCount) + byteCount; }
};
