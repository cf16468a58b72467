#pragma once

// The setting pictures' bitmaps, made from the data compiled into the
// driver, and the centred drawing three of the picture views share.

#include <Bitmap.h>

class BView;

// A new bitmap holding the picture of holder Space (kWidth, kHeight,
// kBytesPerRow, kDataBits): B_CMAP8, bounds (0, 0, width - 1, height - 1),
// without views or contiguous memory. The caller owns it.
template <class Space>
BBitmap*
NewPictureBitmap()
{
	BBitmap* bitmap =
		new BBitmap(BRect(0, 0, Space::kWidth - 1, Space::kHeight - 1), B_CMAP8, false, false);
	bitmap->SetBits(Space::kDataBits, (int32)sizeof(Space::kDataBits), 0, B_CMAP8);
	return bitmap;
}

// Fills the view's bounds with fill and draws picture centred in them: the
// pen goes to half the difference of the two bounds' widths and heights.
void DrawCentredPicture(BView* view, const BBitmap* picture, rgb_color fill);
