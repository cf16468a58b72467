/*
 * Paints one column per ink, a gauge above a swatch, from the levels and colours held in the
 * InkLevelGroup part of the object. Draw lays down the background and the etched frame, then walks
 * the inks. Gauge and swatch both start with DrawSunkenFrame and fill one pixel further in, so the
 * fill does not cover the frame lines.
 */
#include "InkLevelView.h"

namespace {

const int kMargin = 7;
const int kInkWidth = 10;
// Ink width plus margin, so the columns start at 7, 24, 41 and so on.
const int kPitch = 17;
// From the bottom of the view: the gauge's bottom, the swatch's top and
// bottom.
const int kGaugeBottom = 14;
const int kSwatchTop = 12;
const int kSwatchBottom = 7;

const rgb_color kBackground = {216, 216, 216, 255};
const rgb_color kDarkEdge = {128, 128, 128, 255};
const rgb_color kLightEdge = {255, 255, 255, 255};

} // namespace


InkLevelView::InkLevelView(BRect frame, const char* name, int inks) :
	BView(frame, name, B_FOLLOW_NONE, B_WILL_DRAW),
	InkLevelGroup(inks)
{
	// Keeps the system from erasing the view before Draw, which avoids flicker but obliges Draw to
	// cover the whole area itself.
	SetViewColor(B_TRANSPARENT_32_BIT);
}


int
InkLevelView::ViewWidth(int inks)
{
	// Four inks give 75: the last column runs from 58 to 68, and 7 remain as the right margin.
	return kPitch * inks + kMargin;
}


void
InkLevelView::Draw(BRect)
{
	BRect bounds = Bounds();
	SetHighColor(kBackground);
	FillRect(bounds);
	DrawBox(bounds);
	int32 height = (int32)bounds.Height();
	for (int32 i = 0; i < CountInks(); i++) {
		float left = kMargin + kPitch * i;
		float right = left + kInkWidth;
		DrawLevel(i, BRect(left, kMargin, right, height - kGaugeBottom));
		DrawPattern(i, BRect(left, height - kSwatchTop, right, height - kSwatchBottom));
	}
}


// Later lines overwrite the corners of earlier ones.
void
InkLevelView::DrawBox(BRect r)
{
	SetHighColor(kDarkEdge);
	StrokeLine(r.LeftTop(), r.RightTop());
	StrokeLine(r.LeftBottom(), r.LeftTop());
	SetHighColor(kLightEdge);
	StrokeLine(r.RightBottom(), r.RightTop());
	StrokeLine(r.LeftBottom(), r.RightBottom());
	// The same lines one pixel further in with the two colours swapped make the edge look like a
	// groove.
	r.InsetBy(1, 1);
	SetHighColor(kLightEdge);
	StrokeLine(r.RightTop(), r.LeftTop());
	StrokeLine(r.LeftBottom(), r.LeftTop());
	SetHighColor(kDarkEdge);
	StrokeLine(r.RightBottom(), r.RightTop());
	StrokeLine(r.LeftBottom(), r.RightBottom());
}


void
InkLevelView::DrawLevel(int ink, BRect gauge)
{
	DrawInBoxLevel(ink, gauge);
}


void
InkLevelView::DrawInBoxLevel(int ink, BRect gauge)
{
	DrawSunkenFrame(gauge);
	FillLevel(ink, gauge.InsetByCopy(1, 1));
}


// The top is kept in floating point: a level above 0, however small,
// still fills.
void
InkLevelView::FillLevel(int ink, BRect r)
{
	float level = ItemLevel(ink);
	// Without this an empty gauge would still show a line, as a rectangle whose top equals its
	// bottom covers one row of pixels.
	if (level == 0)
		return;
	int32 h = (int32)(r.bottom - r.top);
	// The level is a fraction of the height: with an interior from 8 to 108 and a level of 0.25,
	// the top is 8 + 100 - 25 = 83.
	float top = r.top + h - level * h;
	rgb_color color = B_TRANSPARENT_32_BIT;
	ItemColor(ink, &color);
	SetHighColor(color);
	FillRect(BRect(r.left, top, r.right, r.bottom));
}


void
InkLevelView::DrawPattern(int ink, BRect swatch)
{
	rgb_color color = B_TRANSPARENT_32_BIT;
	ItemColor(ink, &color);
	DrawInBox(swatch, color);
}


void
InkLevelView::DrawInBox(BRect rect, rgb_color color)
{
	DrawSunkenFrame(rect);
	SetHighColor(color);
	FillRect(rect.InsetByCopy(1, 1));
}


void
InkLevelView::DrawSunkenFrame(BRect r)
{
	SetHighColor(kDarkEdge);
	StrokeLine(r.LeftTop(), r.RightTop());
	StrokeLine(r.LeftTop(), r.LeftBottom());
	SetHighColor(kLightEdge);
	StrokeLine(r.RightTop(), r.RightBottom());
	StrokeLine(r.RightBottom(), r.LeftBottom());
}
