/*
 * Lays a libcups page header out as bytes: the buffer is zeroed, then texts and numbers are put at
 * fixed offsets. What is not put stays zero, so the caller must supply at least kBytes of room but
 * need not clear it.
 */
#include "PwgPageHeader.h"

#include <string.h>

namespace {

// A text field: at most 63 bytes and a terminating zero.
void
PutText(uint8* bytes, size_t at, const char* text)
{
	// The terminating zero is not copied: it is a byte Write() has already cleared, so the
	// clearing must come first.
	memcpy(bytes + at, text, strnlen(text, 63));
}

void
PutNumber(uint8* bytes, size_t at, uint32 value)
{
	// Shifts give big-endian order whatever the processor's own: 300 becomes 0, 0, 1, 44.
	bytes[at] = (uint8)(value >> 24);
	bytes[at + 1] = (uint8)(value >> 16);
	bytes[at + 2] = (uint8)(value >> 8);
	bytes[at + 3] = (uint8)value;
}

} // namespace


void
PwgPageHeader::Write(const cups_page_header2_t& header, uint8* bytes)
{
	memset(bytes, 0, kBytes);
	PutText(bytes, 0, "PwgRaster");
	PutText(bytes, 64, header.MediaColor);
	PutText(bytes, 128, header.MediaType);
	// PrintContentOptimize.
	PutText(bytes, 192, header.OutputType);
	const struct {
		size_t at;
		uint32 value;
	} numbers[] = {
		{268, (uint32)header.CutMedia},
		{272, (uint32)header.Duplex},
		{276, header.HWResolution[0]},
		{280, header.HWResolution[1]},
		{300, (uint32)header.InsertSheet},
		{304, (uint32)header.Jog},
		{308, (uint32)header.LeadingEdge},
		{324, header.MediaPosition},
		{328, header.MediaWeight},
		{340, header.NumCopies},
		{344, (uint32)header.Orientation},
		{352, header.PageSize[0]},
		{356, header.PageSize[1]},
		{368, (uint32)header.Tumble},
		{372, header.cupsWidth},
		{376, header.cupsHeight},
		{384, header.cupsBitsPerColor},
		{388, header.cupsBitsPerPixel},
		{392, header.cupsBytesPerLine},
		{396, (uint32)header.cupsColorOrder},
		{400, (uint32)header.cupsColorSpace},
		{420, header.cupsNumColors},
	};
	for (const auto& number : numbers)
		PutNumber(bytes, number.at, number.value);
	// TotalPageCount, CrossFeedTransform, FeedTransform, the four edges of
	// ImageBox, AlternatePrimary and PrintQuality.
	for (size_t i = 0; i < 9; i++)
		PutNumber(bytes, 452 + 4 * i, header.cupsInteger[i]);
	// Each text field spans 64 bytes, so these two fill 1668 to 1731 and 1732 to 1795, the end of
	// kBytes.
	PutText(bytes, 1668, header.cupsRenderingIntent);
	PutText(bytes, 1732, header.cupsPageSizeName);
}
