// Where drawing lands: the floor rule under scales and origins, nested
// states, clipping and one-pixel lines.

#include <math.h>
#include <string.h>

#include <memory>

#include <cairo.h>

#include <CairoTarget.h>
#include <Region.h>

#include "PixelCanvas.h"

namespace {

struct TransformCase {
	float scale;
	BPoint origin;
	BRect rect;
	BRect pixels;
};

class Transform : public Canvas, public ::testing::WithParamInterface<TransformCase> {};

// A document point p lands on device pixel floor(s * (p + origin)); a filled
// rectangle covers the pixels between its transformed edges.
TEST_P(Transform, FilledRectCoversFloorOfTransformedEdges)
{
	const TransformCase& c = GetParam();
	fView->SetOrigin(c.origin);
	fView->SetScale(c.scale);
	fView->FillRect(c.rect);
	EXPECT_EQ(InkFrame(), c.pixels);
	EXPECT_EQ(CountInk(), (int)((c.pixels.Width() + 1) * (c.pixels.Height() + 1)));
	EXPECT_EQ(Pixel((int)c.pixels.left, (int)c.pixels.top), kBlack);

	// Clipping to the same rectangle gives exactly the same pixels.
	Clear();
	BRegion clip(c.rect);
	fView->ConstrainClippingRegion(&clip);
	fView->FillRect(BRect(-1000, -1000, 1000, 1000));
	EXPECT_EQ(InkFrame(), c.pixels);
	EXPECT_EQ(CountInk(), (int)((c.pixels.Width() + 1) * (c.pixels.Height() + 1)));
}

INSTANTIATE_TEST_SUITE_P(Table, Transform,
	::testing::Values(TransformCase{1, BPoint(0, 0), BRect(0, 0, 9, 9), BRect(0, 0, 9, 9)},
		TransformCase{2, BPoint(0, 0), BRect(1, 1, 3, 3), BRect(2, 2, 6, 6)},
		TransformCase{1, BPoint(5, 7), BRect(0, 0, 2, 2), BRect(5, 7, 7, 9)},
		TransformCase{0.5f, BPoint(4, 4), BRect(0, 0, 9, 9), BRect(2, 2, 6, 6)},
		TransformCase{1.5f, BPoint(1, 2), BRect(2, 2, 5, 5), BRect(4, 6, 9, 10)},
		TransformCase{3, BPoint(0.5f, 0.5f), BRect(1, 1, 2, 2), BRect(4, 4, 7, 7)},
		TransformCase{1, BPoint(0, 0), BRect(2.5f, 3.7f, 4.2f, 3.9f), BRect(2, 3, 4, 3)}));

TEST_F(Canvas, PushedStatesComposeWithTheOuterTransform)
{
	fView->SetScale(2);
	fView->SetOrigin(3, 3);
	fView->PushState();
	EXPECT_EQ(fView->Scale(), 1);
	EXPECT_EQ(fView->Origin(), BPoint(0, 0));
	// device = 2 * (0.5 * (p + 1) + 3) = p + 7
	fView->SetOrigin(1, 1);
	fView->SetScale(0.5f);
	fView->FillRect(BRect(0, 0, 2, 2));
	EXPECT_EQ(InkFrame(), BRect(7, 7, 9, 9));

	fView->PopState();
	EXPECT_EQ(fView->Scale(), 2);
	EXPECT_EQ(fView->Origin(), BPoint(3, 3));
	Clear();
	// Under a scale a rectangle of no width still covers the pixel it hits.
	fView->FillRect(BRect(10, 0, 10, 0));
	EXPECT_EQ(InkFrame(), BRect(26, 6, 26, 6));
	// The bottom state cannot be popped.
	fView->PopState();
	EXPECT_EQ(fView->Scale(), 2);
}

TEST_F(Canvas, ClippingKeepsEveryPixelOutsideUntouched)
{
	BRegion clip(BRect(2, 2, 5, 5));
	clip.Include(BRect(20, 10, 29, 10));
	fView->ConstrainClippingRegion(&clip);
	fView->FillRect(fBitmap->Bounds());
	fView->FillEllipse(BRect(0, 0, 40, 40));
	fView->StrokeLine(BPoint(0, 10), BPoint(63, 10));
	for (int y = 0; y < kSize; y++)
		for (int x = 0; x < kSize; x++)
			ASSERT_EQ(IsInk(x, y), clip.Contains(BPoint(x, y))) << x << ", " << y;

	// Removing the clip lets drawing reach everywhere again.
	fView->ConstrainClippingRegion(nullptr);
	fView->FillRect(fBitmap->Bounds());
	EXPECT_EQ(CountInk(), kSize * kSize);
}

TEST_F(Canvas, ClippingIsTransformedAndIntersectsOuterStates)
{
	fView->SetScale(2);
	BRegion outer(BRect(0, 0, 9, 9)); // device pixels 0 ... 18
	fView->ConstrainClippingRegion(&outer);
	fView->PushState();
	fView->SetOrigin(4, 4);
	BRegion inner(BRect(0, 0, 19, 19)); // device pixels 8 ... 46
	fView->ConstrainClippingRegion(&inner);
	fView->FillRect(BRect(-100, -100, 100, 100));
	EXPECT_EQ(InkFrame(), BRect(8, 8, 18, 18));

	BRegion visible;
	fView->GetClippingRegion(&visible);
	// Device pixels 8 ... 18 are [0, 5.5) in the inner system.
	EXPECT_EQ(visible.Frame(), BRect(0, 0, 4.5f, 4.5f));

	// Popping restores the outer clip only.
	fView->PopState();
	Clear();
	fView->FillRect(BRect(-100, -100, 100, 100));
	EXPECT_EQ(InkFrame(), BRect(0, 0, 18, 18));
}

TEST_F(Canvas, PopStateRestoresColoursPenAndMode)
{
	fView->SetHighColor(10, 20, 30);
	fView->SetLowColor(40, 50, 60);
	fView->SetPenSize(3);
	fView->MovePenTo(4, 5);
	fView->PushState();
	fView->SetHighColor(1, 1, 1);
	fView->SetLowColor(2, 2, 2);
	fView->SetPenSize(7);
	fView->MovePenTo(1, 1);
	fView->SetDrawingMode(B_OP_ALPHA);
	BRegion clip(BRect(0, 0, 1, 1));
	fView->ConstrainClippingRegion(&clip);
	fView->PopState();
	EXPECT_EQ(fView->HighColor(), make_color(10, 20, 30));
	EXPECT_EQ(fView->LowColor(), make_color(40, 50, 60));
	EXPECT_EQ(fView->PenSize(), 3);
	EXPECT_EQ(fView->PenLocation(), BPoint(4, 5));
	EXPECT_EQ(fView->DrawingMode(), B_OP_COPY);
	BRegion visible;
	fView->GetClippingRegion(&visible);
	EXPECT_EQ(visible.Frame(), fBitmap->Bounds());
}

struct LineCase {
	BPoint start;
	BPoint end;
	BRect pixels;
};

class OnePixelLine : public Canvas, public ::testing::WithParamInterface<LineCase> {};

TEST_P(OnePixelLine, CoversItsPixelsWithBothEnds)
{
	const LineCase& c = GetParam();
	fView->StrokeLine(c.start, c.end);
	EXPECT_EQ(InkFrame(), c.pixels);
	int expected = (int)((c.pixels.Width() + 1) * (c.pixels.Height() + 1));
	EXPECT_EQ(CountInk(), expected);
	for (int y = (int)c.pixels.top; y <= c.pixels.bottom; y++)
		for (int x = (int)c.pixels.left; x <= c.pixels.right; x++)
			ASSERT_EQ(Pixel(x, y), kBlack) << x << ", " << y;
	EXPECT_EQ(fView->PenLocation(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Table, OnePixelLine,
	::testing::Values(LineCase{BPoint(2, 5), BPoint(9, 5), BRect(2, 5, 9, 5)},
		LineCase{BPoint(9, 5), BPoint(2, 5), BRect(2, 5, 9, 5)},
		LineCase{BPoint(3, 1), BPoint(3, 20), BRect(3, 1, 3, 20)},
		LineCase{BPoint(7, 7), BPoint(7, 7), BRect(7, 7, 7, 7)}));

TEST_F(Canvas, StrokeRectDrawsTheEdgePixelsOnce)
{
	// Half-transparent, so a corner painted twice would come out darker.
	fView->SetDrawingMode(B_OP_ALPHA);
	fView->SetHighColor(0, 0, 0, 128);
	fView->StrokeRect(BRect(2, 3, 11, 8));
	EXPECT_EQ(InkFrame(), BRect(2, 3, 11, 8));
	EXPECT_EQ(CountInk(), 2 * 10 + 2 * 4);
	EXPECT_FALSE(IsInk(5, 5));
	EXPECT_EQ(Pixel(2, 3), Pixel(5, 3));
	EXPECT_EQ(Pixel(11, 8), Pixel(2, 5));
}

TEST_F(Canvas, ChildViewsDrawInTheirFrameOnly)
{
	BView* child = new BView(BRect(10, 20, 19, 29), "child", B_FOLLOW_NONE, 0);
	fView->AddChild(child);
	child->FillRect(BRect(-5, -5, 100, 100));
	EXPECT_EQ(InkFrame(), BRect(10, 20, 19, 29));
	EXPECT_EQ(child->ConvertToParent(BPoint(1, 2)), BPoint(11, 22));
	EXPECT_EQ(child->ConvertFromParent(BRect(10, 20, 11, 21)), BRect(0, 0, 1, 1));

	child->MoveTo(30, 30);
	Clear();
	child->FillRect(BRect(0, 0, 0, 0));
	EXPECT_EQ(InkFrame(), BRect(30, 30, 30, 30));
}

TEST_F(Canvas, UpdateRegionLimitsDrawingUntilLifted)
{
	BView* child = new BView(BRect(10, 10, 29, 29), "child", B_FOLLOW_NONE, 0);
	fView->AddChild(child);
	BRegion update(BRect(0, 0, 4, 4));
	child->_SetUpdateRegion(&update);
	child->SetScale(3);
	child->FillRect(BRect(0, 0, 100, 100));
	EXPECT_EQ(InkFrame(), BRect(10, 10, 14, 14));
	child->_SetUpdateRegion(nullptr);
	child->FillRect(BRect(0, 0, 100, 100));
	EXPECT_EQ(InkFrame(), BRect(10, 10, 29, 29));
}

// A band of a larger page: the bitmap's bounds do not start at zero and the
// view's frame is given in the same coordinates.
TEST(Band, ViewFramedLikeItsBitmapCoversIt)
{
	BRect band(0, 600, 99, 609);
	BBitmap bitmap(band, B_RGBA32, true);
	BView* view = new BView(band, nullptr, 0, B_WILL_DRAW);
	bitmap.AddChild(view);
	view->SetHighColor(255, 255, 255);
	view->FillRect(view->Bounds());
	const uint32* pixels = (const uint32*)bitmap.Bits();
	for (int i = 0; i < bitmap.BitsLength() / 4; i++)
		ASSERT_EQ(pixels[i], 0xffffffffu) << i;

	// Document point (X, Y) lands on ((X - slot) * s - R.left, ...).
	float s = 2;
	view->SetScale(s);
	view->SetOrigin(-(0 / s + 0), -(600 / s + 0));
	view->SetHighColor(0, 0, 0);
	view->FillRect(BRect(10, 301, 10, 301));
	EXPECT_EQ(pixels[2 * 100 + 20], 0xff000000u);
	bitmap.RemoveChild(view);
	delete view;
}

// Every owner places its views alike: a top view's frame is in the owner's
// coordinates, which need not start at zero, wherever the view moves, and
// its children follow it.
TEST(ViewOwner, TopViewsKeepTheOwnersCoordinatesWhenTheyMove)
{
	const BRect bounds(10, 20, 29, 39);
	for (bool foreign : {false, true}) {
		SCOPED_TRACE(foreign ? "cairo target" : "bitmap");
		// The cairo target draws on the pixels of a bitmap of its own, so
		// that both cases are read the same way.
		BBitmap bitmap(bounds, B_RGBA32, !foreign);
		memset(bitmap.Bits(), 0xff, (size_t)bitmap.BitsLength());
		cairo_surface_t* surface = cairo_image_surface_create_for_data(
			(unsigned char*)bitmap.Bits(), CAIRO_FORMAT_ARGB32, 20, 20, bitmap.BytesPerRow());
		BCairoTarget target(surface, bounds);
		BView* view = new BView(BRect(13, 24, 16, 27), "top", B_FOLLOW_NONE, 0);
		if (foreign)
			ASSERT_EQ(target.AddChild(view), B_OK);
		else
			bitmap.AddChild(view);
		view->SetHighColor(0, 0, 0);
		view->FillRect(BRect(0, 0, 0, 0));
		view->MoveTo(15, 25);
		view->FillRect(BRect(0, 0, 0, 0));
		BView* child = new BView(BRect(1, 2, 2, 3), "child", B_FOLLOW_NONE, 0);
		view->AddChild(child);
		child->SetHighColor(0, 0, 0);
		child->FillRect(BRect(0, 0, 0, 0));
		view->Sync();

		std::vector<BPoint> inked;
		const uint32* pixels = (const uint32*)bitmap.Bits();
		for (int y = 0; y < 20; y++) {
			for (int x = 0; x < 20; x++) {
				if (pixels[y * bitmap.BytesPerRow() / 4 + x] != 0xffffffffu)
					inked.push_back(BPoint(x, y));
			}
		}
		EXPECT_EQ(inked, (std::vector<BPoint>{BPoint(3, 4), BPoint(5, 5), BPoint(6, 7)}));
		EXPECT_TRUE(view->RemoveSelf());
		EXPECT_EQ(view->_Owner(), nullptr);
		delete view;
		cairo_surface_destroy(surface);
	}
}

} // namespace
