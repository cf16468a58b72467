#pragma once

// Writes and reads a bitmap embedded in a flattened picture, pixels
// included. A bitmap is refused when its bounds, colour space, row length
// and pixel bytes do not describe each other exactly.

#include <memory>

#include <Rect.h>
#include <SupportDefs.h>

class BBitmap;
class LittleEndianReader;
class LittleEndianWriter;

class PictureBitmapCodec {
public:
	static void Write(LittleEndianWriter& writer, const BBitmap& bitmap);
	static status_t Read(LittleEndianReader& reader, std::shared_ptr<const BBitmap>& out);
	// Checks an embedded bitmap as Read does and moves past it, without
	// making the bitmap.
	static status_t Skip(LittleEndianReader& reader);
	// A copy of source that owns its own pixels.
	static std::shared_ptr<const BBitmap> Copy(const BBitmap& source);

private:
	struct Layout {
		BRect bounds;
		int32 colorSpace = 0;
		int32 bytesPerRow = 0;
		uint32 length = 0;
		int64 columns = 0;
		int64 rows = 0;
		int64 minRow = 0;
	};
	static status_t ReadLayout(LittleEndianReader& reader, Layout& layout);
};
