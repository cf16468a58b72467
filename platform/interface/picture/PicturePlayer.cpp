#include "PicturePlayer.h"

#include <string.h>

#include <string>
#include <vector>

#include "Bitmap.h"
#include "Font.h"
#include "Picture.h"
#include "PictureColor.h"
#include "PictureFormat.h"
#include "PictureOpList.h"
#include "Polygon.h"
#include "Region.h"
#include "Shape.h"
#include "View.h"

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


status_t PicturePlayer::Play(const PictureOpList& list, BView* view)
{
	if (view == nullptr)
		return B_BAD_VALUE;

	Session topLevel;
	bool isTopLevel = sSession == nullptr;
	if (isTopLevel)
		sSession = &topLevel;
	Session& session = *sSession;

	if (session.depth >= PictureFormat::kMaxDepth) {
		session.cutShort = true;
	} else {
		session.depth++;
		PicturePlayer player(view, session);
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
	fView->PushState();
	for (const PictureOp& op : list.Ops()) {
		if (!Charge(op))
			break;
		PlayOp(op);
	}
	for (; fPushes > 0; fPushes--)
		fView->PopState();
	fView->PopState();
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
			fView->SetHighColor(PictureColor::Unpack(op.ints[0]));
			return true;
		case kPicSetLowColor:
			fView->SetLowColor(PictureColor::Unpack(op.ints[0]));
			return true;
		case kPicSetPenSize:
			fView->SetPenSize(op.floats[0]);
			return true;
		case kPicMovePenTo:
			fView->MovePenTo(PointAt(op, 0));
			return true;
		case kPicSetDrawingMode:
			if (op.ints[0] >= B_OP_COPY && op.ints[0] <= B_OP_ALPHA)
				fView->SetDrawingMode((drawing_mode)op.ints[0]);
			return true;
		case kPicSetBlendingMode:
			if (op.ints[0] >= B_PIXEL_ALPHA && op.ints[0] <= B_CONSTANT_ALPHA
				&& op.ints[1] >= B_ALPHA_OVERLAY && op.ints[1] <= B_ALPHA_COMPOSITE)
				fView->SetBlendingMode((source_alpha)op.ints[0], (alpha_function)op.ints[1]);
			return true;
		case kPicSetFont:
			PlayFont(op);
			return true;
		case kPicSetOrigin:
			fView->SetOrigin(PointAt(op, 0));
			return true;
		case kPicSetScale:
			fView->SetScale(op.floats[0]);
			return true;
		case kPicPushState:
			fView->PushState();
			fPushes++;
			return true;
		case kPicPopState:
			if (fPushes > 0) {
				fView->PopState();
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
			fView->StrokeRect(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicFillRect:
			fView->FillRect(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicStrokeRoundRect:
			fView->StrokeRoundRect(RectAt(op, 0), op.floats[4], op.floats[5], PatternOf(op));
			return true;
		case kPicFillRoundRect:
			fView->FillRoundRect(RectAt(op, 0), op.floats[4], op.floats[5], PatternOf(op));
			return true;
		case kPicStrokeEllipse:
			fView->StrokeEllipse(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicFillEllipse:
			fView->FillEllipse(RectAt(op, 0), PatternOf(op));
			return true;
		case kPicStrokeArc:
			fView->StrokeArc(RectAt(op, 0), op.floats[4], op.floats[5], PatternOf(op));
			return true;
		case kPicFillArc:
			fView->FillArc(RectAt(op, 0), op.floats[4], op.floats[5], PatternOf(op));
			return true;
		default:
			return false;
	}
}


bool PicturePlayer::PlayOutline(const PictureOp& op)
{
	switch (op.code) {
		case kPicStrokeLine:
			fView->StrokeLine(PointAt(op, 0), PointAt(op, 2), PatternOf(op));
			return true;
		case kPicStrokePolygon: {
			std::vector<BPoint> points = PointsOf(op);
			fView->StrokePolygon(points.data(), (int32)points.size(), op.ints[0] != 0,
				PatternOf(op));
			return true;
		}
		case kPicFillPolygon: {
			std::vector<BPoint> points = PointsOf(op);
			fView->FillPolygon(points.data(), (int32)points.size(), PatternOf(op));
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
				fView->StrokeShape(&shape, PatternOf(op));
			else
				fView->FillShape(&shape, PatternOf(op));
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
			fView->DrawBitmap(op.bitmap.get(), RectAt(op, 0), RectAt(op, 4));
			break;
		case kPicDrawPicture:
			fView->DrawPicture(op.picture.get(), PointAt(op, 0));
			break;
		default:
			break;
	}
}


void PicturePlayer::PlayClipping(const PictureOp& op)
{
	if (op.ints[0] == 0) {
		fView->ConstrainClippingRegion(nullptr);
		return;
	}
	BRegion region;
	for (size_t i = 0; i < op.floats.size(); i += 4)
		region.Include(RectAt(op, i));
	fView->ConstrainClippingRegion(&region);
}


void PicturePlayer::PlayFont(const PictureOp& op)
{
	const char* family = (const char*)op.bytes.data();
	const char* style = family + strlen(family) + 1;
	BFont font;
	fView->GetFont(&font);
	// An uninstalled family keeps the current face, as a direct call would.
	font.SetFamilyAndStyle(family, style);
	font.SetSize(op.floats[0]);
	fView->SetFont(&font, B_FONT_FAMILY_AND_STYLE | B_FONT_SIZE);
}


void PicturePlayer::PlayLineArray(const PictureOp& op)
{
	fView->BeginLineArray((int32)op.ints.size());
	for (size_t i = 0; i < op.ints.size(); i++) {
		fView->AddLine(PointAt(op, i * 4), PointAt(op, i * 4 + 2),
			PictureColor::Unpack(op.ints[i]));
	}
	fView->EndLineArray();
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
	fView->DrawString(text.c_str(), (int32)text.size(), PointAt(op, 0),
		hasDelta ? &delta : nullptr);
}
