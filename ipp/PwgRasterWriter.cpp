#include "PwgRasterWriter.h"

#include <math.h>
#include <string.h>

#include <Bitmap.h>

#include "PwgPixels.h"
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
PwgRasterWriter::BeginPage(const cups_page_header2_t& header, int32 left, int32 top,
	BandColor color)
{
	cups_page_header2_t copy = header;
	if (fRaster == nullptr || !cupsRasterWriteHeader2(fRaster, &copy))
		return Fail("cannot write the page header");
	fColumns = (int32)header.cupsWidth;
	fRows = (int32)header.cupsHeight;
	fChannels = (int32)(header.cupsBitsPerPixel / 8);
	fLeft = left;
	fTop = top;
	fColor = color;
	fNextRow = 0;
	// Paper until a band says otherwise; the margins stay white.
	fRow.assign(header.cupsBytesPerLine, 0xff);
	fInPage = true;
	return true;
}


bool
PwgRasterWriter::AddBand(const BBitmap* band, BRect frame)
{
	if (!fInPage)
		return Fail("no page was begun");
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
	return WriteWhiteRowsUntil(fRows);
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
	unsigned length = (unsigned)fRow.size();
	if (cupsRasterWritePixels(fRaster, fRow.data(), length) != length)
		return Fail("cannot write the page");
	fNextRow++;
	return true;
}


bool
PwgRasterWriter::WriteWhiteRowsUntil(int32 row)
{
	if (fNextRow >= row)
		return true;
	// White from margin to margin; a band's next row puts its own columns
	// back.
	memset(fRow.data(), 0xff, fRow.size());
	while (fNextRow < row && fNextRow < fRows) {
		if (!WriteRow())
			return false;
	}
	return true;
}


// The pixels of one band row into the page row between its margins.
void
PwgRasterWriter::ConvertRow(const uint8* pixels, int32 columns)
{
	int32 start = fLeft < 0 ? -fLeft : 0;
	int32 end = columns;
	if (fLeft + end > fColumns)
		end = fColumns - fLeft;
	if (end <= start)
		return;
	const uint8* in = pixels + 4 * (size_t)start;
	uint8* out = fRow.data() + (size_t)(fLeft + start) * fChannels;
	if (fChannels == 3)
		PwgPixels::ToRgb(in, out, end - start);
	else if (fColor == BandColor::kGray)
		PwgPixels::ToGray(in, out, end - start);
	else
		PwgPixels::FromGray(in, out, end - start);
}


bool
PwgRasterWriter::Fail(const char* what)
{
	fError = what;
	if (!fSink->Error().empty())
		fError += std::string(": ") + fSink->Error();
	return false;
}
