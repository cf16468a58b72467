/*
 * Draws the test page in fixed design coordinates and lets the view's origin and scale fit them to
 * the printable area. DrawTestPage sets up that state, places the registration marks and then runs
 * the sections from top to bottom. View state carries over from one section to the next, so each
 * sets the colours, pen and font it draws with. DrawPhotoSection returns to copy mode after its
 * translucent discs, so that the footer is drawn normally.
 */
#include "TestPage.h"

#include <math.h>
#include <stdio.h>

#include <Bitmap.h>
#include <Font.h>
#include <Picture.h>
#include <Polygon.h>
#include <Shape.h>
#include <View.h>

#include "TestPhoto.h"

namespace {

// The page is laid out in a box of this size and scaled into the printable
// area.
const float kDesignWidth = 576;
// The bottom marks reach 740 - 14 + 11 = 737, so they stay inside the box.
const float kDesignHeight = 740;
// The corner marks reach 14 + 11 = 25 from the edge, which leaves content starting at 30 clear of
// them.
const float kMargin = 30;

const rgb_color kBlack = {0, 0, 0, 255};
const rgb_color kGrey = {96, 96, 96, 255};

void
SetFont(BView* view, const BFont* base, float size)
{
	// A copy, so that setting the size leaves the shared system font alone.
	BFont font(base);
	font.SetSize(size);
	view->SetFont(&font);
}

// Measures with the view's current font, so SetFont must come first. A text 200 wide starts at
// (576 - 200) / 2 = 188.
void
DrawCentred(BView* view, const char* text, float y)
{
	float width = view->StringWidth(text);
	view->DrawString(text, BPoint((kDesignWidth - width) / 2, y));
}

// y is the title's baseline, with the rule 4 below it. The bold font and the thin pen stay set on
// return, so callers choose their own afterwards.
void
DrawHeading(BView* view, const char* title, float y)
{
	view->SetHighColor(kBlack);
	SetFont(view, be_bold_font, 11);
	view->DrawString(title, BPoint(kMargin, y));
	view->SetPenSize(0.5f);
	view->StrokeLine(BPoint(kMargin, y + 4), BPoint(kDesignWidth - kMargin, y + 4));
}

// The arms reach 11 from the centre, which fits the view from -12 to 12 that the mark is recorded
// in.
void
DrawRegistrationMark(BView* view, BPoint center)
{
	view->SetHighColor(kBlack);
	view->SetPenSize(0.5f);
	view->StrokeEllipse(center, 7, 7);
	view->StrokeEllipse(center, 3.5f, 3.5f);
	view->StrokeLine(center - BPoint(11, 0), center + BPoint(11, 0));
	view->StrokeLine(center - BPoint(0, 11), center + BPoint(0, 11));
}

void
DrawTitle(BView* view, BRect printable, int32 pageNumber)
{
	view->SetHighColor(kBlack);
	SetFont(view, be_bold_font, 22);
	DrawCentred(view, "Zentrova Printer Test Page", 44);
	char line[128];
	snprintf(line, sizeof(line), "Printable area %.1f \xC3\x97 %.1f pt  \xC2\xB7  page %d",
		printable.Width(), printable.Height(), (int)pageNumber);
	view->SetHighColor(kGrey);
	SetFont(view, be_plain_font, 9);
	DrawCentred(view, line, 60);
}

void
DrawTextSamples(BView* view)
{
	DrawHeading(view, "Text", 82);
	struct Sample {
		const BFont* font;
		float size;
		float y;
		const char* text;
	};
	// Each sample has a baseline set by hand, so a changed size may mean moving those after it;
	// the next heading is at 262. The last literal is split before "dash" because a hex escape
	// takes in every hex digit that follows, and d and a are hex digits.
	const Sample samples[] = {
		{be_plain_font, 7, 100,
			"Sans 7 pt \xE2\x80\x94 The quick brown fox jumps over the lazy dog. 0123456789"},
		{be_plain_font, 10, 114,
			"Sans 10 pt \xE2\x80\x94 The quick brown fox jumps over the lazy dog."},
		{be_plain_font, 14, 132, "Sans 14 pt \xE2\x80\x94 The quick brown fox jumps."},
		{be_plain_font, 20, 156, "Sans 20 pt Aa Bb Gg Qq 0123"},
		{be_bold_font, 12, 175,
			"Bold 12 pt \xE2\x80\x94 The quick brown fox jumps over the lazy dog."},
		{be_bold_font, 18, 196, "Bold 18 pt Aa Bb Gg 0123"},
		{be_fixed_font, 10, 212, "Mono 10 pt: 0O 1lI |{}[]() <=> ABCDEF 0123456789"},
		{be_fixed_font, 8, 225, "Mono 8 pt:  for (int i = 0; i < 8; i++) total += page[i];"},
		{be_plain_font, 9, 239,
			"Accents: \xC3\x80\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC \xC3\x9F \xC3\xA6\xC3\xB8\xC3\xA5 "
			"\xC3\x87\xC5\x92  \xE2\x82\xAC \xC2\xA3 \xC2\xA5  \xE2\x80\x9Cquotes\xE2\x80\x9D  "
			"en\xE2\x80\x93"
			"dash"},
	};
	view->SetHighColor(kBlack);
	for (const Sample& sample : samples) {
		SetFont(view, sample.font, sample.size);
		view->DrawString(sample.text, BPoint(kMargin, sample.y));
	}
}

void
DrawLineSamples(BView* view)
{
	DrawHeading(view, "Lines", 262);
	const float widths[] = {0.1f, 0.25f, 0.5f, 1, 2, 4, 8};
	float y = 280;
	SetFont(view, be_plain_font, 7);
	for (float width : widths) {
		view->SetHighColor(kBlack);
		view->SetPenSize(width);
		view->StrokeLine(BPoint(kMargin + 40, y), BPoint(260, y));
		char label[32];
		// %g drops trailing zeros, giving "0.25 pt" and "8 pt".
		snprintf(label, sizeof(label), "%g pt", width);
		view->DrawString(label, BPoint(kMargin, y + 2.5f));
		// Thick lines need room for their own width. The steps put the seven lines at 280, 290,
		// 300, 310, 320, 330 and 342.
		y += width < 2 ? 10 : width + 8;
	}
	// A fan of hairlines in alternating colours shows how thin diagonals
	// are laid down.
	BPoint hub(310, 352);
	view->SetPenSize(0.25f);
	// The count must cover the loop below, which adds 25 lines because it includes both 0 and 24.
	view->BeginLineArray(25);
	for (int i = 0; i <= 24; i++) {
		// Goes from 0 to 90 degrees in steps of 3.75. The ends follow a quarter ellipse from (540,
		// 352) to (310, 272); the sine is subtracted because y grows downwards.
		double angle = M_PI / 2 * i / 24;
		BPoint end(hub.x + 230 * cos(angle), hub.y - 80 * sin(angle));
		view->AddLine(hub, end, i % 2 ? kBlack : kGrey);
	}
	view->EndLineArray();
}

void
DrawColourBars(BView* view)
{
	DrawHeading(view, "Colour", 378);
	struct Bar {
		rgb_color color;
		const char* name;
	};
	const Bar bars[] = {
		{{0, 255, 255, 255}, "Cyan"},
		{{255, 0, 255, 255}, "Magenta"},
		{{255, 255, 0, 255}, "Yellow"},
		{{0, 0, 0, 255}, "Black"},
		{{255, 0, 0, 255}, "Red"},
		{{0, 160, 0, 255}, "Green"},
		{{0, 0, 255, 255}, "Blue"},
		{{128, 128, 128, 255}, "Grey 50%"},
	};
	float x = kMargin;
	SetFont(view, be_plain_font, 7);
	for (const Bar& bar : bars) {
		view->SetHighColor(bar.color);
		view->FillRect(BRect(x, 386, x + 58, 408));
		view->SetHighColor(kBlack);
		view->DrawString(bar.name, BPoint(x, 417));
		// Bars 58 wide in steps of 65 leave gaps of 7, and the eighth ends at 30 + 7 * 65 + 58 =
		// 543, inside the right margin at 546.
		x += 65;
	}
	// Sixteen grey steps, then a continuous hue sweep.
	for (int i = 0; i < 16; i++) {
		// Steps of 17 span the range exactly: i = 0 gives 255, white, and i = 15 gives 255 - 255 =
		// 0, black.
		uint8 level = (uint8)(255 - i * 17);
		view->SetHighColor(level, level, level);
		view->FillRect(BRect(kMargin + i * 32, 424, kMargin + i * 32 + 32, 440));
	}
	view->SetHighColor(kBlack);
	view->SetPenSize(0.5f);
	// Without the frame the white first step would have no visible edge on white paper.
	view->StrokeRect(BRect(kMargin, 424, kMargin + 512, 440));
	for (int i = 0; i < 512; i++) {
		// h runs from 0 to just under 6, one unit for each sixth of the colour circle. A channel
		// is full within 1 of its peak, falls to zero over the next unit and is clamped between;
		// the offsets shift the three peaks apart. At h = 0 red is 2, clamped to 1, and the others
		// are 0, which is red; at h = 1 red and green are both 1, which is yellow.
		float h = i / 512.0f * 6;
		auto channel = [h](float offset) {
			float v = 2 - fabsf(fmodf(h + offset, 6) - 3);
			v = v < 0 ? 0 : (v > 1 ? 1 : v);
			return (uint8)lroundf(v * 255);
		};
		view->SetHighColor(channel(3), channel(1), channel(5));
		view->FillRect(BRect(kMargin + i, 446, kMargin + i + 1, 462));
	}
}

// The step of 88 must match the cells in DrawShapes; the baseline at 586 lies 12 below their
// bottom edge.
void
DrawShapeCell(BView* view, int index, const char* label)
{
	SetFont(view, be_plain_font, 7);
	view->SetHighColor(kBlack);
	view->DrawString(label, BPoint(kMargin + index * 88, 586));
}

// Four curves run from the notch, 30% down the box, round the left lobe to the bottom tip and back
// up the right side. Each starts where the last ended, and the right half mirrors the left about
// cx, so a point changed on one side needs its counterpart changed too.
BShape
HeartShape(BRect box)
{
	float cx = (box.left + box.right) / 2;
	float w = box.Width();
	float h = box.Height();
	BShape shape;
	shape.MoveTo(BPoint(cx, box.top + h * 0.3f));
	shape.BezierTo(
		BPoint(cx, box.top), BPoint(box.left, box.top), BPoint(box.left, box.top + h * 0.35f));
	shape.BezierTo(BPoint(box.left, box.top + h * 0.65f), BPoint(cx - w * 0.1f, box.top + h * 0.8f),
		BPoint(cx, box.bottom));
	shape.BezierTo(BPoint(cx + w * 0.1f, box.top + h * 0.8f),
		BPoint(box.right, box.top + h * 0.65f), BPoint(box.right, box.top + h * 0.35f));
	shape.BezierTo(BPoint(box.right, box.top), BPoint(cx, box.top), BPoint(cx, box.top + h * 0.3f));
	shape.Close();
	return shape;
}

// Ten points 36 degrees apart alternate between the two radii. The first is at -90 degrees, which
// is straight up as y grows downwards, so the star stands on two tips.
BPolygon
StarPolygon(BPoint center, float outer, float inner)
{
	BPoint points[10];
	for (int i = 0; i < 10; i++) {
		double angle = -M_PI / 2 + i * M_PI / 5;
		float radius = i % 2 ? inner : outer;
		points[i] = BPoint(center.x + radius * cos(angle), center.y + radius * sin(angle));
	}
	return BPolygon(points, 10);
}

void
DrawShapes(BView* view)
{
	DrawHeading(view, "Shapes", 488);
	const float top = 500, bottom = 574;
	// Cells 74 wide in steps of 88 leave gaps of 14; the sixth ends at 30 + 5 * 88 + 74 = 544,
	// inside the margin.
	auto cell = [&](int index) {
		float left = kMargin + index * 88;
		return BRect(left, top, left + 74, bottom);
	};
	const rgb_color fills[] = {{255, 200, 0, 255}, {0, 170, 220, 255}, {230, 60, 90, 255},
		{120, 200, 80, 255}, {150, 90, 200, 255}, {240, 80, 40, 255}};

	view->SetHighColor(fills[0]);
	view->FillRect(cell(0).InsetByCopy(8, 8));
	view->SetHighColor(kBlack);
	view->SetPenSize(1.5f);
	view->StrokeRect(cell(0).InsetByCopy(2, 2));
	DrawShapeCell(view, 0, "Rectangles");

	view->SetHighColor(fills[1]);
	view->FillRoundRect(cell(1).InsetByCopy(8, 8), 10, 10);
	view->SetHighColor(kBlack);
	view->SetPenSize(1.5f);
	view->StrokeRoundRect(cell(1).InsetByCopy(2, 2), 14, 14);
	DrawShapeCell(view, 1, "Round rectangles");

	view->SetHighColor(fills[2]);
	view->FillEllipse(cell(2).InsetByCopy(10, 16));
	view->SetHighColor(kBlack);
	view->SetPenSize(1.5f);
	view->StrokeEllipse(cell(2).InsetByCopy(2, 2));
	DrawShapeCell(view, 2, "Ellipses");

	view->SetHighColor(fills[3]);
	// The angles are a start and a span in degrees: 30 to 330 leaves a gap of 60 facing right.
	view->FillArc(cell(3).InsetByCopy(6, 6), 30, 300);
	view->SetHighColor(kBlack);
	view->SetPenSize(2);
	view->StrokeArc(cell(3).InsetByCopy(2, 2), 0, 270);
	DrawShapeCell(view, 3, "Arcs");

	// The star reaches 36 above its centre but only about 29 below, so moving it down by 2 brings
	// it nearer the middle of the cell.
	BRect star = cell(4);
	BPolygon polygon =
		StarPolygon(BPoint((star.left + star.right) / 2, (star.top + star.bottom) / 2 + 2), 36, 15);
	view->SetHighColor(fills[4]);
	view->FillPolygon(&polygon);
	view->SetHighColor(kBlack);
	view->SetPenSize(1);
	view->StrokePolygon(&polygon);
	DrawShapeCell(view, 4, "Polygons");

	BShape heart = HeartShape(cell(5).InsetByCopy(6, 6));
	view->SetHighColor(fills[5]);
	view->FillShape(&heart);
	view->SetHighColor(kBlack);
	view->SetPenSize(1.5f);
	view->StrokeShape(&heart);
	DrawShapeCell(view, 5, "B\xC3\xA9zier shapes");
}

void
DrawPhotoSection(BView* view, BRect printable, int32 pageNumber)
{
	DrawHeading(view, "Photo and resolution", 604);
	BBitmap* photo = TestPhoto::Create();
	BRect frame(kMargin, 614, kMargin + 148, 614 + 111);
	// A photo that failed to initialise is left out and its frame stays empty; the object is
	// deleted either way.
	if (photo->InitCheck() == B_OK)
		view->DrawBitmap(photo, frame);
	delete photo;
	view->SetHighColor(kBlack);
	view->SetPenSize(0.5f);
	view->StrokeRect(frame);

	// Concentric rings and a fine checkerboard show the resolution.
	BPoint center(270, 668);
	// The largest radius is 50, so the rings span 220 to 320, between the photo's edge at 178 and
	// the checkerboard at 340.
	for (int ring = 1; ring <= 10; ring++)
		view->StrokeEllipse(center, ring * 5, ring * 5);
	for (int row = 0; row < 16; row++) {
		for (int column = 0; column < 16; column++) {
			// Even sums pick alternate squares. The last column ends at 340 + 15 * 3 + 2 = 387,
			// the right edge of the pattern area below.
			if ((row + column) % 2 == 0)
				view->FillRect(BRect(
					340 + column * 3, 620 + row * 3, 340 + column * 3 + 2, 620 + row * 3 + 2));
		}
	}
	// The same area in the 50% pattern, which should match it in tone.
	view->SetLowColor(255, 255, 255);
	view->FillRect(BRect(340, 672, 387, 719), B_MIXED_COLORS);

	SetFont(view, be_fixed_font, 8);
	char line[96];
	snprintf(line, sizeof(line), "Printable %.1f x %.1f pt", printable.Width(), printable.Height());
	view->DrawString(line, BPoint(420, 632));
	view->DrawString("Fonts: Sans, Bold, Mono", BPoint(420, 644));
	snprintf(line, sizeof(line), "Page %d", (int)pageNumber);
	view->DrawString(line, BPoint(420, 656));

	// Three translucent discs: their overlaps show how alpha is blended.
	view->SetDrawingMode(B_OP_ALPHA);
	// Constant alpha takes the opacity from the high colour, so 128 of 255 makes each disc about
	// half opaque.
	view->SetBlendingMode(B_CONSTANT_ALPHA, B_ALPHA_OVERLAY);
	const rgb_color discs[] = {{255, 0, 0, 128}, {0, 200, 0, 128}, {0, 0, 255, 128}};
	// The centres are about 26 apart and the radius is 18, so each disc overlaps the other two.
	const BPoint centres[] = {BPoint(470, 688), BPoint(496, 688), BPoint(483, 710)};
	for (int i = 0; i < 3; i++) {
		view->SetHighColor(discs[i]);
		view->FillEllipse(centres[i], 18, 18);
	}
	view->SetDrawingMode(B_OP_COPY);
}

void
DrawFooter(BView* view, int32 pageNumber)
{
	// Room for any int32: at most 11 characters with the sign, and the terminator.
	char number[16];
	snprintf(number, sizeof(number), "%d", (int)pageNumber);
	view->SetHighColor(kBlack);
	SetFont(view, be_bold_font, 10);
	// The number follows the label at the pen.
	float width = view->StringWidth("Page ") + view->StringWidth(number);
	view->MovePenTo((kDesignWidth - width) / 2, 732);
	view->DrawString("Page ");
	view->DrawString(number);
}

} // namespace


