// Drawing modes, bitmaps, shapes, recording and absurd input.

#include <math.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <CairoTarget.h>
#include <Picture.h>
#include <Polygon.h>
#include <Region.h>
#include <Shape.h>

#include "PixelCanvas.h"
#include "ReferenceImage.h"

namespace {

// Pixels are compared as whole 32-bit words: alpha in the top byte, then red, green and blue.
const uint32 kRed = 0xffff0000;
// Anti-aliased edges may come out a few levels apart from one rasteriser
// version to the next.
const int32 kEdgeTolerance = 4;

// The cast cuts off the alpha left above red: 0xffff0000 >> 16 is 0xffff, which becomes 0xff.
uint8
Red(uint32 p)
{
	return (uint8)(p >> 16);
}
uint8
Green(uint32 p)
{
	return (uint8)(p >> 8);
}

TEST_F(Canvas, OverSkipsTransparentPixelsAndCopyDoesNot)
{
	BBitmap source(BRect(0, 0, 1, 0), B_RGBA32);
	uint32* bits = (uint32*)source.Bits();
	bits[0] = 0x00777477; // B_TRANSPARENT_32_BIT
	bits[1] = kRed;

	fView->SetDrawingMode(B_OP_OVER);
	fView->DrawBitmap(&source, BPoint(0, 0));
	EXPECT_EQ(Pixel(0, 0), kWhite);
	EXPECT_EQ(Pixel(1, 0), kRed);

	fView->SetDrawingMode(B_OP_COPY);
	fView->DrawBitmap(&source, BPoint(0, 1));
	// Copy keeps the colour bits of the transparent value and makes the pixel opaque.
	EXPECT_EQ(Pixel(0, 1), 0xff777477u);
	EXPECT_EQ(Pixel(1, 1), kRed);
	// One pixel from the first call and two from the second.
	EXPECT_EQ(CountInk(), 3);
}

TEST_F(Canvas, AlphaBlendsBySourceAlpha)
{
	fView->SetDrawingMode(B_OP_ALPHA);
	fView->SetHighColor(255, 0, 0, 128);
	fView->FillRect(BRect(0, 0, 3, 3));
	uint32 p = Pixel(1, 1);
	EXPECT_EQ(Red(p), 255);
	// White shows through by 255 - 128 = 127. Red is 255 in both colours, so it does not move; the
	// tolerance of 2 is for rounding.
	EXPECT_NEAR(Green(p), 127, 2);
	EXPECT_EQ(p >> 24, 255u);

	// A half-transparent bitmap pixel, blended by its own alpha.
	BBitmap source(BRect(0, 0, 0, 0), B_RGBA32);
	*(uint32*)source.Bits() = 0x80000000; // black at alpha 128
	// The high colour still has alpha 128 here. If it were applied on top of the bitmap's own
	// alpha, the result would be near 191 instead of 127.
	fView->DrawBitmap(&source, BPoint(10, 10));
	EXPECT_NEAR(Red(Pixel(10, 10)), 127, 2);

	// In copy mode the colour's alpha is ignored: drawn content is opaque.
	fView->SetDrawingMode(B_OP_COPY);
	fView->FillRect(BRect(20, 20, 21, 21));
	EXPECT_EQ(Pixel(20, 20), kRed);
}

TEST_F(Canvas, BitmapsScaleIntoTheDestination)
{
	BBitmap source(BRect(0, 0, 1, 1), B_CMAP8);
	// The two pixels of each row are 0, 215 and then 215, 0, a checkerboard of black and white.
	const uint8 indices[] = {0, 215, 0, 0, 215, 0, 0, 0}; // rows padded to 4
	source.SetBits(indices, sizeof(indices), 0, B_CMAP8);
	fView->SetHighColor(0, 0, 255);
	fView->FillRect(fBitmap->Bounds());
	// Two source pixels stretch over ten, so each becomes a 5 x 5 block: 10..14 and 15..19. The
	// exact colours at 14 and 15 below also require a hard edge, with no blending between blocks.
	fView->DrawBitmap(&source, BRect(10, 10, 19, 19));
	EXPECT_EQ(Pixel(10, 10), kBlack);
	EXPECT_EQ(Pixel(14, 14), kBlack);
	EXPECT_EQ(Pixel(15, 10), kWhite);
	EXPECT_EQ(Pixel(10, 15), kWhite);
	EXPECT_EQ(Pixel(19, 19), kBlack);
	EXPECT_EQ(Pixel(20, 20), 0xff0000ffu);
	EXPECT_EQ(Pixel(9, 9), 0xff0000ffu);

	// Part of the source, at scale 1.
	fView->DrawBitmap(&source, BRect(1, 0, 1, 1), BRect(0, 0, 0, 1));
	// Column 1 of the source is white above black. It lands in column 0, and x = 1 keeps the blue
	// background.
	EXPECT_EQ(Pixel(0, 0), kWhite);
	EXPECT_EQ(Pixel(0, 1), kBlack);
	EXPECT_EQ(Pixel(1, 0), 0xff0000ffu);
}

// Anti-aliased fills stay inside their bounds, and look as they did.
TEST_F(Canvas, ShapesStayInsideTheirBounds)
{
	BShape shape;
	shape.MoveTo(BPoint(10, 10));
	shape.LineTo(BPoint(30, 10));
	shape.BezierTo(BPoint(40, 20), BPoint(40, 30), BPoint(30, 40));
	shape.Close();
	// The bounds take in the control points, not just the curve: the curve itself reaches only x =
	// (30 + 3 * 40 + 3 * 40 + 30) / 8 = 37.5, yet the right edge is 40.
	EXPECT_EQ(shape.Bounds(), BRect(10, 10, 40, 40));
	fView->FillShape(&shape);
	BRect ink = InkFrame();
	// One pixel of slack on each side for anti-aliasing.
	EXPECT_TRUE(BRect(9, 9, 41, 41).Contains(ink));
	EXPECT_EQ(Pixel(25, 15), kBlack);
	ExpectMatchesReference(*fBitmap, "bezier-shape", kEdgeTolerance);

	const BPoint points[] = {BPoint(5, 50), BPoint(15, 50), BPoint(15, 60), BPoint(5, 60)};
	BPolygon polygon(points, 4);
	EXPECT_EQ(polygon.Frame(), BRect(5, 50, 15, 60));
	Clear();
	fView->FillPolygon(&polygon);
	// A filled outline keeps its edge pixels, as a filled rectangle does.
	EXPECT_EQ(InkFrame(), BRect(5, 50, 15, 60));
	EXPECT_EQ(Pixel(5, 50), kBlack);
	EXPECT_EQ(Pixel(15, 60), kBlack);
	ExpectMatchesReference(*fBitmap, "polygon", kEdgeTolerance);

	Clear();
	fView->FillEllipse(BRect(0, 0, 9, 9));
	EXPECT_EQ(InkFrame(), BRect(0, 0, 9, 9));
	ExpectMatchesReference(*fBitmap, "ellipse", kEdgeTolerance);
	Clear();
	// A quarter pie counter-clockwise from three o'clock: the upper right.
	fView->FillArc(BRect(20, 20, 39, 39), 0, 90);
	// The middle is near (30, 30) and y grows downwards, so the quarter covers about 30..39 across
	// and 20..29 down; the box leaves a little room around that.
	EXPECT_TRUE(BRect(29, 19, 40, 31).Contains(InkFrame()));
	ExpectMatchesReference(*fBitmap, "pie", kEdgeTolerance);
}

TEST_F(Canvas, AbsurdInputDrawsNothingWrong)
{
	const float kNan = NAN;
	// Not-a-number edges, an inverted rectangle and infinite ones. The ink count after the calls
	// below must still be zero.
	const BRect absurd[] = {
		BRect(kNan, 0, 10, 10),
		BRect(0, kNan, 10, 10),
		BRect(10, 10, 0, 0),
		BRect(0, 0, kNan, kNan),
		BRect(INFINITY, 0, INFINITY, 5),
	};
	for (const BRect& r : absurd) {
		fView->FillRect(r);
		fView->StrokeRect(r);
		fView->FillEllipse(r);
		fView->StrokeArc(r, 0, 90);
		fView->FillRoundRect(r, 3, 3);
		// The source is also the bitmap being drawn on.
		fView->DrawBitmap(fBitmap, r);
	}
	fView->StrokeLine(BPoint(kNan, 0), BPoint(5, 5));
	fView->FillArc(BRect(0, 0, 9, 9), kNan, 90);
	fView->DrawString("x", BPoint(kNan, 10));
	// The scale must survive these three calls unchanged, which the check for 1 below confirms.
	fView->SetScale(kNan);
	fView->SetScale(-2);
	fView->SetScale(0);
	fView->SetOrigin(kNan, 0);
	fView->SetPenSize(kNan);
	fView->FillPolygon(nullptr, 4);
	fView->StrokeShape(nullptr);
	fView->DrawBitmap(nullptr);
	EXPECT_EQ(CountInk(), 0);
	EXPECT_EQ(fView->Scale(), 1);

	// Far away: nothing lands on the bitmap.
	fView->PushState();
	fView->SetOrigin(1e30f, 1e30f);
	fView->FillRect(BRect(0, 0, 10, 10));
	fView->StrokeLine(BPoint(0, 0), BPoint(5, 5));
	// Drops the far origin again; the fill that follows has to land on the bitmap.
	fView->PopState();
	EXPECT_EQ(CountInk(), 0);

	// Huge but sane: covers everything, and lines through it do not hang.
	fView->FillRoundRect(BRect(0, 0, 63, 63), -5, kNan);
	// Even the corner pixels are inked, so radii of -5 and not-a-number give square corners: 64 *
	// 64 = 4096 pixels.
	EXPECT_EQ(CountInk(), kSize * kSize);
	fView->SetHighColor(255, 255, 255);
	fView->FillRect(BRect(-1e30f, -1e30f, 1e30f, 1e30f));
	EXPECT_EQ(CountInk(), 0);
	fView->SetHighColor(0, 0, 0);
	// From here on no result is checked, the calls only have to return. The huge pen and scale
	// stay in force once set, so they come last.
	fView->StrokeLine(BPoint(-1e30f, 5), BPoint(1e30f, 5));
	fView->FillEllipse(BRect(-1e30f, -1e30f, 1e30f, 1e30f));
	fView->SetPenSize(1e30f);
	fView->StrokeArc(BRect(0, 0, 9, 9), 10, 300);
	fView->SetScale(1e30f);
	fView->StrokeLine(BPoint(0, 0), BPoint(1, 1));
	fView->DrawString("big");
}

TEST_F(Canvas, RecordingDrawsNothingUntilPlayed)
{
	BPicture picture;
	fView->BeginPicture(&picture);
	fView->SetHighColor(255, 0, 0);
	fView->FillRect(BRect(0, 0, 1, 1));
	// Ending hands back the same picture that was passed to BeginPicture.
	EXPECT_EQ(fView->EndPicture(), &picture);
	EXPECT_EQ(CountInk(), 0);
	// The view kept its state while recording.
	EXPECT_EQ(fView->HighColor(), make_color(255, 0, 0));

	// Black now, so the red found after playing can only come from the recorded colour.
	fView->SetHighColor(0, 0, 0);
	// The point offsets what was recorded: 0..1 becomes 20..21 across and 30..31 down.
	fView->DrawPicture(&picture, BPoint(20, 30));
	EXPECT_EQ(InkFrame(), BRect(20, 30, 21, 31));
	EXPECT_EQ(Pixel(20, 30), kRed);
	// Playing is wrapped in a state of its own.
	EXPECT_EQ(fView->HighColor(), make_color(0, 0, 0));
	EXPECT_EQ(fView->Origin(), BPoint(0, 0));
}

TEST_F(Canvas, NestedPictureIsRecordedIntoTheOuterOne)
{
	BPicture outer;
	BPicture inner;
	fView->BeginPicture(&outer);
	fView->FillRect(BRect(0, 0, 0, 0));
	fView->BeginPicture(&inner);
	fView->FillRect(BRect(5, 5, 5, 5));
	// Recordings close innermost first.
	EXPECT_EQ(fView->EndPicture(), &inner);
	EXPECT_EQ(fView->EndPicture(), &outer);
	EXPECT_EQ(CountInk(), 0);

	// Playing the outer picture alone draws both pixels: (0, 0) lands at 10 and the inner (5, 5)
	// at 10 + 5 = 15.
	fView->DrawPicture(&outer, BPoint(10, 10));
	EXPECT_TRUE(IsInk(10, 10));
	EXPECT_TRUE(IsInk(15, 15));
	EXPECT_EQ(CountInk(), 2);
}

TEST_F(Canvas, PatternsAlternateHighAndLowColours)
{
	fView->SetLowColor(255, 0, 0);
	fView->FillRect(BRect(0, 0, 7, 7), B_MIXED_COLORS);
	// Pixels whose x + y is even take the high colour, black by default, and the others the low
	// colour.
	EXPECT_EQ(Pixel(0, 0), kBlack);
	EXPECT_EQ(Pixel(1, 0), kRed);
	EXPECT_EQ(Pixel(0, 1), kRed);
	EXPECT_EQ(Pixel(1, 1), kBlack);
	EXPECT_EQ(InkFrame(), BRect(0, 0, 7, 7));

	// B_OP_OVER draws the set bits only.
	Clear();
	fView->SetDrawingMode(B_OP_OVER);
	fView->FillRect(BRect(0, 0, 7, 7), B_MIXED_COLORS);
	EXPECT_EQ(Pixel(0, 0), kBlack);
	EXPECT_EQ(Pixel(1, 0), kWhite);
	// Half of the 8 x 8 square.
	EXPECT_EQ(CountInk(), 32);
	// B_SOLID_LOW paints the low colour.
	fView->SetDrawingMode(B_OP_COPY);
	fView->FillRect(BRect(10, 10, 10, 10), B_SOLID_LOW);
	EXPECT_EQ(Pixel(10, 10), kRed);
}

TEST_F(Canvas, LineArraysDrawEachLineInItsColour)
{
	fView->BeginLineArray(2);
	fView->AddLine(BPoint(0, 0), BPoint(9, 0), make_color(255, 0, 0));
	fView->AddLine(BPoint(0, 2), BPoint(9, 2), make_color(0, 0, 0));
	fView->AddLine(BPoint(0, 4), BPoint(9, 4), make_color(0, 0, 0)); // over the count
	EXPECT_EQ(CountInk(), 0); // nothing before EndLineArray
	fView->EndLineArray();
	EXPECT_EQ(Pixel(5, 0), kRed);
	EXPECT_EQ(Pixel(5, 2), kBlack);
	// Both ends of a line are drawn, so 0..9 is ten pixels and two lines make 20. The third line,
	// beyond the count given to BeginLineArray, is dropped.
	EXPECT_EQ(CountInk(), 20);
	fView->AddLine(BPoint(0, 6), BPoint(9, 6), make_color(0, 0, 0)); // no array open
	EXPECT_EQ(CountInk(), 20);
}

TEST(CairoTarget, ViewsDrawIntoAForeignSurface)
{
	// Cairo clears a new image surface to zero, so untouched pixels below read as 0.
	cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 10);
	{
		// The inner block destroys the target before the surface it draws on is read and released.
		BCairoTarget target(image, BRect(0, 0, 19, 9));
		ASSERT_EQ(target.InitCheck(), B_OK);
		BView view(BRect(5, 0, 19, 9), "page", B_FOLLOW_NONE, 0);
		ASSERT_EQ(target.AddChild(&view), B_OK);
		EXPECT_EQ(target.AddChild(&view), B_BAD_VALUE);
		view.SetHighColor(0, 0, 255);
		view.FillRect(BRect(0, 0, 1, 1));
		view.Sync();
		target.RemoveChild(&view);
		view.FillRect(BRect(5, 5, 6, 6)); // detached: draws nothing
	}
	const uint32* pixels = (const uint32*)cairo_image_surface_get_data(image);
	int stride = cairo_image_surface_get_stride(image) / 4;
	// The view's left edge is at 5, so its (0, 0) is surface column 5 and its (1, 1) is column 6
	// of the next row.
	EXPECT_EQ(pixels[5], 0xff0000ffu);
	EXPECT_EQ(pixels[stride + 6], 0xff0000ffu);
	EXPECT_EQ(pixels[4], 0u);
	// Surface (10, 5) is the view's (5, 5), where the fill after RemoveChild would have shown.
	EXPECT_EQ(pixels[stride * 5 + 10], 0u);
	cairo_surface_destroy(image);

