#include "PicturePlayer.h"

#include <string.h>

#include <string>
#include <vector>

#include "Bitmap.h"
#include "DrawingSink.h"
#include "Font.h"
#include "Picture.h"
#include "PictureColor.h"
#include "PictureFormat.h"
#include "PictureOpList.h"
#include "Polygon.h"
#include "Region.h"
#include "Shape.h"
#include "ViewState.h"

thread_local PicturePlayer::Session* PicturePlayer::sSession = nullptr;

namespace {

BPoint PointAt(const PictureOp& op, size_t index)
{
	return BPoint(op.floats[index], op.floats[index + 1]);
}

BRect RectAt(const PictureOp& op, size_t index)
{
	return BRect(op.floats[index], op.floats[index + 1], op.floats[index + 2],
		op.floats[index + 3]);
}

pattern PatternOf(const PictureOp& op)
{
	pattern p;
	memcpy(p.data, op.bytes.data(), sizeof(p.data));
	return p;
}

std::vector<BPoint> PointsOf(const PictureOp& op)
{
	std::vector<BPoint> points(op.floats.size() / 2);
	for (size_t i = 0; i < points.size(); i++)
		points[i] = PointAt(op, i * 2);
	return points;
}

}	// namespace


status_t PicturePlayer::Play(const PictureOpList& list, DrawingSink& sink)
{
	Session topLevel;
	bool isTopLevel = sSession == nullptr;
	if (isTopLevel)
		sSession = &topLevel;
	Session& session = *sSession;

	if (session.depth >= PictureFormat::kMaxDepth) {
		session.cutShort = true;
	} else {
		session.depth++;
		PicturePlayer player(sink, session);
		player.PlayList(list);
		session.depth--;
	}

	bool cutShort = session.cutShort;
	if (isTopLevel)
		sSession = nullptr;
	return cutShort ? B_NOT_ALLOWED : B_OK;
}


void PicturePlayer::PlayList(const PictureOpList& list)
{
	// The picture leaves the view's state as it found it.
	fSink.PushState();
	for (const PictureOp& op : list.Ops()) {
		if (!Charge(op))
			break;
		PlayOp(op);
	}
	for (; fPushes > 0; fPushes--)
		fSink.PopState();
	fSink.PopState();
}


bool PicturePlayer::Charge(const PictureOp& op)
{
	int64 cost = 1 + (int64)op.floats.size() / 2 + (int64)op.bytes.size() / 64;
	if (op.bitmap)
		cost += op.bitmap->BitsLength() / 4096;
	if (cost > fSession.budgetLeft) {
		fSession.budgetLeft = 0;
		fSession.cutShort = true;
		return false;
	}
	fSession.budgetLeft -= cost;
	return true;
}


void PicturePlayer::PlayOp(const PictureOp& op)
{
	// Unknown calls, and calls without what they need, are skipped.
	if (!PictureFormat::IsWellFormed(op))
		return;
	if (!PlayState(op) && !PlayShape(op) && !PlayOutline(op))
		PlayOther(op);
}


bool PicturePlayer::PlayState(const PictureOp& op)
{
	switch (op.code) {
		case kPicSetHighColor:
			fSink.SetHighColor(PictureColor::Unpack(op.ints[0]));
			return true;
		case kPicSetLowColor:
			fSink.SetLowColor(PictureColor::Unpack(op.ints[0]));
			return true;
		case kPicSetPenSize:
			fSink.SetPenSize(op.floats[0]);
			return true;
		case kPicMovePenTo:
			fSink.MovePenTo(PointAt(op, 0));
			return true;
		case kPicSetDrawingMode:
			if (op.ints[0] >= B_OP_COPY && op.ints[0] <= B_OP_ALPHA)
				fSink.SetDrawingMode((drawing_mode)op.ints[0]);
			return true;
		case kPicSetBlendingMode:
			if (op.ints[0] >= B_PIXEL_ALPHA && op.ints[0] <= B_CONSTANT_ALPHA
				&& op.ints[1] >= B_ALPHA_OVERLAY && op.ints[1] <= B_ALPHA_COMPOSITE)
				fSink.SetBlendingMode((source_alpha)op.ints[0], (alpha_function)op.ints[1]);
			return true;
		case kPicSetFont:
			PlayFont(op);
			return true;
		case kPicSetOrigin:
			fSink.SetOrigin(PointAt(op, 0));
			return true;
		case kPicSetScale:
			fSink.SetScale(op.floats[0]);
			return true;
		case kPicPushState:
			fSink.PushState();
			fPushes++;
			return true;
		case kPicPopState:
			if (fPushes > 0) {
				fSink.PopState();
				fPushes--;
			}
			return true;
		case kPicClipToRects:
			PlayClipping(op);
			return true;
		default:
			return false;
	}
}


