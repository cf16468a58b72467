#include "PictureBitmapCodec.h"

#include <math.h>
#include <string.h>

#include "Bitmap.h"
#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"

namespace {

// Far beyond any page image, small enough that sizes stay exact in int64.
const double kMaxDimension = 1 << 24;

// Columns (or rows) between two edges, by the bitmap's rule, or 0 when the
// edges are not finite, inverted or absurdly far apart.
int64 Extent(float low, float high)
{
	double extent = (double)high - (double)low;
	if (!isfinite(extent) || !(extent >= 0) || extent >= kMaxDimension)
		return 0;
	return (int64)extent + 1;
}

// Bytes a row of columns pixels needs at least, or -1 when the colour space
// cannot be carried.
int64 MinBytesPerRow(int32 colorSpace, int64 columns)
{
	// Only named colour spaces may become a color_space.
	switch (colorSpace) {
		case B_RGB32: case B_RGBA32: case B_RGB24: case B_RGB16: case B_RGB15:
		case B_RGBA15: case B_CMAP8: case B_GRAY8: case B_GRAY1:
			break;
		default:
			return -1;
	}
	int32 bits = bits_per_pixel((color_space)colorSpace);
	if (bits <= 0)
		return -1;
	return (columns * bits + 7) / 8;
}

}	// namespace


void PictureBitmapCodec::Write(LittleEndianWriter& writer, const BBitmap& bitmap)
{
	BRect bounds = bitmap.Bounds();
	writer.WriteFloat(bounds.left);
	writer.WriteFloat(bounds.top);
	writer.WriteFloat(bounds.right);
	writer.WriteFloat(bounds.bottom);
	writer.WriteUInt32((uint32)bitmap.ColorSpace());
	writer.WriteUInt32((uint32)bitmap.BytesPerRow());
	uint32 length = bitmap.Bits() != nullptr ? (uint32)bitmap.BitsLength() : 0;
	writer.WriteUInt32(length);
	writer.WriteBytes(bitmap.Bits(), length);
}


status_t PictureBitmapCodec::Read(LittleEndianReader& reader,
	std::shared_ptr<const BBitmap>& out)
{
	BRect bounds;
	int32 colorSpace, bytesPerRow;
	uint32 length;
	if (!reader.ReadFloat(bounds.left) || !reader.ReadFloat(bounds.top)
		|| !reader.ReadFloat(bounds.right) || !reader.ReadFloat(bounds.bottom)
		|| !reader.ReadInt32(colorSpace) || !reader.ReadInt32(bytesPerRow)
		|| !reader.ReadUInt32(length) || length > reader.Left())
		return B_BAD_DATA;

	// The declared geometry must account for the pixel bytes exactly.
	int64 columns = Extent(bounds.left, bounds.right);
	int64 rows = Extent(bounds.top, bounds.bottom);
	int64 minRow = MinBytesPerRow(colorSpace, columns);
	if (columns <= 0 || rows <= 0 || minRow <= 0 || bytesPerRow < minRow
		|| rows * bytesPerRow != (int64)length)
		return B_BAD_DATA;

	auto bitmap = std::make_shared<BBitmap>(bounds, (color_space)colorSpace);
	if (bitmap->InitCheck() != B_OK || bitmap->Bits() == nullptr)
		return bitmap->InitCheck() != B_OK ? bitmap->InitCheck() : B_NO_MEMORY;
	if (BBitmap::_Columns(bitmap->Bounds()) != columns
		|| BBitmap::_Rows(bitmap->Bounds()) != rows || bitmap->BytesPerRow() < minRow)
		return B_BAD_DATA;

	const uint8* source = reader.Current();
	uint8* target = (uint8*)bitmap->Bits();
	for (int64 row = 0; row < rows; row++) {
		memcpy(target + row * bitmap->BytesPerRow(), source + row * bytesPerRow,
			(size_t)minRow);
	}
	reader.Skip(length);
	out = bitmap;
	return B_OK;
}


std::shared_ptr<const BBitmap> PictureBitmapCodec::Copy(const BBitmap& source)
{
	auto copy = std::make_shared<BBitmap>(source.Bounds(), source.ColorSpace());
	if (copy->InitCheck() != B_OK || copy->Bits() == nullptr || source.Bits() == nullptr
		|| copy->BitsLength() != source.BitsLength())
		return nullptr;
	memcpy(copy->Bits(), source.Bits(), (size_t)source.BitsLength());
	return copy;
}
