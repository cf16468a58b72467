#pragma once

// A white 32-bit bitmap with one view drawing into it, and ways to look at
// the result.

#include <gtest/gtest.h>

#include <Bitmap.h>
#include <View.h>

class Canvas : public ::testing::Test {
protected:
	static constexpr int kSize = 64;

	void SetUp() override
	{
		fBitmap = new BBitmap(BRect(0, 0, kSize - 1, kSize - 1), B_RGBA32, true);
		ASSERT_EQ(fBitmap->InitCheck(), B_OK);
		fView = new BView(fBitmap->Bounds(), "canvas", B_FOLLOW_NONE, B_WILL_DRAW);
		fBitmap->AddChild(fView);
		Clear();
	}

	// Deletes the view with it.
	void TearDown() override { delete fBitmap; }

	void Clear()
	{
		uint32* p = (uint32*)fBitmap->Bits();
		for (int i = 0; i < fBitmap->BitsLength() / 4; i++)
			p[i] = kWhite;
	}

	uint32 Pixel(int x, int y) const
	{
		return ((const uint32*)fBitmap->Bits())[y * (fBitmap->BytesPerRow() / 4) + x];
	}

	bool IsInk(int x, int y) const { return Pixel(x, y) != kWhite; }

	// Bounding box of every pixel that is no longer white (inclusive);
	// invalid when there is none.
	BRect InkFrame() const
	{
		BRect frame;
		bool any = false;
		for (int y = 0; y < kSize; y++) {
			for (int x = 0; x < kSize; x++) {
				if (!IsInk(x, y))
					continue;
				if (!any)
					frame = BRect(x, y, x, y);
				frame = frame | BRect(x, y, x, y);
				any = true;
			}
		}
		return frame;
	}

	int CountInk() const
	{
		int count = 0;
		for (int y = 0; y < kSize; y++)
			for (int x = 0; x < kSize; x++)
				count += IsInk(x, y);
		return count;
	}

	static constexpr uint32 kWhite = 0xffffffff;
	static constexpr uint32 kBlack = 0xff000000;

	BBitmap* fBitmap = nullptr;
	BView* fView = nullptr;
};

inline void PrintTo(const BRect& r, std::ostream* os)
{
	*os << "BRect(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
