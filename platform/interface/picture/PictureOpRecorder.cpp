#include "PictureOpRecorder.h"

#include <math.h>
#include <string.h>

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

void AddPoint(PictureOp& op, BPoint point)
{
	op.floats.push_back(point.x);
	op.floats.push_back(point.y);
}

void AddRect(PictureOp& op, BRect rect)
{
	op.floats.insert(op.floats.end(), {rect.left, rect.top, rect.right, rect.bottom});
}

void AddPattern(PictureOp& op, const pattern& p)
{
	op.bytes.assign(p.data, p.data + sizeof(p.data));
}

void AddName(PictureOp& op, const char* name, size_t maxLength)
{
	size_t length = name != nullptr ? strnlen(name, maxLength) : 0;
	op.bytes.insert(op.bytes.end(), name, name + length);
	op.bytes.push_back(0);
}

}	// namespace


PictureOp& PictureOpRecorder::Append(uint32 code)
{
	return fPicture->_MutableOps().Append(code);
}


void PictureOpRecorder::AppendColor(uint32 code, rgb_color color)
{
	Append(code).ints.push_back(PictureColor::Pack(color));
}


PictureOp& PictureOpRecorder::AppendShaped(uint32 code, BRect rect, const pattern& p)
{
	PictureOp& op = Append(code);
	AddRect(op, rect);
	AddPattern(op, p);
	return op;
}


bool PictureOpRecorder::SetHighColor(rgb_color color)
{
	DrawingSink::SetHighColor(color);
	AppendColor(kPicSetHighColor, color);
	return true;
}


bool PictureOpRecorder::SetLowColor(rgb_color color)
{
	DrawingSink::SetLowColor(color);
	AppendColor(kPicSetLowColor, color);
	return true;
}


bool PictureOpRecorder::SetPenSize(float size)
{
	if (!DrawingSink::SetPenSize(size))
		return false;
	Append(kPicSetPenSize).floats.push_back(size);
	return true;
}


bool PictureOpRecorder::MovePenTo(BPoint where)
{
	if (!DrawingSink::MovePenTo(where))
		return false;
	AddPoint(Append(kPicMovePenTo), where);
	return true;
}


bool PictureOpRecorder::SetDrawingMode(drawing_mode mode)
{
	if (!DrawingSink::SetDrawingMode(mode))
		return false;
	Append(kPicSetDrawingMode).ints.push_back((int32)mode);
	return true;
}


bool PictureOpRecorder::SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc)
{
	DrawingSink::SetBlendingMode(srcAlpha, alphaFunc);
	const ViewState& state = CurrentState();
	PictureOp& op = Append(kPicSetBlendingMode);
	op.ints = {(int32)state.srcAlpha, (int32)state.alphaFunc};
	return true;
}


// The font is stored as the view holds it afterwards, by family, style and
// size; a font without names cannot be found again when played.
bool PictureOpRecorder::SetFont(const BFont& font, uint32 mask)
{
	DrawingSink::SetFont(font, mask);
	font_family family;
	font_style style;
	const BFont& current = CurrentState().font;
	current.GetFamilyAndStyle(&family, &style);
	if (family[0] == '\0' || style[0] == '\0')
		return true;
	PictureOp& op = Append(kPicSetFont);
	op.floats.push_back(current.Size());
	AddName(op, family, B_FONT_FAMILY_LENGTH);
	AddName(op, style, B_FONT_STYLE_LENGTH);
	return true;
}


bool PictureOpRecorder::SetOrigin(BPoint origin)
{
	if (!DrawingSink::SetOrigin(origin))
		return false;
	AddPoint(Append(kPicSetOrigin), origin);
	return true;
}


bool PictureOpRecorder::SetScale(float scale)
{
	if (!DrawingSink::SetScale(scale))
		return false;
	Append(kPicSetScale).floats.push_back(scale);
	return true;
}


bool PictureOpRecorder::PushState()
{
	DrawingSink::PushState();
	Append(kPicPushState);
	return true;
}


bool PictureOpRecorder::PopState()
{
	if (!DrawingSink::PopState())
		return false;
	Append(kPicPopState);
	return true;
}


bool PictureOpRecorder::ConstrainClippingRegion(const BRegion* region)
{
	DrawingSink::ConstrainClippingRegion(region);
	PictureOp& op = Append(kPicClipToRects);
	op.ints.push_back(region != nullptr ? 1 : 0);
	if (region == nullptr)
		return true;
	for (int32 i = 0; i < region->CountRects(); i++)
		AddRect(op, region->RectAt(i));
	return true;
}


void PictureOpRecorder::StrokeLine(BPoint start, BPoint end, const pattern& p)
{
	if (!StartLine(start, end))
		return;
	PictureOp& op = Append(kPicStrokeLine);
	AddPoint(op, start);
	AddPoint(op, end);
	AddPattern(op, p);
}


void PictureOpRecorder::StrokeLineArray(int32 count, const BPoint* starts,
	const BPoint* ends, const rgb_color* colors)
{
	if (count <= 0 || starts == nullptr || ends == nullptr || colors == nullptr)
		return;
	PictureOp& op = Append(kPicStrokeLineArray);
	op.floats.reserve((size_t)count * 4);
	op.ints.reserve((size_t)count);
	for (int32 i = 0; i < count; i++) {
		AddPoint(op, starts[i]);
		AddPoint(op, ends[i]);
		op.ints.push_back(PictureColor::Pack(colors[i]));
	}
}


