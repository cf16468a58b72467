/*
 * Copies band rows into a white 32-bit bitmap, either as they are or, when shrinking, by way of
 * running sums that become averaged pixels. SetSize has to succeed first: until then AddBand does
 * nothing and WritePng returns false. When shrinking, each device row should arrive once and from
 * the top down, because the last row of a box triggers its average.
 */
#include "DeviceImage.h"

#include <string.h>

#include <Bitmap.h>
#include <PngCodec.h>


DeviceImage::DeviceImage() = default;
DeviceImage::~DeviceImage() = default;


bool
DeviceImage::SetSize(int32 width, int32 height, int32 shrink)
{
	fWidth = width;
	fHeight = height;
	fShrink = shrink < 1 ? 1 : shrink;
	// Division drops partial boxes: a width of 10 with shrink 4 keeps 2 columns and loses the last
	// 2 pixels.
	int32 columns = width / fShrink;
	int32 rows = height / fShrink;
	fImage.reset();
	fSums.clear();
	if (columns < 1 || rows < 1)
		return false;
	// Paper until a band says otherwise.
	fImage.reset(new BBitmap(BRect(0, 0, columns - 1, rows - 1), B_BITMAP_CLEAR_TO_WHITE, B_RGB32));
	if (fImage->InitCheck() != B_OK) {
		fImage.reset();
		return false;
	}
	if (fShrink > 1)
		fSums.assign((size_t)columns * rows * 3, 0);
	return true;
}


void
DeviceImage::AddBand(const BBitmap* band, int32 top, int32 rows)
{
	if (fImage == nullptr || band == nullptr || band->Bits() == nullptr)
		return;
	const uint8* bits = static_cast<const uint8*>(band->Bits());
	int32 columns = BBitmap::_Columns(band->Bounds());
	// A band narrower than the page leaves the rest of the row white.
	int32 width = columns < fWidth ? columns : fWidth;
	for (int32 y = 0; y < rows && top + y < fHeight; y++) {
		const uint8* in = bits + (size_t)y * band->BytesPerRow();
		if (fShrink > 1) {
			AddShrunk(in, top + y, width);
			continue;
		}
		uint8* out =
			static_cast<uint8*>(fImage->Bits()) + (size_t)(top + y) * fImage->BytesPerRow();
		memcpy(out, in, (size_t)width * 4);
	}
}


// One device row added to its boxes; a box is written out once its last row
// is in.
void
DeviceImage::AddShrunk(const uint8* in, int32 y, int32 width)
{
	int32 columns = BBitmap::_Columns(fImage->Bounds());
	int32 row = y / fShrink;
	// Rows below the last whole box have no sums: with height 10 and shrink 4, row 8 gives box row
	// 2, past the last index 1.
	if (row >= BBitmap::_Rows(fImage->Bounds()))
		return;
	uint32* sums = &fSums[(size_t)row * columns * 3];
	int32 used = width / fShrink * fShrink;
	for (int32 x = 0; x < used; x++)
		for (int c = 0; c < 3; c++)
			sums[(x / fShrink) * 3 + c] += in[4 * x + c];
	if (y % fShrink != fShrink - 1)
		return;
	uint8* out = static_cast<uint8*>(fImage->Bits()) + (size_t)row * fImage->BytesPerRow();
	uint32 box = (uint32)(fShrink * fShrink);
	for (int32 x = 0; x < used / fShrink; x++) {
		for (int c = 0; c < 3; c++)
			out[4 * x + c] = (uint8)(sums[x * 3 + c] / box);
		// Only three channels are summed, so the fourth byte is set to opaque here.
		out[4 * x + 3] = 255;
	}
}


bool
DeviceImage::WritePng(const char* path)
{
	return fImage != nullptr && BPngCodec::Write(fImage.get(), path) == B_OK;
}
