#pragma once

// One recorded drawing call of a BPicture. Every call is stored in the same
// generic shape (floats for coordinates, integers for modes and flags, bytes
// for text, patterns and shape verbs, plus an optional nested picture or
// bitmap) so that the flattened form can be read and checked without
// knowing each call, and so that unknown calls from a newer writer survive a
// round trip.

#include <memory>
#include <vector>

#include <SupportDefs.h>

class BBitmap;
class BPicture;

enum picture_op_code : uint32 {
	kPicSetHighColor = 1,		// ints: rgba packed
	kPicSetLowColor,			// ints: rgba packed
	kPicSetPenSize,				// floats: size
	kPicMovePenTo,				// floats: x, y
	kPicSetDrawingMode,			// ints: mode
	kPicSetBlendingMode,		// ints: source alpha, alpha function
	kPicSetFont,				// floats: size; bytes: family NUL style NUL
	kPicSetOrigin,				// floats: x, y
	kPicSetScale,				// floats: scale
	kPicPushState,
	kPicPopState,
	kPicClipToRects,			// floats: 4 per rect; ints: 1 = clip set, 0 = cleared
	kPicStrokeLine,				// floats: x0, y0, x1, y1; bytes: pattern
	kPicStrokeLineArray,		// floats: 4 per line; ints: colour per line
	kPicStrokeRect,				// floats: rect; bytes: pattern
	kPicFillRect,				// floats: rect; bytes: pattern
	kPicStrokeRoundRect,		// floats: rect, rx, ry; bytes: pattern
	kPicFillRoundRect,			// floats: rect, rx, ry; bytes: pattern
	kPicStrokeEllipse,			// floats: rect; bytes: pattern
	kPicFillEllipse,			// floats: rect; bytes: pattern
	kPicStrokeArc,				// floats: rect, start, span; bytes: pattern
	kPicFillArc,				// floats: rect, start, span; bytes: pattern
	kPicStrokePolygon,			// floats: 2 per point; ints: closed; bytes: pattern
	kPicFillPolygon,			// floats: 2 per point; bytes: pattern
	kPicStrokeShape,			// floats: 2 per point; ints: verbs; bytes: pattern
	kPicFillShape,				// floats: 2 per point; ints: verbs; bytes: pattern
	kPicDrawString,				// floats: x, y [, delta nonspace, space]; bytes: UTF-8
	kPicDrawBitmap,				// floats: src rect, dst rect; bitmap attached
	kPicDrawPicture,			// floats: x, y; picture attached
};

// Verbs of a recorded shape, one int each; the points they consume follow
// in order in the floats.
enum picture_shape_verb : int32 {
	kShapeMoveTo = 1,		// 1 point
	kShapeLineTo = 2,		// 1 point
	kShapeBezierTo = 3,		// 3 points
	kShapeClose = 4,		// none
};

struct PictureOp {
	uint32 code = 0;
	std::vector<float> floats;
	std::vector<int32> ints;
	std::vector<uint8> bytes;
	// Kept immutable once recorded, so copies of a picture can share them.
	std::shared_ptr<const BPicture> picture;
	std::shared_ptr<const BBitmap> bitmap;
};