void PictureOpRecorder::StrokeRect(BRect rect, const pattern& p)
{
	if (IsFinite(rect))
		AppendShaped(kPicStrokeRect, rect, p);
}


void PictureOpRecorder::FillRect(BRect rect, const pattern& p)
{
	if (IsFinite(rect))
		AppendShaped(kPicFillRect, rect, p);
}


void PictureOpRecorder::StrokeRoundRect(BRect rect, float xRadius, float yRadius,
	const pattern& p)
{
	if (!IsFinite(rect))
		return;
	PictureOp& op = AppendShaped(kPicStrokeRoundRect, rect, p);
	op.floats.insert(op.floats.end(), {xRadius, yRadius});
}


void PictureOpRecorder::FillRoundRect(BRect rect, float xRadius, float yRadius,
	const pattern& p)
{
	if (!IsFinite(rect))
		return;
	PictureOp& op = AppendShaped(kPicFillRoundRect, rect, p);
	op.floats.insert(op.floats.end(), {xRadius, yRadius});
}


bool PictureOpRecorder::IsRecordable(BRect rect, float startAngle, float arcAngle) const
{
	return IsFinite(rect) && isfinite(startAngle) && isfinite(arcAngle);
}


void PictureOpRecorder::StrokeEllipse(BRect rect, const pattern& p)
{
	StrokeArc(rect, 0, 360, p);
}


void PictureOpRecorder::FillEllipse(BRect rect, const pattern& p)
{
	FillArc(rect, 0, 360, p);
}


// A whole turn from three o'clock is stored as the ellipse.
void PictureOpRecorder::StrokeArc(BRect rect, float startAngle, float arcAngle,
	const pattern& p)
{
	if (!IsRecordable(rect, startAngle, arcAngle))
		return;
	if (startAngle == 0 && arcAngle == 360) {
		AppendShaped(kPicStrokeEllipse, rect, p);
		return;
	}
	PictureOp& op = AppendShaped(kPicStrokeArc, rect, p);
	op.floats.insert(op.floats.end(), {startAngle, arcAngle});
}


void PictureOpRecorder::FillArc(BRect rect, float startAngle, float arcAngle,
	const pattern& p)
{
	if (!IsRecordable(rect, startAngle, arcAngle))
		return;
	if (startAngle == 0 && arcAngle == 360) {
		AppendShaped(kPicFillEllipse, rect, p);
		return;
	}
	PictureOp& op = AppendShaped(kPicFillArc, rect, p);
	op.floats.insert(op.floats.end(), {startAngle, arcAngle});
}


PictureOp& PictureOpRecorder::AppendPoints(uint32 code, const BPoint* points,
	int32 count, const pattern& p)
{
	PictureOp& op = Append(code);
	AddPattern(op, p);
	op.floats.reserve((size_t)count * 2);
	for (int32 i = 0; i < count; i++)
		AddPoint(op, points[i]);
	return op;
}


void PictureOpRecorder::StrokePolygon(const BPoint* points, int32 count, bool closed,
	const pattern& p)
{
	if (points != nullptr && count >= 2)
		AppendPoints(kPicStrokePolygon, points, count, p).ints.push_back(closed ? 1 : 0);
}


void PictureOpRecorder::FillPolygon(const BPoint* points, int32 count, const pattern& p)
{
	if (points != nullptr && count >= 2)
		AppendPoints(kPicFillPolygon, points, count, p);
}


void PictureOpRecorder::AppendShape(uint32 code, const BShape* shape, const pattern& p)
{
	if (shape == nullptr || shape->CountOps() == 0)
		return;
	PictureOp& op = Append(code);
	AddPattern(op, p);
	op.ints.assign(shape->Ops(), shape->Ops() + shape->CountOps());
	for (int32 i = 0; i < shape->CountPoints(); i++)
		AddPoint(op, shape->Points()[i]);
}


void PictureOpRecorder::StrokeShape(const BShape* shape, const pattern& p)
{
	AppendShape(kPicStrokeShape, shape, p);
}


void PictureOpRecorder::FillShape(const BShape* shape, const pattern& p)
{
	AppendShape(kPicFillShape, shape, p);
}


void PictureOpRecorder::DrawString(const char* text, int32 length, BPoint where,
	const escapement_delta* delta)
{
	escapement_delta extra;
	std::string valid = StartString(text, length, where, delta, &extra);
	if (valid.empty())
		return;
	PictureOp& op = Append(kPicDrawString);
	AddPoint(op, where);
	if (delta != nullptr)
		op.floats.insert(op.floats.end(), {extra.nonspace, extra.space});
	op.bytes.assign(valid.begin(), valid.end());
}


void PictureOpRecorder::DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst)
{
	if (!IsDrawable(bitmap, src, dst))
		return;
	std::shared_ptr<const BBitmap> copy = PictureBitmapCodec::Copy(*bitmap);
	if (!copy)
		return;
	PictureOp& op = Append(kPicDrawBitmap);
	AddRect(op, src);
	AddRect(op, dst);
	op.bitmap = copy;
}


void PictureOpRecorder::DrawPicture(const BPicture* picture, BPoint where)
{
	if (picture == nullptr || !IsFinite(where))
		return;
	PictureOp& op = Append(kPicDrawPicture);
	AddPoint(op, where);
	// A copy shares the content; recording into the original later copies
	// it first, so what was recorded here stays as it was.
	op.picture = std::make_shared<const BPicture>(*picture);
}
