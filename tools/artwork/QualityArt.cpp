// The quality pictures: drops of cyan, magenta and yellow ink falling onto a
// page, where they print three overlapping discs, the mark of colour
// printing. Poor quality prints pale, sparse dots; normal prints the discs in
// full colour; best adds a magnifying glass that shows the crisp edges
// close up.

#include "Drawings.h"

#include <math.h>

#include <Region.h>
#include <Shape.h>
#include <View.h>

#include "Sketch.h"

namespace {

enum class Quality {
	kPoor,
	kNormal,
	kBest
};

const rgb_color kOutline = Rgb(64, 64, 64);
const rgb_color kCyan = Rgb(0, 204, 255);
const rgb_color kMagenta = Rgb(255, 0, 204);
const rgb_color kYellow = Rgb(255, 255, 0);

const BRect kPage(5, 22, 44, 63);
const BPoint kDiscs(25, 45);
const float kDiscRadius = 8;

// A pale colour: the ink mixed with much paper.
rgb_color
Pale(rgb_color ink)
{
	return Mix(ink, Rgb(255, 255, 255), 0.45f);
}

// A falling drop, its round bottom at bottom.
void
DrawDrop(BView* view, BPoint bottom, float size, rgb_color ink)
{
	float r = size / 2;
	BPoint centre(bottom.x, bottom.y - r);
	BShape drop;
	drop.MoveTo(BPoint(centre.x, centre.y - size * 1.3f));
	drop.BezierTo(BPoint(centre.x + r * 0.4f, centre.y - size * 0.8f),
		BPoint(centre.x + r, centre.y - r * 0.6f), BPoint(centre.x + r, centre.y));
	drop.BezierTo(BPoint(centre.x + r, centre.y + r * 0.55f),
		BPoint(centre.x + r * 0.55f, centre.y + r), BPoint(centre.x, centre.y + r));
	drop.BezierTo(BPoint(centre.x - r * 0.55f, centre.y + r),
		BPoint(centre.x - r, centre.y + r * 0.55f), BPoint(centre.x - r, centre.y));
	drop.BezierTo(BPoint(centre.x - r, centre.y - r * 0.6f),
		BPoint(centre.x - r * 0.4f, centre.y - size * 0.8f),
		BPoint(centre.x, centre.y - size * 1.3f));
	drop.Close();
	view->SetHighColor(ink);
	view->FillShape(&drop);
	view->SetHighColor(Mix(ink, Rgb(0, 0, 0), 0.35f));
	view->StrokeShape(&drop);
	// A glint.
	view->SetHighColor(255, 255, 255);
	view->FillEllipse(BRect(
		centre.x - r * 0.55f, centre.y - r * 0.2f, centre.x - r * 0.15f, centre.y + r * 0.3f));
}

// The three discs, overlapping as inks do: where two meet, the darker of
// each channel wins, which makes blue, red and green, and black in the
// middle. Sparse discs print one pixel in four.
void
DrawDiscs(BView* view, BPoint centre, float radius, float shift, bool pale, bool sparse)
{
	const pattern kSparse = {{0xaa, 0x00, 0x55, 0x00, 0xaa, 0x00, 0x55, 0x00}};
	struct Disc {
		float dx, dy;
		rgb_color ink;
	} discs[] = {
		{-shift, -shift * 0.6f, kCyan},
		{shift, -shift * 0.6f, kMagenta},
		{0, shift * 0.9f, kYellow},
	};
	view->SetDrawingMode(B_OP_MIN);
	view->SetLowColor(255, 255, 255);
	for (const Disc& disc : discs) {
		view->SetHighColor(pale ? Pale(disc.ink) : disc.ink);
		BRect box(centre.x + disc.dx - radius, centre.y + disc.dy - radius,
			centre.x + disc.dx + radius, centre.y + disc.dy + radius);
		view->FillEllipse(box, sparse ? kSparse : B_SOLID_HIGH);
	}
	view->SetDrawingMode(B_OP_COPY);
}

// A circle of rows of whole pixels, to clip the lens with.
BRegion
DiscRegion(BPoint centre, float radius)
{
	BRegion region;
	for (float y = floorf(centre.y - radius); y <= ceilf(centre.y + radius); y++) {
		float dy = y + 0.5f - centre.y;
		if (fabsf(dy) > radius)
			continue;
		float dx = sqrtf(radius * radius - dy * dy);
		region.Include(BRect(roundf(centre.x - dx), y, roundf(centre.x + dx) - 1, y));
	}
	return region;
}

void
DrawMagnifier(BView* view)
{
	BPoint lens(44, 46);
	float radius = 12;
	// The handle first, the rim covers its end.
	StrokeLine(view, BPoint(52, 54), BPoint(61, 63), Rgb(102, 51, 0), 5);
	StrokeLine(view, BPoint(52, 54), BPoint(55, 57), Rgb(38, 38, 38), 5);

	// Inside the glass, the page under it drawn twice as large.
	view->PushState();
	BRegion clip = DiscRegion(lens, radius);
	view->ConstrainClippingRegion(&clip);
	view->SetHighColor(255, 255, 255);
	view->FillRect(clip.Frame());
	BPoint seen(29, 46);
	float zoom = 2;
	DrawDiscs(view,
		BPoint(lens.x + (kDiscs.x - seen.x) * zoom, lens.y + (kDiscs.y - seen.y) * zoom),
		kDiscRadius * zoom, 4.5f * zoom, false, false);
	view->PopState();

	// A bluish sheen and a glint on the glass, then the rim.
	view->SetDrawingMode(B_OP_ALPHA);
	view->SetHighColor(153, 204, 255, 60);
	view->FillEllipse(BRect(lens.x - radius, lens.y - radius, lens.x + radius, lens.y + radius));
	view->SetHighColor(255, 255, 255, 200);
	view->SetPenSize(2);
	view->StrokeArc(lens, radius - 4, radius - 4, 110, 50);
	view->SetPenSize(1);
	view->SetDrawingMode(B_OP_COPY);
	view->SetHighColor(38, 38, 38);
	view->SetPenSize(3);
	view->StrokeEllipse(
		BRect(lens.x - radius - 1, lens.y - radius - 1, lens.x + radius + 1, lens.y + radius + 1));
	view->SetPenSize(1);
}

void
DrawInkOnPage(BView* view, Quality quality)
{
	bool poor = quality == Quality::kPoor;
	DrawSheet(view, kPage, kOutline, 7);
	DrawDiscs(view, kDiscs, kDiscRadius, 4.5f, poor, poor);

	rgb_color inks[] = {kCyan, kMagenta, kYellow};
	float xs[] = {14, 25, 36};
	for (int i = 0; i < 3; i++) {
		rgb_color ink = poor ? Pale(inks[i]) : inks[i];
		DrawDrop(view, BPoint(xs[i], i == 1 ? 19 : 15), poor ? 5 : 7, ink);
	}
	if (quality == Quality::kBest)
		DrawMagnifier(view);
}

} // namespace


void
DrawQualityPoor(BView* view)
{
	DrawInkOnPage(view, Quality::kPoor);
}


void
DrawQualityNormal(BView* view)
{
	DrawInkOnPage(view, Quality::kNormal);
}


void
DrawQualityBest(BView* view)
{
	DrawInkOnPage(view, Quality::kBest);
}