	// A surface without memory (a PDF page) takes every kind of call.
	cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(
		[](void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }, nullptr,
		100, 100);
	{
		BCairoTarget target(pdf, BRect(0, 0, 99, 99));
		// Declared after the target, so it is destroyed first, while still attached.
		BView view(BRect(0, 0, 99, 99), "page", B_FOLLOW_NONE, 0);
		ASSERT_EQ(target.AddChild(&view), B_OK);
		view.FillRect(BRect(0, 0, 10, 10));
		view.DrawString("pdf", BPoint(10, 50));
		view.StrokeEllipse(BRect(20, 20, 60, 40));
		BBitmap bitmap(BRect(0, 0, 3, 3), B_RGB32);
		view.DrawBitmap(&bitmap, BPoint(70, 70));
		// A view that goes first leaves the target.
		BView* loose = new BView(BRect(0, 0, 9, 9), "loose", B_FOLLOW_NONE, 0);
		ASSERT_EQ(target.AddChild(loose), B_OK);
		// Deleted without RemoveChild; the target must not reach for it when it is destroyed in
		// turn.
		delete loose;
	}
	cairo_surface_finish(pdf);
	// The write callback discards its data and reports success, so an error here would not come
	// from the output stream.
	EXPECT_EQ(cairo_surface_status(pdf), CAIRO_STATUS_SUCCESS);
	cairo_surface_destroy(pdf);
}

