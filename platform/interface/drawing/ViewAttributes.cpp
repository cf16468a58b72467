// BView's drawing state: colours, pen, modes, font, coordinate system,
// clipping, the state stack and picture recording.

#include "View.h"

#include <math.h>

#include <Picture.h>

#include "PictureRecorder.h"
#include "Region.h"
#include "ViewRenderer.h"
#include "ViewState.h"

namespace {

// Pictures that draw themselves (directly or through each other) stop here.
const int32 kMaxPictureDepth = 64;

}	// namespace

void BView::SetHighColor(rgb_color color)
{
	fStates->Current().high = color;
	if (PictureRecorder* recorder = _Recorder())
		recorder->SetHighColor(color);
}

rgb_color BView::HighColor() const
{
	return fStates->Current().high;
}

void BView::SetLowColor(rgb_color color)
{
	fStates->Current().low = color;
	if (PictureRecorder* recorder = _Recorder())
		recorder->SetLowColor(color);
}

rgb_color BView::LowColor() const
{
	return fStates->Current().low;
}

void BView::SetPenSize(float size)
{
	if (!isfinite(size) || size < 0)
		return;
	fStates->Current().penSize = size;
	if (PictureRecorder* recorder = _Recorder())
		recorder->SetPenSize(size);
}

float BView::PenSize() const
{
	return fStates->Current().penSize;
}

void BView::MovePenTo(BPoint where)
{
	if (!isfinite(where.x) || !isfinite(where.y))
		return;
	fStates->Current().pen = where;
	if (PictureRecorder* recorder = _Recorder())
		recorder->MovePenTo(where);
}

void BView::MovePenBy(float dx, float dy)
{
	BPoint pen = fStates->Current().pen;
	MovePenTo(BPoint(pen.x + dx, pen.y + dy));
}

BPoint BView::PenLocation() const
{
	return fStates->Current().pen;
}

void BView::SetDrawingMode(drawing_mode mode)
{
	if (mode < B_OP_COPY || mode > B_OP_ALPHA)
		return;
	fStates->Current().mode = mode;
	if (PictureRecorder* recorder = _Recorder())
		recorder->SetDrawingMode(mode);
}

drawing_mode BView::DrawingMode() const
{
	return fStates->Current().mode;
}

void BView::SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc)
{
	ViewState& state = fStates->Current();
	state.srcAlpha = srcAlpha == B_CONSTANT_ALPHA ? B_CONSTANT_ALPHA : B_PIXEL_ALPHA;
	state.alphaFunc = alphaFunc == B_ALPHA_COMPOSITE ? B_ALPHA_COMPOSITE : B_ALPHA_OVERLAY;
	if (PictureRecorder* recorder = _Recorder())
		recorder->SetBlendingMode(state.srcAlpha, state.alphaFunc);
}

void BView::GetBlendingMode(source_alpha* srcAlpha, alpha_function* alphaFunc) const
{
	if (srcAlpha != nullptr)
		*srcAlpha = fStates->Current().srcAlpha;
	if (alphaFunc != nullptr)
		*alphaFunc = fStates->Current().alphaFunc;
}

void BView::SetFont(const BFont* font, uint32 mask)
{
	if (font == nullptr)
		return;
	BFont& current = fStates->Current().font;
	if ((mask & B_FONT_FAMILY_AND_STYLE) != 0) {
		font_family family;
		font_style style;
		font->GetFamilyAndStyle(&family, &style);
		current.SetFamilyAndStyle(family, style);
	}
	if ((mask & B_FONT_SIZE) != 0)
		current.SetSize(font->Size());
	if ((mask & B_FONT_SHEAR) != 0)
		current.SetShear(font->Shear());
	if ((mask & B_FONT_ROTATION) != 0)
		current.SetRotation(font->Rotation());
	_RecordFont();
}