void
DrawTestPage(BView* view, BRect printable, int32 pageNumber)
{
	// The smaller ratio fits both ways. An area of 612 by 792 gives 1.0625 and about 1.07, so the
	// scale is 1.0625: the width is filled and 792 - 786.25 = 5.75 points are shared between top
	// and bottom.
	float scale = fminf(printable.Width() / kDesignWidth, printable.Height() / kDesignHeight);
	// An area without width or height draws nothing, and the divisions by scale below never see
	// zero.
	if (!(scale > 0))
		return;
	// Paired with the PopState at the end, which gives the caller back its origin, scale, font and
	// colours.
	view->PushState();
	// The origin of a state is scaled with it, so the centring offset is
	// given in design units.
	view->SetOrigin((printable.left + (printable.Width() - kDesignWidth * scale) / 2) / scale,
		(printable.top + (printable.Height() - kDesignHeight * scale) / 2) / scale);
	view->SetScale(scale);
	view->SetDrawingMode(B_OP_COPY);

	const BPoint marks[] = {BPoint(14, 14), BPoint(kDesignWidth - 14, 14),
		BPoint(14, kDesignHeight - 14), BPoint(kDesignWidth - 14, kDesignHeight - 14)};
	// One mark recorded once, in a view of its own so that it does not end
	// up in a picture being recorded from view, and placed four times.
	BView markView(BRect(-12, -12, 12, 12), "mark", B_FOLLOW_NONE, B_WILL_DRAW);
	markView.BeginPicture(new BPicture);
	DrawRegistrationMark(&markView, BPoint(0, 0));
	BPicture* mark = markView.EndPicture();
	for (BPoint at : marks)
		view->DrawPicture(mark, at);
	// EndPicture returned the picture allocated for BeginPicture, so it is deleted here, once the
	// last mark is placed.
	delete mark;
	DrawTitle(view, printable, pageNumber);
	DrawTextSamples(view);
	DrawLineSamples(view);
	DrawColourBars(view);
	DrawShapes(view);
	DrawPhotoSection(view, printable, pageNumber);
	DrawFooter(view, pageNumber);
	view->PopState();
}