// One of each outline call, wide pens, a pattern and text, in 80 x 53
// units.
void
DrawSheet(BView* view)
{
	view->StrokeRoundRect(BRect(2, 2, 24, 16), 6, 4);
	view->FillRoundRect(BRect(28, 2, 50, 16), 6, 4);
	view->StrokeArc(BRect(54, 2, 76, 16), 30, 200);
	view->StrokeEllipse(BRect(2, 20, 24, 34));
	view->SetPenSize(3);
	view->StrokeLine(BPoint(30, 22), BPoint(48, 32));
	view->StrokeRect(BRect(56, 21, 74, 33));
	view->SetPenSize(2);
	const BPoint zigzag[] = {BPoint(3, 38), BPoint(9, 50), BPoint(15, 38), BPoint(21, 50)};
	// The last argument leaves the zigzag open: no line joins the fourth point to the first.
	view->StrokePolygon(zigzag, 4, false);
	view->SetPenSize(1);
	BShape wave;
	wave.MoveTo(BPoint(28, 44));
	wave.BezierTo(BPoint(34, 34), BPoint(40, 54), BPoint(48, 44));
	view->StrokeShape(&wave);
	view->SetLowColor(255, 0, 0);
	view->FillRect(BRect(54, 38, 61, 51), B_MIXED_COLORS);
	view->DrawString("Ag", BPoint(64, 50));
}

