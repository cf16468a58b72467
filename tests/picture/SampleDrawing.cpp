/*
 * Builds a bitmap and a small nested picture once, in the constructor, then issues a fixed
 * sequence of drawing calls on the view it is handed. Record brackets Draw with BeginPicture and
 * EndPicture, so recorded and direct drawing come from the same code and can't drift apart. The
 * parts of Draw share the view's state: colours and pen size left by one are used by the next, so
 * their order matters.
 */
#include "SampleDrawing.h"

#include <Bitmap.h>
#include <Font.h>
#include <Picture.h>
#include <Region.h>
#include <Shape.h>
#include <View.h>

SampleDrawing::SampleDrawing(BView* view) :
	fImage(new BBitmap(BRect(0, 0, 15, 11), B_RGBA32)),
	fNested(new BPicture)
{
	// A photo-like gradient with some alpha, so bitmap drawing shows.
	uint8* bits = (uint8*)fImage->Bits();
	// BRect edges are inclusive, so bounds of 15 and 11 give these 16 columns and 12 rows. The
	// factors keep each byte from wrapping: 15 * 16 is 240 and 11 * 20 is 220.
	for (int32 y = 0; y < 12; y++) {
		for (int32 x = 0; x < 16; x++) {
			uint8* p = bits + y * fImage->BytesPerRow() + x * 4;
			p[0] = (uint8)(x * 16);
			p[1] = (uint8)(y * 20);
			p[2] = (uint8)(255 - x * 8);
			p[3] = 255;
		}
	}

	view->BeginPicture(fNested.get());
	view->SetHighColor(0, 90, 200);
	view->FillRect(BRect(0, 0, 9, 9));
	view->SetHighColor(250, 160, 0);
	view->FillEllipse(BRect(2, 2, 17, 12));
	view->EndPicture();
}


SampleDrawing::~SampleDrawing()
{
}


BPicture
SampleDrawing::Record(BView* view) const
{
	BPicture picture;
	view->BeginPicture(&picture);
	Draw(view);
	view->EndPicture();
	return picture;
}


void
SampleDrawing::Draw(BView* view) const
{
	DrawState(view);
	DrawFigures(view);
	DrawOutlines(view);
	DrawContent(view);
}


void
SampleDrawing::DrawState(BView* view) const
{
	view->SetHighColor(200, 30, 30);
	view->SetLowColor(20, 20, 120);
	view->SetPenSize(3);
	view->MovePenTo(BPoint(4, 4));
	view->StrokeLine(BPoint(60, 18));

	view->PushState();
	view->SetOrigin(BPoint(10, 70));
	view->SetScale(1.5f);
	// Two rectangles with a gap between x 30 and 35 make a clip that no single rectangle can
	// describe. The ellipse reaches past both.
	BRegion clip(BRect(0, 0, 30, 20));
	clip.Include(BRect(35, 5, 50, 30));
	view->ConstrainClippingRegion(&clip);
	view->FillEllipse(BRect(-5, -5, 60, 40), B_MIXED_COLORS);
	view->ConstrainClippingRegion(nullptr);
	view->StrokeRect(BRect(-4, -4, 56, 36));
	view->PopState();

	view->SetDrawingMode(B_OP_ALPHA);
	view->SetBlendingMode(B_PIXEL_ALPHA, B_ALPHA_OVERLAY);
	view->SetHighColor(0, 160, 0, 128);
	// Overlaps the line stroked above, which is at about y 10.5 when x is 30, so the half-opaque
	// green has something to blend with.
	view->FillRect(BRect(30, 10, 90, 40));
	view->SetDrawingMode(B_OP_COPY);
}


void
SampleDrawing::DrawFigures(BView* view) const
{
	view->SetPenSize(1);
	view->SetHighColor(0, 0, 0);
	view->StrokeRect(BRect(100, 4, 130, 24));
	// Uses the low colour that DrawState left behind.
	view->FillRect(BRect(134, 4, 150, 24), B_SOLID_LOW);
	view->StrokeRoundRect(BRect(100, 30, 140, 50), 6, 4);
	view->FillRoundRect(BRect(144, 30, 180, 50), 5, 5);
	view->StrokeEllipse(BPoint(120, 70), 15, 10);
	view->FillEllipse(BRect(140, 60, 175, 80));
	view->StrokeArc(BRect(100, 86, 130, 110), 30, 200);
	view->FillArc(BRect(140, 86, 175, 115), 90, 135);
}


void
SampleDrawing::DrawOutlines(BView* view) const
{
	view->BeginLineArray(3);
	view->AddLine(BPoint(4, 120), BPoint(60, 120), make_color(255, 0, 0));
	view->AddLine(BPoint(4, 124), BPoint(60, 140), make_color(0, 128, 0));
	view->AddLine(BPoint(4, 144), BPoint(4, 170), make_color(0, 0, 255));
	view->EndLineArray();

	const BPoint triangle[] = {BPoint(70, 120), BPoint(100, 170), BPoint(40, 160)};
	view->SetPenSize(2);
	view->StrokePolygon(triangle, 3, false);
	const BPoint box[] = {BPoint(110, 120), BPoint(150, 125), BPoint(145, 165), BPoint(105, 150)};
	view->FillPolygon(box, 4, B_MIXED_COLORS);

	BShape shape;
	shape.MoveTo(BPoint(160, 120));
	shape.LineTo(BPoint(190, 120));
	BPoint curve[3] = {BPoint(200, 140), BPoint(170, 170), BPoint(160, 150)};
	shape.BezierTo(curve);
	shape.Close();
	view->SetHighColor(120, 0, 160);
	view->FillShape(&shape);
	view->SetHighColor(0, 0, 0);
	view->StrokeShape(&shape);
}


void
SampleDrawing::DrawContent(BView* view) const
{
	BFont font(be_bold_font);
	font.SetSize(15);
	view->SetFont(&font);
	view->DrawString("Zentrova \xc3\x84\xc3\xb6", BPoint(4, 195));
	font = *be_fixed_font;
	font.SetSize(11);
	view->SetFont(&font);
	view->MovePenTo(BPoint(120, 195));
	view->DrawString("pen 42");
	escapement_delta delta;
	// Widens " x y" by 2 * 1 for its letters and 2 * 3 for its spaces. It starts where "pen 42"
	// left the pen.
	delta.nonspace = 1;
	delta.space = 3;
	view->DrawString(" x y", &delta);

	view->DrawBitmap(fImage.get(), BPoint(4, 200));
	view->DrawBitmap(fImage.get(), BRect(2, 2, 9, 9), BRect(30, 200, 60, 230));
	view->DrawPicture(fNested.get(), BPoint(80, 205));
}
