/*
 * Draws the same fixed page into a given view on each call, with coordinates in points from the
 * top-left corner. The photo is painted once in the constructor and only placed by Draw. Colour,
 * font and pen size are view state that carries over between the helpers, so DrawFigures begins
 * with the pen size the view already has.
 */
#include "PageContent.h"

#include <math.h>
#include <stdio.h>

#include <Bitmap.h>
#include <Font.h>
#include <Shape.h>
#include <View.h>

namespace {

const char* kParagraph[] = {
	"The quick brown fox jumps over the lazy dog. Pack",
	"my box with five dozen liquor jugs. 0123456789 \xc3\xa4\xc3\xb6\xc3\xbc",
};

// A smooth sky, a sun and hills with a little grain, like a photograph.
void
PaintPhoto(BBitmap& photo)
{
	BRect bounds = photo.Bounds();
	int32 width = (int32)bounds.right + 1;
	int32 height = (int32)bounds.bottom + 1;
	// A fixed seed gives the same grain, and so the same pixels, in each run.
	uint32 seed = 12345;
	for (int32 y = 0; y < height; y++) {
		uint8* row = (uint8*)photo.Bits() + y * photo.BytesPerRow();
		for (int32 x = 0; x < width; x++) {
			float fy = (float)y / height;
			float fx = (float)x / width;
			float r = 90 + 120 * fy, g = 140 + 80 * fy, b = 230 - 60 * fy;
			// Distance is in fractions of each side, so at 320 x 240 the sun is an ellipse
			// reaching 32 pixels across and 24 down from its centre.
			float sun = hypotf(fx - 0.7f, fy - 0.3f);
			if (sun < 0.1f) {
				r = 255;
				g = 230;
				b = 120;
			}
			// Tested after the sun so that hills cover it; their edge waves between 0.57 and 0.73
			// of the height.
			if (fy > 0.65f + 0.08f * sinf(fx * 9)) {
				r = 40 + 60 * fx;
				g = 110 + 40 * fy;
				b = 40;
			}
			seed = seed * 1103515245 + 12345;
			// The remainder is 0 to 20, so grain runs from -10 to 10. The three channels share it,
			// which changes brightness more than hue.
			float grain = (float)((seed >> 16) % 21) - 10;
			// Clamped before the cast, since 255 + 10 would not fit a uint8.
			row[x * 4 + 0] = (uint8)fminf(255, fmaxf(0, b + grain));
			row[x * 4 + 1] = (uint8)fminf(255, fmaxf(0, g + grain));
			row[x * 4 + 2] = (uint8)fminf(255, fmaxf(0, r + grain));
			row[x * 4 + 3] = 255;
		}
	}
}

} // namespace


PageContent::PageContent() :
	fPhoto(new BBitmap(BRect(0, 0, 319, 239), B_RGBA32))
{
	PaintPhoto(*fPhoto);
}


// Defined here, where BBitmap is complete, because unique_ptr must be able to delete it.
PageContent::~PageContent()
{
}


void
PageContent::Draw(BView* view) const
{
	DrawText(view);
	DrawFigures(view);
	DrawLines(view);
	view->DrawBitmap(fPhoto.get(), fPhoto->Bounds(), BRect(10, 400, 270, 595));
}


void
PageContent::DrawText(BView* view) const
{
	const BFont* fonts[] = {be_plain_font, be_bold_font, be_fixed_font};
	const float sizes[] = {18, 12, 9, 7};
	float y = 36;
	view->SetHighColor(0, 0, 0);
	for (const BFont* base : fonts) {
		for (float size : sizes) {
			BFont font(base);
			font.SetSize(size);
			view->SetFont(&font);
			for (const char* line : kParagraph) {
				view->DrawString(line, BPoint(10, y));
				// Each font takes 2 * 46 * 1.25 = 115 points plus the gap of 8, so the last
				// baseline is 388.25, above the photo at 400.
				y += size * 1.25f;
			}
		}
		y += 8;
	}
}


void
PageContent::DrawFigures(BView* view) const
{
	for (int32 i = 0; i < 6; i++) {
		float x = 300 + i * 45;
		// The largest i is 5, giving 200 and 55, so both casts stay in range.
		view->SetHighColor((uint8)(40 * i), 120, (uint8)(255 - 40 * i));
		view->FillEllipse(BRect(x, 400, x + 38, 438));
		view->SetHighColor(0, 0, 0);
		view->StrokeRoundRect(BRect(x, 448, x + 38, 486), 6, 6);
		view->FillArc(BRect(x, 496, x + 38, 534), 30.0f * i, 240);
	}
	BShape shape;
	shape.MoveTo(BPoint(300, 570));
	BPoint curve[3] = {BPoint(390, 530), BPoint(470, 620), BPoint(560, 560)};
	shape.BezierTo(curve);
	shape.LineTo(BPoint(560, 640));
	shape.LineTo(BPoint(300, 640));
	shape.Close();
	view->SetHighColor(230, 120, 30);
	view->FillShape(&shape);
	view->SetHighColor(0, 0, 0);
	view->SetPenSize(2);
	view->StrokeShape(&shape);
	// The corners are listed so that the edges cross, which makes the fill handle a
	// self-intersecting outline.
	const BPoint star[] = {
		BPoint(60, 605), BPoint(85, 690), BPoint(15, 637), BPoint(105, 637), BPoint(35, 690)};
	view->SetHighColor(200, 0, 60);
	view->FillPolygon(star, 5);
	view->SetPenSize(1);
	view->FillRect(BRect(130, 605, 270, 700), B_MIXED_COLORS);
}


void
PageContent::DrawLines(BView* view) const
{
	view->SetHighColor(0, 0, 0);
	for (int32 i = 0; i <= 10; i++) {
		float y = 652 + i * 5;
		view->SetPenSize(0.5f + i * 0.1f);
		view->StrokeLine(BPoint(300, y), BPoint(560, y + 10));
	}
	// The count must cover the AddLine calls below.
	view->BeginLineArray(40);
	for (int32 i = 0; i < 40; i++) {
		view->AddLine(BPoint(10 + i * 14, 720), BPoint(20 + i * 14, 750),
			make_color((uint8)(i * 6), 0, (uint8)(255 - i * 6)));
	}
	view->EndLineArray();
	view->SetPenSize(1);
	view->StrokeRect(BRect(0, 0, kWidth - 1, kHeight - 1));
}