// The look of every outline, kept as reference images at two scales.
TEST(DrawingSheet, EveryOutlineLooksAsItDid)
{
	for (float scale : {1.0f, 1.5f}) {
		SCOPED_TRACE(scale);
		// Sized for the larger scale: 80 * 1.5 = 120 and 53 * 1.5 = 79.5.
		PixelCanvas canvas(120, 80);
		canvas.Draw([&](BView* view) {
			view->SetScale(scale);
			DrawSheet(view);
		});
		// Catches a nearly blank sheet without relying on the reference image.
		EXPECT_GT(canvas.CountInk(), 500);
		ExpectMatchesReference(
			*canvas.Bitmap(), scale == 1 ? "sheet" : "sheet-scaled", kEdgeTolerance);
	}
}

TEST(ViewWithoutTarget, IgnoresDrawingAndKeepsState)
{
	BView view(BRect(0, 0, 9, 9), "loose", B_FOLLOW_NONE, 0);
	view.FillRect(BRect(0, 0, 9, 9));
	view.DrawString("text");
	view.StrokeLine(BPoint(0, 0), BPoint(9, 9));
	// The pen moves to the end of the line although nothing was drawn.
	EXPECT_EQ(view.PenLocation(), BPoint(9, 9));
	view.Sync();
	BRegion clip;
	view.GetClippingRegion(&clip);
	// With no target to clip against, the region is the view's own bounds.
	EXPECT_EQ(clip.Frame(), BRect(0, 0, 9, 9));
}

} // namespace
