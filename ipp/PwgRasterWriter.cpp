#include "PwgRasterWriter.h"

#include <math.h>
#include <string.h>

#include <Bitmap.h>

#include "BandTransform.h"
#include "PwgSink.h"

namespace {

ssize_t
WriteToSink(void* context, unsigned char* bytes, size_t length)
{
	return static_cast<PwgSink*>(context)->Write(bytes, length) ? (ssize_t)length : -1;
}

} // namespace


PwgRasterWriter::PwgRasterWriter(PwgSink* sink)
	:
	fSink(sink)
{
}


PwgRasterWriter::~PwgRasterWriter()
{
	if (fRaster != nullptr)
		cupsRasterClose(fRaster);
}


bool
PwgRasterWriter::Open()
{
	fRaster = cupsRasterOpenIO(WriteToSink, fSink, CUPS_RASTER_WRITE_PWG);
	return fRaster != nullptr || Fail("cannot start the PWG Raster document");
}


bool
PwgRasterWriter::BeginPage(const cups_page_header2_t& header, int32 left, int32 top)
{
	cups_page_header2_t copy = header;
	if (fRaster == nullptr || !cupsRasterWriteHeader2(fRaster, &copy))
		return Fail("cannot write the page header");
	fColumns = (int32)header.cupsWidth;
	fRows = (int32)header.cupsHeight;
	fChannels = (int32)(header.cupsBitsPerPixel / 8);
	fLeft = left;
	fTop = top;
	fNextRow = 0;
	// Paper until a band says otherwise; the margins stay white.
	fRow.assign(header.cupsBytesPerLine, 0xff);
	fInPage = true;
	return true;
}


bool
PwgRasterWriter::AddBand(const BBitmap* band, BRect frame)
{
	const uint8* bits = static_cast<const uint8*>(band->Bits());
	int32 bandColumns = (int32)ceilf(frame.Width());
	int32 bandRows = (int32)ceilf(frame.Height());
	int32 first = fTop + (int32)frame.top;
	if (!WriteWhiteRowsUntil(first))
		return false;
	for (int32 y = 0; y < bandRows; y++) {
		int32 row = first + y;
		if (row < fNextRow)
			continue;
		if (row >= fRows)
			break;
		ConvertRow(bits + (size_t)y * band->BytesPerRow(), bandColumns);
		if (!WriteRow())
			return false;
	}
	return true;
}


bool
PwgRasterWriter::EndPage()
{
	if (!fInPage)
		return Fail("no page was begun");
	fInPage = false;
	if (!WriteWhiteRowsUntil(fRows))
		return false;
	return true;
}


bool
PwgRasterWriter::Close()
{
	if (fRaster == nullptr)
		return true;
	// Closing writes out what libcups still holds; a failure shows only in
	// the sink.
	cupsRasterClose(fRaster);
	fRaster = nullptr;
	return fSink->Error().empty() || Fail("cannot finish the PWG Raster document");
}


bool
PwgRasterWriter::WriteRow()
{
	if (cupsRasterWritePixels(fRaster, fRow.data(), (unsigned)fRow.size()) != fRow.size())
		return Fail("cannot write the page");
	fNextRow++;
	return true;
}


bool
PwgRasterWriter::WriteWhiteRowsUntil(int32 row)
{
	if (fNextRow >= row)
		return true;
	// A band's next row overwrites all of its columns again.
	memset(fRow.data(), 0xff, fRow.size());
	while (fNextRow < row && fNextRow < fRows) {
		if (!WriteRow())
			return false;
	}
	return true;
}


// The pixels of one band row, B, G, R, A words, into the page row between
// its margins: as R, G, B or as one grey byte.
void
PwgRasterWriter::ConvertRow(const uint8* pixels, int32 columns)
{
	int32 start = fLeft < 0 ? -fLeft : 0;
	int32 end = columns;
	if (fLeft + end > fColumns)
		end = fColumns - fLeft;
	uint8* row = fRow.data();
	if (fChannels == 3) {
		for (int32 x = start; x < end; x++) {
			const uint8* in = pixels + 4 * (size_t)x;
			uint8* out = row + 3 * (size_t)(fLeft + x);
			out[0] = in[2];
			out[1] = in[1];
			out[2] = in[0];
		}
		return;
	}
	for (int32 x = start; x < end; x++) {
		uint32 word;
		memcpy(&word, pixels + 4 * (size_t)x, sizeof(word));
		row[fLeft + x] = (uint8)BandTransform::Gray(word);
	}
}


bool
PwgRasterWriter::Fail(const char* what)
{
	fError = what;
	if (!fSink->Error().empty())
		fError += std::string(": ") + fSink->Error();
	return false;
}