bool PicturePlayer::PlayShape(const PictureOp& op)
{
	switch (op.code) {
		case kPicStrokeRect:
			fSink.StrokeRect(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicFillRect:
			fSink.FillRect(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicStrokeRoundRect:
			fSink.StrokeRoundRect(RectAt(op, 0), op.floats[4], op.floats[5], PatternOf(op));
			return true;
		case kPicFillRoundRect:
			fSink.FillRoundRect(RectAt(op, 0), op.floats[4], op.floats[5], PatternOf(op));
			return true;
		case kPicStrokeEllipse:
			fSink.StrokeEllipse(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicFillEllipse:
			fSink.FillEllipse(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicStrokeArc:
			fSink.StrokeArc(RectAt(op, 0), op.floats[4], op.floats[5], PatternOf(op));
			return true;
		case kPicFillArc:
			fSink.FillArc(RectAt(op, 0), op.floats[4], op.floats[5], PatternOf(op));
			return true;
		default:
			return false;
	}
}


bool PicturePlayer::PlayOutline(const PictureOp& op)
{
	switch (op.code) {
		case kPicStrokeLine:
			fSink.StrokeLine(PointAt(op, 0), PointAt(op, 2), PatternOf(op));
			return true;
		case kPicStrokePolygon: {
			std::vector<BPoint> points = PointsOf(op);
			fSink.StrokePolygon(points.data(), (int32)points.size(), op.ints[0] != 0,
				PatternOf(op));
			return true;
		}
		case kPicFillPolygon: {
			std::vector<BPoint> points = PointsOf(op);
			fSink.FillPolygon(points.data(), (int32)points.size(), PatternOf(op));
			return true;
		}
		case kPicStrokeShape:
		case kPicFillShape: {
			BShape shape;
			size_t point = 0;
			for (int32 verb : op.ints) {
				if (verb == kShapeMoveTo)
					shape.MoveTo(PointAt(op, 2 * point++));
				else if (verb == kShapeLineTo)
					shape.LineTo(PointAt(op, 2 * point++));
				else if (verb == kShapeBezierTo) {
					shape.BezierTo(PointAt(op, 2 * point), PointAt(op, 2 * point + 2),
						PointAt(op, 2 * point + 4));
					point += 3;
				} else if (verb == kShapeClose)
					shape.Close();
			}
			if (op.code == kPicStrokeShape)
				fSink.StrokeShape(&shape, PatternOf(op));
			else
				fSink.FillShape(&shape, PatternOf(op));
			return true;
		}
		default:
			return false;
	}
}


void PicturePlayer::PlayOther(const PictureOp& op)
{
	switch (op.code) {
		case kPicStrokeLineArray:
			PlayLineArray(op);
			break;
		case kPicDrawString:
			PlayString(op);
			break;
		case kPicDrawBitmap:
			fSink.DrawBitmap(op.bitmap.get(), RectAt(op, 0), RectAt(op, 4));
			break;
		case kPicDrawPicture:
			fSink.DrawPicture(op.picture.get(), PointAt(op, 0));
			break;
		default:
			break;
	}
}


void PicturePlayer::PlayClipping(const PictureOp& op)
{
	if (op.ints[0] == 0) {
		fSink.ConstrainClippingRegion(nullptr);
		return;
	}
	BRegion region;
	for (size_t i = 0; i < op.floats.size(); i += 4)
		region.Include(RectAt(op, i));
	fSink.ConstrainClippingRegion(&region);
}


void PicturePlayer::PlayFont(const PictureOp& op)
{
	const char* family = (const char*)op.bytes.data();
	const char* style = family + strlen(family) + 1;
	BFont font(fSink.CurrentState().font);
	// An uninstalled family keeps the current face, as a direct call would.
	font.SetFamilyAndStyle(family, style);
	font.SetSize(op.floats[0]);
	fSink.SetFont(font, B_FONT_FAMILY_AND_STYLE | B_FONT_SIZE);
}


void PicturePlayer::PlayLineArray(const PictureOp& op)
{
	std::vector<BPoint> starts;
	std::vector<BPoint> ends;
	std::vector<rgb_color> colors;
	for (size_t i = 0; i < op.ints.size(); i++) {
		starts.push_back(PointAt(op, i * 4));
		ends.push_back(PointAt(op, i * 4 + 2));
		colors.push_back(PictureColor::Unpack(op.ints[i]));
	}
	fSink.StrokeLineArray((int32)starts.size(), starts.data(), ends.data(), colors.data());
}


void PicturePlayer::PlayString(const PictureOp& op)
{
	// A copy ends in a NUL whatever the recorded bytes hold.
	std::string text(op.bytes.begin(), op.bytes.end());
	escapement_delta delta;
	bool hasDelta = op.floats.size() == 4;
	if (hasDelta) {
		delta.nonspace = op.floats[2];
		delta.space = op.floats[3];
	}
	fSink.DrawString(text.c_str(), (int32)text.size(), PointAt(op, 0),
		hasDelta ? &delta : nullptr);
}
