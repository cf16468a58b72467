#pragma once

// The pixel canvas that picture views are added to and drawn into directly
// (there is no window to update them), pre-filled with a colour no picture
// uses so that untouched pixels show.

#include <gtest/gtest.h>

#include "PixelCanvas.h"
#include "SettingPictures.h"

class ViewCanvas : public ::testing::Test, public PixelCanvas {
protected:
	static constexpr uint32 kUntouched = 0xff123456;
	static constexpr uint32 kPanel = 0xffd8d8d8;

	ViewCanvas() :
		PixelCanvas(140, 140)
	{
	}
	void SetUp() override { ASSERT_EQ(fBitmap->InitCheck(), B_OK); }

	// Adds view to a fresh canvas and lets it draw all of itself.
	void Paint(BView* view)
	{
		Fill(kUntouched);
		if (view->Parent() == nullptr && !IsOnCanvas(view))
			fBitmap->AddChild(view);
		view->Draw(view->Bounds());
		view->Sync();
	}

	// Every canvas pixel: the picture's where it was drawn with its top-left
	// corner at origin (and inside clip), fill inside clip elsewhere, and
	// untouched outside clip. The first mismatch is reported.
	::testing::AssertionResult Shows(
		const SettingPicture& picture, BPoint origin, BRect clip, uint32 fill) const
	{
		for (int32 y = 0; y < 140; y++) {
			for (int32 x = 0; x < 140; x++) {
				int32 px = x - (int32)origin.x, py = y - (int32)origin.y;
				bool inClip = clip.Contains(BPoint(x, y));
				bool inPicture = px >= 0 && py >= 0 && px < picture.width && py < picture.height;
				uint32 expected = !inClip ? kUntouched : inPicture ? picture.PixelAt(px, py) : fill;
				if (Pixel(x, y) != expected) {
					return ::testing::AssertionFailure()
						<< picture.name << ": pixel (" << x << ", " << y << ") is " << std::hex
						<< Pixel(x, y) << ", expected " << expected;
				}
			}
		}
		return ::testing::AssertionSuccess();
	}

private:
	bool IsOnCanvas(BView* view) const
	{
		for (int32 i = 0; i < fBitmap->CountChildren(); i++) {
			if (fBitmap->ChildAt(i) == view)
				return true;
		}
		return false;
	}
};
