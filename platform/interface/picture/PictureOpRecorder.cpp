/*
 * Turns drawing and state calls into ops at the end of a picture's op list, for PicturePlayer to
 * replay. State setters first run the DrawingSink version, so CurrentState follows the recording;
 * those that can be refused then append nothing. Drawing calls append floats, ints and bytes in a
 * layout the player reads back by index, so both sides must change together. The list copies that
 * data, while bitmaps and nested pictures are attached to the op as plain pointers and handed to
 * the list's Keep, which owns them.
 */
#include "PictureOpRecorder.h"

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "Bitmap.h"
#include "Font.h"
#include "Picture.h"
#include "PictureBitmapCodec.h"
#include "PictureColor.h"
#include "PictureOpList.h"
#include "Region.h"
#include "Shape.h"
#include "ViewState.h"

namespace {

// The floats of points, x then y each.
std::vector<float>
Coordinates(const BPoint* points, int32 count)
{
	std::vector<float> floats;
	// count must not be negative, as the cast would make it a huge size. Three points give six
	// floats.
	floats.reserve((size_t)count * 2);
	for (int32 i = 0; i < count; i++)
		floats.insert(floats.end(), {points[i].x, points[i].y});
	return floats;
}

// Appends name, cut to maxLength, and its NUL.
void
AddName(std::string& bytes, const char* name, size_t maxLength)
{
	// strnlen reads no more than maxLength bytes, even when the buffer has no NUL. A null name
	// adds just the NUL, so whatever follows it can still be found.
	size_t length = name != nullptr ? strnlen(name, maxLength) : 0;
	bytes.append(name != nullptr ? name : "", length);
	bytes.push_back('\0');
}

} // namespace


// Asks the picture for its list on each call instead of holding on to it, since a picture that
// shares its content copies it before changing. The arrays may be locals of the caller: the list
// writes them into its own storage before returning. The returned op is the new last one, open for
// an attachment.
PictureOp&
PictureOpRecorder::Append(uint32 code, const float* floats, size_t floatCount, const int32* ints,
	size_t intCount, const void* bytes, size_t byteCount)
{
	return fPicture->_MutableOps().Append(
		code, floats, floatCount, ints, intCount, bytes, byteCount);
}


void
PictureOpRecorder::AppendColor(uint32 code, rgb_color color)
{
	// Red sits in the low byte: red 1, green 2, blue 3 and alpha 255 become 0xFF030201. PlayState
	// unpacks it with the same class.
	int32 packed = PictureColor::Pack(color);
	Append(code, nullptr, 0, &packed, 1);
}


void
PictureOpRecorder::AppendPoint(uint32 code, BPoint point)
{
	float floats[2] = {point.x, point.y};
	Append(code, floats, 2);
}


// The rectangle's floats, then extraCount more, then the pattern.
void
PictureOpRecorder::AppendShaped(
	uint32 code, BRect rect, const pattern& p, float extra0, float extra1, size_t extraCount)
{
	// Plain shapes store the first four floats. Arcs and rounded rectangles pass an extraCount of
	// 2 and store six, which the player reads at indexes 4 and 5. The array has no room for an
	// extraCount above 2.
	float floats[6] = {rect.left, rect.top, rect.right, rect.bottom, extra0, extra1};
	Append(code, floats, 4 + extraCount, nullptr, 0, p.data, sizeof(p.data));
}


bool
PictureOpRecorder::SetHighColor(rgb_color color)
{
	DrawingSink::SetHighColor(color);
	AppendColor(kPicSetHighColor, color);
	return true;
}


bool
PictureOpRecorder::SetLowColor(rgb_color color)
{
	DrawingSink::SetLowColor(color);
	AppendColor(kPicSetLowColor, color);
	return true;
}


bool
PictureOpRecorder::SetPenSize(float size)
{
	// A size the sink refuses leaves no op, and the caller gets the same false. The pen position,
	// drawing mode, origin and scale setters work this way too.
	if (!DrawingSink::SetPenSize(size))
		return false;
	Append(kPicSetPenSize, &size, 1);
	return true;
}


bool
PictureOpRecorder::MovePenTo(BPoint where)
{
	if (!DrawingSink::MovePenTo(where))
		return false;
	AppendPoint(kPicMovePenTo, where);
	return true;
}


bool
PictureOpRecorder::SetDrawingMode(drawing_mode mode)
{
	if (!DrawingSink::SetDrawingMode(mode))
		return false;
	int32 value = (int32)mode;
	Append(kPicSetDrawingMode, nullptr, 0, &value, 1);
	return true;
}


bool
PictureOpRecorder::SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc)
{
	DrawingSink::SetBlendingMode(srcAlpha, alphaFunc);
	// Reads the modes back from the state instead of storing the arguments, so the op holds what
	// this view really uses after the call.
	const ViewState& state = CurrentState();
	int32 values[2] = {(int32)state.srcAlpha, (int32)state.alphaFunc};
	Append(kPicSetBlendingMode, nullptr, 0, values, 2);
	return true;
}


