// Playback draws what the recorded calls drew, whether the picture was just
// recorded or went through its flattened form.

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <Picture.h>
#include <Region.h>
#include <View.h>

#include "PixelCanvas.h"
#include "PictureTestUtil.h"
#include "SampleDrawing.h"

namespace {

const int32 kWidth = 220;
const int32 kHeight = 240;

class PicturePlaybackTest : public testing::Test {
protected:
	// Declared before fSample, which is built from its view. Tests only record through this
	// canvas, so it should stay white.
	PixelCanvas fRecorder{kWidth, kHeight};
	SampleDrawing fSample{fRecorder.View()};
	PixelCanvas fDirect{kWidth, kHeight};

	void SetUp() override
	{
		// The reference image: the sample drawn without any picture involved.
		fDirect.Draw([&](BView* view) { fSample.Draw(view); });
		// Without enough ink, two blank canvases would compare equal and the tests would pass
		// without proving anything.
		ASSERT_GT(fDirect.CountInk(), 5000);
	}

	BPicture Record() const
	{
		BPicture picture;
		fRecorder.View()->BeginPicture(&picture);
		fSample.Draw(fRecorder.View());
		// EndPicture must hand back the very object given to BeginPicture, not a copy.
		EXPECT_EQ(fRecorder.View()->EndPicture(), &picture);
		return picture;
	}
};

} // namespace


TEST_F(PicturePlaybackTest, RecordingDrawsNothing)
{
	BPicture picture = Record();
	EXPECT_GT(picture._OpCount(), 30);
	// Catches calls that reach the bitmap while they are being recorded.
	EXPECT_EQ(fRecorder.CountInk(), 0);
}


TEST_F(PicturePlaybackTest, PlaysPixelIdenticalToDirectDrawing)
{
	BPicture picture = Record();
	PixelCanvas played(kWidth, kHeight);
	played.Play(picture);
	EXPECT_TRUE(played.SameBytes(fDirect));
}


TEST_F(PicturePlaybackTest, UnflattenedPlaysPixelIdentical)
{
	BPicture picture = Record();
	std::vector<uint8> flat = FlattenToBytes(picture);
	ASSERT_FALSE(flat.empty());

	BPicture read;
	ASSERT_EQ(UnflattenBytes(read, flat), B_OK);
	// Checked apart from the pixels, because a lost op that changes nothing visible would not show
	// in the image.
	EXPECT_EQ(read._OpCount(), picture._OpCount());
	PixelCanvas played(kWidth, kHeight);
	played.Play(read);
	EXPECT_TRUE(played.SameBytes(fDirect));
	// Flattening again gives the same bytes: nothing was lost on the way.
	EXPECT_EQ(FlattenToBytes(read), flat);
}


TEST_F(PicturePlaybackTest, RecordedCopiesSurviveTheirSources)
{
	// The bitmap, shape and nested picture a recording used may go away.
	BPicture picture;
	{
		// The inner scope destroys this canvas and sample before playback, so a recording that
		// only pointed to their objects would fail below.
		PixelCanvas scratch(kWidth, kHeight);
		SampleDrawing sample(scratch.View());
		scratch.View()->BeginPicture(&picture);
		sample.Draw(scratch.View());
		scratch.View()->EndPicture();
	}
	PixelCanvas played(kWidth, kHeight);
	played.Play(picture);
	EXPECT_TRUE(played.SameBytes(fDirect));
}


TEST_F(PicturePlaybackTest, PlayingLeavesTheViewStateAsItWas)
{
	BPicture picture = Record();
	PixelCanvas played(kWidth, kHeight);
	played.Draw([&](BView* view) {
		view->SetHighColor(1, 2, 3);
		view->SetPenSize(5);
		// Calls _Play directly rather than through DrawPicture, so the state checks apply to the
		// playback routine itself.
		picture._Play(view);
		EXPECT_EQ(view->HighColor(), make_color(1, 2, 3));
		EXPECT_EQ(view->PenSize(), 5);
		EXPECT_EQ(view->Scale(), 1);
		EXPECT_EQ(view->Origin(), BPoint(0, 0));
	});
}


TEST_F(PicturePlaybackTest, DrawPictureAtAPointOffsetsTheContent)
{
	BPicture picture = Record();
	const int32 dx = 7, dy = 5;
	PixelCanvas moved(kWidth, kHeight);
	moved.Play(picture, BPoint(dx, dy));

	int32 differing = 0;
	// The bounds keep the shifted position inside the canvas: with dx 7 and dy 5, the 213 columns
	// and 235 rows that remain visible after the move are compared.
	for (int32 y = 0; y + dy < kHeight; y++) {
		for (int32 x = 0; x + dx < kWidth; x++) {
			if (moved.ColorAt(x + dx, y + dy) != fDirect.ColorAt(x, y))
				differing++;
		}
	}
	EXPECT_EQ(differing, 0);
	// Makes sure the offset had an effect at all.
	EXPECT_FALSE(moved.SameBytes(fDirect));
}