void BView::_RecordFont()
{
	PictureRecorder* recorder = _Recorder();
	if (recorder == nullptr)
		return;
	font_family family;
	font_style style;
	const BFont& font = fStates->Current().font;
	font.GetFamilyAndStyle(&family, &style);
	recorder->SetFont(family, style, font.Size());
}

void BView::GetFont(BFont* font) const
{
	if (font != nullptr)
		*font = fStates->Current().font;
}

void BView::SetFontSize(float size)
{
	fStates->Current().font.SetSize(size);
	_RecordFont();
}

float BView::StringWidth(const char* string) const
{
	return fStates->Current().font.StringWidth(string);
}

float BView::StringWidth(const char* string, int32 length) const
{
	return fStates->Current().font.StringWidth(string, length);
}

void BView::GetFontHeight(font_height* height) const
{
	fStates->Current().font.GetHeight(height);
}

void BView::SetOrigin(BPoint origin)
{
	if (!fStates->SetOrigin(origin))
		return;
	if (PictureRecorder* recorder = _Recorder())
		recorder->SetOrigin(origin);
}

BPoint BView::Origin() const
{
	return fStates->Current().origin;
}

void BView::SetScale(float scale)
{
	if (!fStates->SetScale(scale))
		return;
	if (PictureRecorder* recorder = _Recorder())
		recorder->SetScale(scale);
}

float BView::Scale() const
{
	return fStates->Current().scale;
}

void BView::ConstrainClippingRegion(BRegion* region)
{
	fStates->Constrain(region);
	if (PictureRecorder* recorder = _Recorder())
		recorder->ConstrainClippingRegion(region);
}

// The area drawing may touch, in the current coordinates: the clipping of
// the states, within the visible part of the view when it has a target.
void BView::GetClippingRegion(BRegion* region) const
{
	if (region == nullptr)
		return;
	const ViewState& state = fStates->Current();
	BRegion device;
	if (fTarget != nullptr) {
		device.Set(fBaseClip.OffsetByCopy(-fDeviceOffset.x, -fDeviceOffset.y));
		if (state.clipped)
			device.IntersectWith(&state.clip);
	} else if (state.clipped) {
		device = state.clip;
	} else {
		device.Set(BRect(0, 0, floorf(fFrame.Width()), floorf(fFrame.Height())));
	}
	*region = fStates->FromDeviceRegion(device);
}

void BView::PushState()
{
	fStates->Push();
	if (PictureRecorder* recorder = _Recorder())
		recorder->PushState();
}

void BView::PopState()
{
	if (!fStates->Pop())
		return;
	if (PictureRecorder* recorder = _Recorder())
		recorder->PopState();
}

void BView::BeginPicture(BPicture* picture)
{
	if (picture == nullptr || picture->_Recorder() == nullptr)
		return;
	fPictures.push_back(picture);
}

BPicture* BView::EndPicture()
{
	if (fPictures.empty())
		return nullptr;
	BPicture* picture = fPictures.back();
	fPictures.pop_back();
	if (PictureRecorder* outer = _Recorder())
		outer->DrawPicture(picture, B_ORIGIN);
	return picture;
}

void BView::DrawPicture(const BPicture* picture)
{
	DrawPicture(picture, PenLocation());
}

void BView::DrawPicture(const BPicture* picture, BPoint where)
{
	if (picture == nullptr || !isfinite(where.x) || !isfinite(where.y))
		return;
	if (PictureRecorder* recorder = _Recorder()) {
		recorder->DrawPicture(picture, where);
		return;
	}
	if (fPlayDepth >= kMaxPictureDepth)
		return;
	// The picture's own pops must not reach the caller's states.
	fPlayDepth++;
	PushState();
	int32 floor = fStates->SetFloor(fStates->Depth());
	SetOrigin(where);
	picture->_Play(this);
	while (fStates->Depth() > fStates->Floor())
		PopState();
	fStates->SetFloor(floor);
	PopState();
	fPlayDepth--;
}

void BView::Sync() const
{
	fRenderer->Flush();
}

void BView::Flush() const
{
	fRenderer->Flush();
}
