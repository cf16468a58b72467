#include "PictureOpRecorder.h"

#include <string.h>

#include "Font.h"
#include "Picture.h"
#include "PictureBitmapCodec.h"
#include "PictureColor.h"
#include "PictureOpList.h"
#include "Region.h"
#include "Shape.h"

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


void PictureOpRecorder::SetHighColor(rgb_color color)
{
	AppendColor(kPicSetHighColor, color);
}


void PictureOpRecorder::SetLowColor(rgb_color color)
{
	AppendColor(kPicSetLowColor, color);
}


void PictureOpRecorder::SetPenSize(float size)
{
	Append(kPicSetPenSize).floats.push_back(size);
}


void PictureOpRecorder::MovePenTo(BPoint where)
{
	AddPoint(Append(kPicMovePenTo), where);
}


void PictureOpRecorder::SetDrawingMode(drawing_mode mode)
{
	Append(kPicSetDrawingMode).ints.push_back((int32)mode);
}


void PictureOpRecorder::SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc)
{
	PictureOp& op = Append(kPicSetBlendingMode);
	op.ints = {(int32)srcAlpha, (int32)alphaFunc};
}


void PictureOpRecorder::SetFont(const char* family, const char* style, float size)
{
	// An unnamed family or style cannot be found again when played.
	if (family == nullptr || family[0] == '\0' || style == nullptr || style[0] == '\0')
		return;
	PictureOp& op = Append(kPicSetFont);
	op.floats.push_back(size);
	AddName(op, family, B_FONT_FAMILY_LENGTH);
	AddName(op, style, B_FONT_STYLE_LENGTH);
}


void PictureOpRecorder::SetOrigin(BPoint origin)
{
	AddPoint(Append(kPicSetOrigin), origin);
}


void PictureOpRecorder::SetScale(float scale)
{
	Append(kPicSetScale).floats.push_back(scale);
}


void PictureOpRecorder::PushState()
{
	Append(kPicPushState);
}


void PictureOpRecorder::PopState()
{
	Append(kPicPopState);
}


void PictureOpRecorder::ConstrainClippingRegion(const BRegion* region)
{
	PictureOp& op = Append(kPicClipToRects);
	op.ints.push_back(region != nullptr ? 1 : 0);
	if (region == nullptr)
		return;
	for (int32 i = 0; i < region->CountRects(); i++)
		AddRect(op, region->RectAt(i));
}


void PictureOpRecorder::StrokeLine(BPoint start, BPoint end, const pattern& p)
{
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
	AppendShaped(kPicStrokeRect, rect, p);
}


void PictureOpRecorder::FillRect(BRect rect, const pattern& p)
{
	AppendShaped(kPicFillRect, rect, p);
}


void PictureOpRecorder::StrokeRoundRect(BRect rect, float xRadius, float yRadius,
	const pattern& p)
{
	PictureOp& op = AppendShaped(kPicStrokeRoundRect, rect, p);
	op.floats.insert(op.floats.end(), {xRadius, yRadius});
}


void PictureOpRecorder::FillRoundRect(BRect rect, float xRadius, float yRadius,
	const pattern& p)
{
	PictureOp& op = AppendShaped(kPicFillRoundRect, rect, p);
	op.floats.insert(op.floats.end(), {xRadius, yRadius});
}


void PictureOpRecorder::StrokeEllipse(BRect rect, const pattern& p)
{
	AppendShaped(kPicStrokeEllipse, rect, p);
}


void PictureOpRecorder::FillEllipse(BRect rect, const pattern& p)
{
	AppendShaped(kPicFillEllipse, rect, p);
}


void PictureOpRecorder::StrokeArc(BRect rect, float startAngle, float arcAngle,
	const pattern& p)
{
	PictureOp& op = AppendShaped(kPicStrokeArc, rect, p);
	op.floats.insert(op.floats.end(), {startAngle, arcAngle});
}


void PictureOpRecorder::FillArc(BRect rect, float startAngle, float arcAngle,
	const pattern& p)
{
	PictureOp& op = AppendShaped(kPicFillArc, rect, p);
	op.floats.insert(op.floats.end(), {startAngle, arcAngle});
}


PictureOp& PictureOpRecorder::AppendPoints(uint32 code, const BPoint* points,
	int32 count, const pattern& p)
{
	PictureOp& op = Append(code);
	AddPattern(op, p);
	if (points == nullptr || count <= 0)
		return op;
	op.floats.reserve((size_t)count * 2);
	for (int32 i = 0; i < count; i++)
		AddPoint(op, points[i]);
	return op;
}


void PictureOpRecorder::StrokePolygon(const BPoint* points, int32 count, bool closed,
	const pattern& p)
{
	AppendPoints(kPicStrokePolygon, points, count, p).ints.push_back(closed ? 1 : 0);
}


void PictureOpRecorder::FillPolygon(const BPoint* points, int32 count, const pattern& p)
{
	AppendPoints(kPicFillPolygon, points, count, p);
}


void PictureOpRecorder::AppendShape(uint32 code, const BShape* shape, const pattern& p)
{
	PictureOp& op = Append(code);
	AddPattern(op, p);
	if (shape == nullptr)
		return;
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
	if (text == nullptr)
		return;
	// The string ends at its NUL even when the caller claims more bytes.
	size_t size = length < 0 ? strlen(text) : strnlen(text, (size_t)length);
	PictureOp& op = Append(kPicDrawString);
	AddPoint(op, where);
	if (delta != nullptr)
		op.floats.insert(op.floats.end(), {delta->nonspace, delta->space});
	op.bytes.assign(text, text + size);
}


void PictureOpRecorder::DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst)
{
	if (bitmap == nullptr)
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
	if (picture == nullptr)
		return;
	PictureOp& op = Append(kPicDrawPicture);
	AddPoint(op, where);
	// A copy shares the content; recording into the original later copies
	// it first, so what was recorded here stays as it was.
	op.picture = std::make_shared<const BPicture>(*picture);
}