TEST_F(PicturePlaybackTest, TinyBitmapIsClipped)
{
	// Content far larger than the bitmap, partly at negative coordinates.
	auto draw = [&](BView* view) {
		view->SetHighColor(0, 0, 255);
		view->FillRect(BRect(-1000, -1000, 1000, 1000));
		view->FillEllipse(BRect(-50, -50, 400, 400), B_SOLID_LOW);
		view->DrawBitmap(fSample.Image(), BPoint(-8, -8));
		view->DrawString("clipped", BPoint(-2, 3));
		view->DrawPicture(&fSample.Nested(), BPoint(-3, -3));
		view->SetHighColor(255, 0, 0);
		// Drawn last and in red. On a 4 x 4 canvas only pixels 2 and 3 on each axis are left of
		// it, which the checks below sample.
		view->FillRect(BRect(2, 2, 50, 50));
	};
	BPicture picture;
	fRecorder.View()->BeginPicture(&picture);
	draw(fRecorder.View());
	fRecorder.View()->EndPicture();

	PixelCanvas played(4, 4);
	played.Play(picture);
	PixelCanvas direct(4, 4);
	// The same lambda that was recorded, so both canvases receive identical calls.
	direct.Draw(draw);
	EXPECT_TRUE(played.SameBytes(direct));
	EXPECT_EQ(played.ColorAt(2, 2), make_color(255, 0, 0));
	EXPECT_EQ(played.ColorAt(3, 3), make_color(255, 0, 0));
	EXPECT_EQ(played.ColorAt(0, 0), direct.ColorAt(0, 0));
	EXPECT_NE(played.ColorAt(0, 0), make_color(255, 255, 255));
}


TEST_F(PicturePlaybackTest, PlayedIntoABandDrawsThatBandOfTheWhole)
{
	// Every call reaching a band is drawn in it, the calls outside skipped,
	// whatever the view's scale and origin; bands of five rows slice every
	// line, string, stroke corner and bitmap edge of the drawing.
	struct Placement {
		float scale;
		BPoint origin;
	} placements[] = {{1, BPoint(0, 0)}, {2.5f, BPoint(-13.25f, -40.5f)}};
	BPicture picture = Record();
	// Wide pens, whose corners reach furthest past the path.
	BPicture strokes;
	BView* recorder = fRecorder.View();
	recorder->BeginPicture(&strokes);
	recorder->SetHighColor(200, 0, 100);
	recorder->SetPenSize(6);
	// A narrow point: the arms run 40 pixels across but only 4 up or down, so the corner at (60,
	// 64) is very sharp and its join can reach well past the path.
	BPoint spike[] = {BPoint(20, 60), BPoint(60, 64), BPoint(20, 68)};
	recorder->StrokePolygon(spike, 3, false);
	recorder->StrokeRect(BRect(90, 101, 150, 148));
	recorder->StrokeLine(BPoint(160, 20), BPoint(200, 90));
	recorder->EndPicture();
	const int32 kRows = 5;
	for (const Placement& placement : placements) {
		auto play = [&](BView* view, BRegion* band) {
			// Set before scale and origin change, so the band is given in plain canvas rows. A
			// null region means no clipping, which produces the full reference image.
			view->ConstrainClippingRegion(band);
			view->PushState();
			view->SetScale(placement.scale);
			view->SetOrigin(placement.origin);
			view->DrawPicture(&picture, BPoint(0, 0));
			view->DrawPicture(&strokes, BPoint(0, 0));
			view->PopState();
		};
		PixelCanvas whole(kWidth, kHeight);
		whole.Draw([&](BView* view) { play(view, nullptr); });
		int32 differing = 0;
		// 240 rows in steps of 5 give 48 bands, which together cover the canvas without overlap.
		for (int32 top = 0; top < kHeight; top += kRows) {
			PixelCanvas banded(kWidth, kHeight);
			BRegion band(BRect(0, top, kWidth - 1, top + kRows - 1));
			banded.Draw([&](BView* view) { play(view, &band); });
			for (int32 y = 0; y < kHeight; y++) {
				bool inside = y >= top && y < top + kRows;
				for (int32 x = 0; x < kWidth; x++) {
					// Checks both directions: inside the band a wrongly skipped call shows as a
					// missing pixel, and outside it anything but white means drawing escaped the
					// clip.
					uint32 expected = inside ? whole.Pixel(x, y) : PixelCanvas::kWhite;
					if (banded.Pixel(x, y) != expected)
						differing++;
				}
			}
		}
		EXPECT_EQ(0, differing) << "scale " << placement.scale;
		// Also needed for the scaled placement, where the origin moves content off the canvas: a
		// blank image would match its bands trivially.
		EXPECT_GT(whole.CountInk(), 5000);
	}
}
