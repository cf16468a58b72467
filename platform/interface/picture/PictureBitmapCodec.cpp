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
int64
Extent(float low, float high)
{
	double extent = (double)high - (double)low;
	if (!isfinite(extent) || !(extent >= 0) || extent >= kMaxDimension)
		return 0;
	return (int64)extent + 1;
}

// Bytes a row of columns pixels needs at least, or -1 when the colour space
// cannot be carried.
int64
MinBytesPerRow(int32 colorSpace, int64 columns)
{
	// Only named colour spaces may become a color_space.
	switch (colorSpace) {
		case B_RGB32:
		case B_RGBA32:
		case B_RGB24:
		case B_RGB16:
		case B_RGB15:
		case B_RGBA15:
		case B_CMAP8:
		case B_GRAY8:
		case B_GRAY1:
			break;
		default:
			return -1;
	}
	int32 bits = bits_per_pixel((color_space)colorSpace);
	if (bits <= 0)
		return -1;
	return (columns * bits + 7) / 8;
}

} // namespace


void
PictureBitmapCodec::Write(LittleEndianWriter& writer, const BBitmap& bitmap)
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


// The header of an embedded bitmap, checked: the declared geometry must
// account for the pixel bytes that follow exactly.
status_t
PictureBitmapCodec::ReadLayout(LittleEndianReader& reader, Layout& layout)
{
	if (!reader.ReadFloat(layout.bounds.left) || !reader.ReadFloat(layout.bounds.top)
		|| !reader.ReadFloat(layout.bounds.right) || !reader.ReadFloat(layout.bounds.bottom)
		|| !reader.ReadInt32(layout.colorSpace) || !reader.ReadInt32(layout.bytesPerRow)
		|| !reader.ReadUInt32(layout.length) || layout.length > reader.Left())
		return B_BAD_DATA;
	layout.columns = Extent(layout.bounds.left, layout.bounds.right);
	layout.rows = Extent(layout.bounds.top, layout.bounds.bottom);
	layout.minRow = MinBytesPerRow(layout.colorSpace, layout.columns);
	if (layout.columns <= 0 || layout.rows <= 0 || layout.minRow <= 0
		|| layout.bytesPerRow < layout.minRow
		|| layout.rows * layout.bytesPerRow != (int64)layout.length)
		return B_BAD_DATA;
	return B_OK;
}


status_t
PictureBitmapCodec::Read(LittleEndianReader& reader, std::shared_ptr<const BBitmap>& out)
{
	Layout layout;
	status_t status = ReadLayout(reader, layout);
	if (status != B_OK)
		return status;

	auto bitmap = std::make_shared<BBitmap>(layout.bounds, (color_space)layout.colorSpace);
	if (bitmap->InitCheck() != B_OK || bitmap->Bits() == nullptr)
		return bitmap->InitCheck() != B_OK ? bitmap->InitCheck() : B_NO_MEMORY;
	if (BBitmap::_Columns(bitmap->Bounds()) != layout.columns
		|| BBitmap::_Rows(bitmap->Bounds()) != layout.rows || bitmap->BytesPerRow() < layout.minRow)
		return B_BAD_DATA;

	const uint8* source = reader.Current();
	uint8* target = (uint8*)bitmap->Bits();
	for (int64 row = 0; row < layout.rows; row++) {
		memcpy(target + row * bitmap->BytesPerRow(), source + row * layout.bytesPerRow,
			(size_t)layout.minRow);
	}
	reader.Skip(layout.length);
	out = bitmap;
	return B_OK;
}


// A layout that checks out always makes a bitmap of its bounds, memory
// allowing: Extent and the bitmap count columns and rows alike, and the
// bitmap's rows take at most a third more than the bytes that carry them,
// far below a bitmap's limit.
status_t
PictureBitmapCodec::Skip(LittleEndianReader& reader)
{
	Layout layout;
	status_t status = ReadLayout(reader, layout);
	if (status != B_OK)
		return status;
	reader.Skip(layout.length);
	return B_OK;
}


std::shared_ptr<const BBitmap>
PictureBitmapCodec::Copy(const BBitmap& source)
{
	auto copy = std::make_shared<BBitmap>(source.Bounds(), source.ColorSpace());
	if (copy->InitCheck() != B_OK || copy->Bits() == nullptr || source.Bits() == nullptr
		|| copy->BitsLength() != source.BitsLength())
		return nullptr;
	memcpy(copy->Bits(), source.Bits(), (size_t)source.BitsLength());
	return copy;
}
