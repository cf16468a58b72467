// BView's drawing state: colours, pen, modes, font, coordinate system,
// clipping, the state stack and picture recording. Changes go to the
// view's current sink, which applies them to the state stack; the getters
// read the stack.

#include "View.h"

#include <math.h>

#include <Picture.h>

#include "CairoPainter.h"
#include "PictureOpRecorder.h"
#include "Region.h"
#include "ViewState.h"

void
BView::SetHighColor(rgb_color color)
{
	_Sink()->SetHighColor(color);
}

rgb_color
BView::HighColor() const
{
	return fStates->Current().high;
}

void
BView::SetLowColor(rgb_color color)
{
	_Sink()->SetLowColor(color);
}

rgb_color
BView::LowColor() const
{
	return fStates->Current().low;
}

void
BView::SetPenSize(float size)
{
	_Sink()->SetPenSize(size);
}

float
BView::PenSize() const
{
	return fStates->Current().penSize;
}

void
BView::MovePenTo(BPoint where)
{
	_Sink()->MovePenTo(where);
}

void
BView::MovePenBy(float dx, float dy)
{
	BPoint pen = fStates->Current().pen;
	MovePenTo(BPoint(pen.x + dx, pen.y + dy));
}

BPoint
BView::PenLocation() const
{
	return fStates->Current().pen;
}

void
BView::SetDrawingMode(drawing_mode mode)
{
	_Sink()->SetDrawingMode(mode);
}

drawing_mode
BView::DrawingMode() const
{
	return fStates->Current().mode;
}

void
BView::SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc)
{
	_Sink()->SetBlendingMode(srcAlpha, alphaFunc);
}

void
BView::GetBlendingMode(source_alpha* srcAlpha, alpha_function* alphaFunc) const
{
	if (srcAlpha != nullptr)
		*srcAlpha = fStates->Current().srcAlpha;
	if (alphaFunc != nullptr)
		*alphaFunc = fStates->Current().alphaFunc;
}

void
BView::SetFont(const BFont* font, uint32 mask)
{
	if (font != nullptr)
		_Sink()->SetFont(*font, mask);
}

void
BView::GetFont(BFont* font) const
{
	if (font != nullptr)
		*font = fStates->Current().font;
}

void
BView::SetFontSize(float size)
{
	BFont font(fStates->Current().font);
	font.SetSize(size);
	SetFont(&font, B_FONT_SIZE);
}

float
BView::StringWidth(const char* string) const
{
	return StringWidth(string, INT32_MAX);
}

// As the view's text is drawn: recorded for a picture, or on its target.
float
BView::StringWidth(const char* string, int32 length) const
{
	return _Sink()->StringWidth(string, length);
}

void
BView::GetFontHeight(font_height* height) const
{
	fStates->Current().font.GetHeight(height);
}

void
BView::SetOrigin(BPoint origin)
{
	_Sink()->SetOrigin(origin);
}

BPoint
BView::Origin() const
{
	return fStates->Current().origin;
}

void
BView::SetScale(float scale)
{
	_Sink()->SetScale(scale);
}

float
BView::Scale() const
{
	return fStates->Current().scale;
}

void
BView::ConstrainClippingRegion(BRegion* region)
{
	_Sink()->ConstrainClippingRegion(region);
}

// The area drawing may touch, in the current coordinates: the clipping of
// the states, within the visible part of the view when it has a target.
void
BView::GetClippingRegion(BRegion* region) const
{
	if (region == nullptr)
		return;
	const ViewState& state = fStates->Current();
	BRegion device;
	if (fPainter->Target() != nullptr) {
		BPoint offset = fPainter->Offset();
		device.Set(fPainter->Visible().OffsetByCopy(-offset.x, -offset.y));
		if (state.clipped)
			device.IntersectWith(&state.clip);
	} else if (state.clipped) {
		device = state.clip;
	} else {
		device.Set(BRect(0, 0, floorf(fFrame.Width()), floorf(fFrame.Height())));
	}
	*region = fStates->FromDeviceRegion(device);
}

void
BView::PushState()
{
	_Sink()->PushState();
}

void
BView::PopState()
{
	_Sink()->PopState();
}

void
BView::BeginPicture(BPicture* picture)
{
	if (picture != nullptr)
		fRecorders.push_back(new PictureOpRecorder(picture, *fStates));
}

// A picture recorded inside another is recorded there as drawn at the
// origin.
BPicture*
BView::EndPicture()
{
	if (fRecorders.empty())
		return nullptr;
	PictureOpRecorder* recorder = fRecorders.back();
	fRecorders.pop_back();
	BPicture* picture = recorder->Picture();
	delete recorder;
	if (!fRecorders.empty())
		fRecorders.back()->DrawPicture(picture, B_ORIGIN);
	return picture;
}

void
BView::Sync() const
{
	fPainter->Flush();
}

void
BView::Flush() const
{
	fPainter->Flush();
}
