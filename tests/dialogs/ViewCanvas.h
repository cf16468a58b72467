#pragma once

// A 32-bit bitmap that picture views are added to and drawn into directly
// (there is no window to update them), pre-filled with a colour no picture
// uses so that untouched pixels show.

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <View.h>

#include "SettingPictures.h"

class ViewCanvas : public ::testing::Test {
protected:
	static constexpr uint32 kUntouched = 0xff123456;
	static constexpr uint32 kWhite = 0xffffffff;
	static constexpr uint32 kPanel = 0xffd8d8d8;

	void SetUp() override
	{
		fBitmap = new BBitmap(BRect(0, 0, 139, 139), B_RGBA32, true);
		ASSERT_EQ(fBitmap->InitCheck(), B_OK);
	}

	// Deletes the views with it.
	void TearDown() override { delete fBitmap; }

	// Adds view to a fresh canvas and lets it draw all of itself.
	void Paint(BView* view)
	{
		uint32* p = (uint32*)fBitmap->Bits();
		for (int32 i = 0; i < fBitmap->BitsLength() / 4; i++)
			p[i] = kUntouched;
		if (view->Parent() == nullptr && !IsOnCanvas(view))
			fBitmap->AddChild(view);
		view->Draw(view->Bounds());
		view->Sync();
	}

	uint32 Pixel(int32 x, int32 y) const
	{
		return ((const uint32*)fBitmap->Bits())[y * (fBitmap->BytesPerRow() / 4) + x];
	}

	// Every canvas pixel: the picture's where it was drawn with its top-left
	// corner at origin (and inside clip), fill inside clip elsewhere, and
	// untouched outside clip. The first mismatch is reported.
	::testing::AssertionResult Shows(const SettingPicture& picture, BPoint origin, BRect clip,
		uint32 fill) const
	{
		for (int32 y = 0; y < 140; y++) {
			for (int32 x = 0; x < 140; x++) {
				int32 px = x - (int32)origin.x, py = y - (int32)origin.y;
				bool inClip = clip.Contains(BPoint(x, y));
				bool inPicture = px >= 0 && py >= 0 && px < picture.width && py < picture.height;
				uint32 expected = !inClip ? kUntouched
					: inPicture ? picture.PixelAt(px, py) : fill;
				if (Pixel(x, y) != expected) {
					return ::testing::AssertionFailure() << picture.name << ": pixel (" << x
						<< ", " << y << ") is " << std::hex << Pixel(x, y) << ", expected "
						<< expected;
				}
			}
		}
		return ::testing::AssertionSuccess();
	}

	BBitmap* fBitmap = nullptr;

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
