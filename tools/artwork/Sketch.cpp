/*
 * Shared drawing steps that set the colour and, where needed, the pen or font on the view they are
 * given, then draw. They leave colour and font changed but put the pen size back to 1 and the
 * drawing mode back to B_OP_COPY, which later calls rely on: DrawSheet strokes with whatever pen
 * is set. Turned text is built with DrawCentredText on a bitmap of its own.
 */
#include "Sketch.h"

#include <math.h>
#include <string.h>

#include <vector>

#include <Bitmap.h>
#include <Font.h>
#include <View.h>

rgb_color
Mix(rgb_color from, rgb_color to, float share)
{
	// The bytes widen to int, so b - a may be negative; share must stay within 0 to 1 to keep the
	// result in a byte. From 64 to 255 at 0.75 gives 207.25, stored as 207.
	auto channel = [share](uint8 a, uint8 b) { return (uint8)lroundf(a + (b - a) * share); };
	return make_color(channel(from.red, to.red), channel(from.green, to.green),
		channel(from.blue, to.blue), channel(from.alpha, to.alpha));
}


void
FillPolygon(BView* view, std::initializer_list<BPoint> points, rgb_color colour)
{
	view->SetHighColor(colour);
	view->FillPolygon(points.begin(), (int32)points.size());
}


void
StrokePolygon(
	BView* view, std::initializer_list<BPoint> points, rgb_color colour, float width, bool closed)
{
	view->SetHighColor(colour);
	view->SetPenSize(width);
	view->StrokePolygon(points.begin(), (int32)points.size(), closed);
	view->SetPenSize(1);
}


void
StrokeLine(BView* view, BPoint from, BPoint to, rgb_color colour, float width)
{
	view->SetHighColor(colour);
	view->SetPenSize(width);
	view->StrokeLine(from, to);
	view->SetPenSize(1);
}


void
FillBands(BView* view, BRect rect, rgb_color from, rgb_color to, int32 count, orientation direction)
{
	// Rectangles include both edges, hence the + 1. Rows 99 to 103 in three bands give a length of
	// 5 and offsets 0 to 0, 1 to 2 and 3 to 4, without gaps or overlaps.
	float length = direction == B_HORIZONTAL ? rect.Width() + 1 : rect.Height() + 1;
	for (int32 i = 0; i < count; i++) {
		float start = floorf(length * i / count);
		float end = floorf(length * (i + 1) / count) - 1;
		// With more bands than pixels, some bands are empty.
		if (end < start)
			continue;
		// Dividing by count - 1 lets the last band reach the full end colour; a single band keeps
		// the start colour.
		view->SetHighColor(Mix(from, to, count > 1 ? (float)i / (count - 1) : 0));
		if (direction == B_HORIZONTAL)
			view->FillRect(BRect(rect.left + start, rect.top, rect.left + end, rect.bottom));
		else
			view->FillRect(BRect(rect.left, rect.top + start, rect.right, rect.top + end));
	}
}


namespace {

BFont
BoldFont(float size)
{
	BFont font(be_bold_font);
	font.SetSize(size);
	return font;
}

// Where the baseline of text starts so that its ink box is centred on
// centre: the text's width across, and up the height capitals and figures
// rise above the baseline, about 0.73 em in the system fonts.
BPoint
CentredBaseline(const BFont& font, const char* text, BPoint centre)
{
	// y grows downwards, so the baseline goes below the centre: size 10 gives a rise of 7.3 and a
	// baseline 3.65 lower.
	float rise = font.Size() * 0.73f;
	return BPoint(centre.x - font.StringWidth(text) / 2, centre.y + rise / 2);
}

} // namespace


void
DrawCentredText(BView* view, const char* text, BPoint centre, float size, rgb_color colour)
{
	BFont font = BoldFont(size);
	view->SetFont(&font);
	view->SetHighColor(colour);
	view->DrawString(text, CentredBaseline(font, text, centre));
}


