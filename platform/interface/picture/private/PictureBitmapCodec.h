#pragma once

// Writes and reads a bitmap embedded in a flattened picture, pixels
// included. A bitmap is refused when its bounds, colour space, row length
// and pixel bytes do not describe each other exactly.

#include <memory>

#include <SupportDefs.h>

class BBitmap;
class LittleEndianReader;
class LittleEndianWriter;

class PictureBitmapCodec {
public:
	static void Write(LittleEndianWriter& writer, const BBitmap& bitmap);
	static status_t Read(LittleEndianReader& reader, std::shared_ptr<const BBitmap>& out);
	// A copy of source that owns its own pixels.
	static std::shared_ptr<const BBitmap> Copy(const BBitmap& source);
};