// The font is stored as the view holds it afterwards, by family, style and
// size; a font without names cannot be found again when played.
bool
PictureOpRecorder::SetFont(const BFont& font, uint32 mask)
{
	// mask matters only to this call and is not stored. Whichever parts it selects, the op gets
	// family, style and size together, read back from the state.
	DrawingSink::SetFont(font, mask);
	font_family family;
	font_style style;
	const BFont& current = CurrentState().font;
	current.GetFamilyAndStyle(&family, &style);
	if (family[0] == '\0' || style[0] == '\0')
		return true;
	float size = current.Size();
	std::string names;
	// Two NUL-ended strings in a row: "Sans" and "Bold" take 4 + 1 + 4 + 1 = 10 bytes, and
	// PlayFont finds the style just past the first NUL.
	AddName(names, family, B_FONT_FAMILY_LENGTH);
	AddName(names, style, B_FONT_STYLE_LENGTH);
	Append(kPicSetFont, &size, 1, nullptr, 0, names.data(), names.size());
	return true;
}


bool
PictureOpRecorder::SetOrigin(BPoint origin)
{
	if (!DrawingSink::SetOrigin(origin))
		return false;
	AppendPoint(kPicSetOrigin, origin);
	return true;
}


bool
PictureOpRecorder::SetScale(float scale)
{
	if (!DrawingSink::SetScale(scale))
		return false;
	Append(kPicSetScale, &scale, 1);
	return true;
}


bool
PictureOpRecorder::PushState()
{
	DrawingSink::PushState();
	Append(kPicPushState, nullptr, 0);
	return true;
}


bool
PictureOpRecorder::PopState()
{
	// A pop that the base refuses must leave no op, or playback would see a pop that never
	// happened here.
	if (!DrawingSink::PopState())
		return false;
	Append(kPicPopState, nullptr, 0);
	return true;
}


bool
PictureOpRecorder::ConstrainClippingRegion(const BRegion* region)
{
	DrawingSink::ConstrainClippingRegion(region);
	// The int tells no clipping from an empty region, as both come without floats. Null stores 0,
	// an empty region stores 1, and a region of two rectangles stores 1 and eight floats.
	int32 set = region != nullptr ? 1 : 0;
	std::vector<float> floats;
	for (int32 i = 0; region != nullptr && i < region->CountRects(); i++) {
		BRect rect = region->RectAt(i);
		floats.insert(floats.end(), {rect.left, rect.top, rect.right, rect.bottom});
	}
	Append(kPicClipToRects, floats.data(), floats.size(), &set, 1);
	return true;
}


void
PictureOpRecorder::StrokeLine(BPoint start, BPoint end, const pattern& p)
{
	// The op holds both ends of the line, so playing it does not depend on where the pen is.
	if (!StartLine(start, end))
		return;
	float floats[4] = {start.x, start.y, end.x, end.y};
	Append(kPicStrokeLine, floats, 4, nullptr, 0, p.data, sizeof(p.data));
}


void
PictureOpRecorder::StrokeLineArray(
	int32 count, const BPoint* starts, const BPoint* ends, const rgb_color* colors)
{
	if (count <= 0 || starts == nullptr || ends == nullptr || colors == nullptr)
		return;
	// Each line has its own colour in place of a pattern. Two lines give eight floats and two
	// ints, and PlayLineArray takes the number of lines from the ints.
	std::vector<float> floats;
	std::vector<int32> packed;
	floats.reserve((size_t)count * 4);
	packed.reserve((size_t)count);
	for (int32 i = 0; i < count; i++) {
		floats.insert(floats.end(), {starts[i].x, starts[i].y, ends[i].x, ends[i].y});
		packed.push_back(PictureColor::Pack(colors[i]));
	}
	Append(kPicStrokeLineArray, floats.data(), floats.size(), packed.data(), packed.size());
}


void
PictureOpRecorder::StrokeRect(BRect rect, const pattern& p)
{
	if (IsFinite(rect))
		AppendShaped(kPicStrokeRect, rect, p);
}


void
PictureOpRecorder::FillRect(BRect rect, const pattern& p)
{
	if (IsFinite(rect))
		AppendShaped(kPicFillRect, rect, p);
}


void
PictureOpRecorder::StrokeRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p)
{
	if (!IsFinite(rect))
		return;
	AppendShaped(kPicStrokeRoundRect, rect, p, xRadius, yRadius, 2);
}


void
PictureOpRecorder::FillRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p)
{
	if (!IsFinite(rect))
		return;
	AppendShaped(kPicFillRoundRect, rect, p, xRadius, yRadius, 2);
}


bool
PictureOpRecorder::IsRecordable(BRect rect, float startAngle, float arcAngle) const
{
	return IsFinite(rect) && isfinite(startAngle) && isfinite(arcAngle);
}