void
DrawTurnedText(
	BView* view, const char* text, BPoint centre, float size, rgb_color colour, int32 quarterTurns)
{
	// Draw upright into a transparent bitmap, turn its pixels (exact for
	// quarter turns), then lay it over the picture.
	int32 side = (int32)ceilf(size * 2);
	BBitmap upright(BRect(0, 0, side - 1, side - 1), B_RGBA32, true);
	BView* pen = new BView(upright.Bounds(), "text", B_FOLLOW_NONE, B_WILL_DRAW);
	upright.AddChild(pen);
	memset(upright.Bits(), 0, upright.BitsLength());
	DrawCentredText(pen, text, BPoint(side / 2.0f, side / 2.0f), size, colour);
	pen->Sync();

	BBitmap turned(upright.Bounds(), B_RGBA32);
	const uint32* in = (const uint32*)upright.Bits();
	uint32* out = (uint32*)turned.Bits();
	int32 stride = upright.BytesPerRow() / 4;
	// Brings negative turns into 0 to 3: -1 becomes 3.
	int32 turns = ((quarterTurns % 4) + 4) % 4;
	for (int32 y = 0; y < side; y++) {
		for (int32 x = 0; x < side; x++) {
			int32 sx = x, sy = y;
			// Counter-clockwise on screen: each turn takes (x, y) from
			// (side - 1 - y, x) of the previous picture.
			for (int32 t = 0; t < turns; t++) {
				// With side 68, one turn fills (0, 0) from (67, 0): the top-right corner moves to
				// the top left.
				int32 nx = side - 1 - sy;
				sy = sx;
				sx = nx;
			}
			uint32 p = in[sy * stride + sx];
			// Drawn pixels hold premultiplied colour; a bitmap keeps it straight.
			uint32 a = p >> 24;
			// Alpha 128 with a stored red of 64 gives 64 * 255 / 128 = 127. Alpha 0 would divide
			// by zero, and 255 needs no change.
			if (a != 0 && a != 255) {
				uint32 r = ((p >> 16) & 0xff) * 255 / a;
				uint32 g = ((p >> 8) & 0xff) * 255 / a;
				uint32 b = (p & 0xff) * 255 / a;
				p = (a << 24) | (r << 16) | (g << 8) | b;
			}
			out[y * stride + x] = p;
		}
	}
	view->SetDrawingMode(B_OP_ALPHA);
	view->SetBlendingMode(B_PIXEL_ALPHA, B_ALPHA_OVERLAY);
	view->DrawBitmap(
		&turned, BPoint(roundf(centre.x - side / 2.0f), roundf(centre.y - side / 2.0f)));
	view->SetDrawingMode(B_OP_COPY);
}


void
DrawSheet(BView* view, BRect rect, rgb_color outline, float fold)
{
	BPoint corner(rect.right, rect.top);
	view->SetHighColor(255, 255, 255);
	if (fold <= 0) {
		view->FillRect(rect);
		view->SetHighColor(outline);
		view->StrokeRect(rect);
		return;
	}
	// The fold cuts the top-right corner off, so whatever lies behind the sheet stays visible
	// there.
	BPoint outlinePoints[] = {rect.LeftTop(), BPoint(corner.x - fold, corner.y),
		BPoint(corner.x, corner.y + fold), rect.RightBottom(), rect.LeftBottom()};
	view->FillPolygon(outlinePoints, 5);
	view->SetHighColor(outline);
	view->StrokePolygon(outlinePoints, 5);
	// The folded-over flap.
	BPoint flap[] = {BPoint(corner.x - fold, corner.y), BPoint(corner.x - fold, corner.y + fold),
		BPoint(corner.x, corner.y + fold)};
	view->SetHighColor(Mix(outline, Rgb(255, 255, 255), 0.75f));
	view->FillPolygon(flap, 3);
	view->SetHighColor(outline);
	view->StrokePolygon(flap, 3);
}