void
PictureOpRecorder::StrokeEllipse(BRect rect, const pattern& p)
{
	// StrokeArc checks the rectangle and turns exactly these angles back into the ellipse op.
	StrokeArc(rect, 0, 360, p);
}


void
PictureOpRecorder::FillEllipse(BRect rect, const pattern& p)
{
	FillArc(rect, 0, 360, p);
}


// A whole turn from three o'clock is stored as the ellipse.
void
PictureOpRecorder::StrokeArc(BRect rect, float startAngle, float arcAngle, const pattern& p)
{
	if (!IsRecordable(rect, startAngle, arcAngle))
		return;
	// Both angles must match exactly. A full turn that starts at 90 stays an arc and keeps its
	// angles.
	if (startAngle == 0 && arcAngle == 360) {
		AppendShaped(kPicStrokeEllipse, rect, p);
		return;
	}
	AppendShaped(kPicStrokeArc, rect, p, startAngle, arcAngle, 2);
}


void
PictureOpRecorder::FillArc(BRect rect, float startAngle, float arcAngle, const pattern& p)
{
	if (!IsRecordable(rect, startAngle, arcAngle))
		return;
	if (startAngle == 0 && arcAngle == 360) {
		AppendShaped(kPicFillEllipse, rect, p);
		return;
	}
	AppendShaped(kPicFillArc, rect, p, startAngle, arcAngle, 2);
}


void
PictureOpRecorder::StrokePolygon(const BPoint* points, int32 count, bool closed, const pattern& p)
{
	// Besides dropping single points, this keeps a negative count away from Coordinates.
	if (points == nullptr || count < 2)
		return;
	std::vector<float> floats = Coordinates(points, count);
	int32 isClosed = closed ? 1 : 0;
	Append(kPicStrokePolygon, floats.data(), floats.size(), &isClosed, 1, p.data, sizeof(p.data));
}


void
PictureOpRecorder::FillPolygon(const BPoint* points, int32 count, const pattern& p)
{
	if (points == nullptr || count < 2)
		return;
	std::vector<float> floats = Coordinates(points, count);
	Append(kPicFillPolygon, floats.data(), floats.size(), nullptr, 0, p.data, sizeof(p.data));
}


void
PictureOpRecorder::AppendShape(uint32 code, const BShape* shape, const pattern& p)
{
	if (shape == nullptr || shape->CountOps() == 0)
		return;
	// Only their order ties verbs to points: a move or a line uses one point, a Bezier three, a
	// close none. A move, a Bezier and a close store three ints and eight floats, which
	// PlayOutline walks in step.
	std::vector<int32> verbs(shape->Ops(), shape->Ops() + shape->CountOps());
	std::vector<float> floats = Coordinates(shape->Points(), shape->CountPoints());
	Append(code, floats.data(), floats.size(), verbs.data(), verbs.size(), p.data, sizeof(p.data));
}


void
PictureOpRecorder::StrokeShape(const BShape* shape, const pattern& p)
{
	AppendShape(kPicStrokeShape, shape, p);
}


void
PictureOpRecorder::FillShape(const BShape* shape, const pattern& p)
{
	AppendShape(kPicFillShape, shape, p);
}


void
PictureOpRecorder::DrawString(
	const char* text, int32 length, BPoint where, const escapement_delta* delta)
{
	escapement_delta extra;
	std::string valid = StartString(text, length, where, delta, &extra);
	if (valid.empty())
		return;
	// The float count itself says whether escapements were given: two floats for the position
	// alone, four with a delta. PlayString tests for exactly four.
	float floats[4] = {where.x, where.y, extra.nonspace, extra.space};
	Append(
		kPicDrawString, floats, delta != nullptr ? 4 : 2, nullptr, 0, valid.data(), valid.size());
}


void
PictureOpRecorder::DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst)
{
	if (!IsDrawable(bitmap, src, dst))
		return;
	// The copy has its own pixels, so later drawing into the caller's bitmap leaves the picture
	// alone. It is made before the op, so a failed copy cannot leave an op without its bitmap.
	std::shared_ptr<const BBitmap> copy = PictureBitmapCodec::Copy(*bitmap);
	if (!copy)
		return;
	float floats[8] = {
		src.left, src.top, src.right, src.bottom, dst.left, dst.top, dst.right, dst.bottom};
	Append(kPicDrawBitmap, floats, 8).bitmap = copy.get();
	// The op has only a raw pointer, so the list must hold the copy for as long as the op can be
	// played.
	fPicture->_MutableOps().Keep(copy);
}


void
PictureOpRecorder::DrawPicture(const BPicture* picture, BPoint where)
{
	if (picture == nullptr || !IsFinite(where))
		return;
	float floats[2] = {where.x, where.y};
	PictureOp& op = Append(kPicDrawPicture, floats, 2);
	// A copy shares the content; recording into the original later copies
	// it first, so what was recorded here stays as it was.
	auto copy = std::make_shared<const BPicture>(*picture);
	op.picture = copy.get();
	fPicture->_MutableOps().Keep(copy);
}
