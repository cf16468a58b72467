/*
 * Turns bands into repeat-counted, compressed rows gathered in one buffer that is sent to the sink
 * in chunks. Calls go Open(), then BeginPage(), AddBand() from top to bottom and EndPage() for
 * each page, then Close(). Bands and white filler both go through AddRow(), which either raises
 * the open group's count or encodes a new group. fNextRow only moves forward within a page, so no
 * row is written twice.
 */
#include "PwgRasterWriter.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <Bitmap.h>

#include "PwgPageHeader.h"
#include "PwgSink.h"

namespace {

const uint8 kSyncWord[4] = {'R', 'a', 'S', '2'};

} // namespace


PwgRasterWriter::PwgRasterWriter(PwgSink* sink) :
	fSink(sink)
{
}


bool
PwgRasterWriter::Open()
{
	return fSink->Write(kSyncWord, sizeof(kSyncWord))
		|| Fail("cannot start the PWG Raster document");
}


bool
PwgRasterWriter::BeginPage(
	const cups_page_header2_t& header, int32 left, int32 top, BandColor color)
{
	int32 channels = (int32)(header.cupsBitsPerPixel / 8);
	if (header.cupsBitsPerColor != 8 || (channels != 1 && channels != 3)
		|| header.cupsBytesPerLine != header.cupsWidth * (unsigned)channels) {
		return Fail("cannot write pages of this colour type");
	}
	fEncoder = PwgRowEncoder(channels == 3 ? PwgPixelType::kRgb
			: color == BandColor::kGray    ? PwgPixelType::kGrayOfColor
										   : PwgPixelType::kGray);
	fColumns = (int32)header.cupsWidth;
	fRows = (int32)header.cupsHeight;
	fLeft = left;
	fTop = top;
	fNextRow = 0;
	fGroupOpen = false;
	// Room for the header, or for one more line group, past the bytes that
	// are due to be sent.
	size_t room = kSendBytes + std::max(PwgPageHeader::kBytes, 1 + fEncoder.MaxBytes(fColumns));
	if (fBytes.size() < room)
		fBytes.resize(room);
	// With fLength below kSendBytes, the room made above holds the header; StartGroup() keeps the
	// same rule for a group.
	if (fLength >= kSendBytes && !Send())
		return false;
	PwgPageHeader::Write(header, fBytes.data() + fLength);
	fLength += PwgPageHeader::kBytes;
	fInPage = true;
	return true;
}


bool
PwgRasterWriter::AddBand(const BBitmap* band, BRect frame)
{
	if (!fInPage)
		return Fail("no page was begun");
	int32 bandColumns = (int32)ceilf(frame.Width());
	int32 bandRows = (int32)ceilf(frame.Height());
	int32 first = fTop + (int32)frame.top;
	if (!WriteWhiteRowsUntil(first))
		return false;
	// The band's columns that lie on the page.
	int32 start = std::max(0, -fLeft);
	// On a page of 2440 columns with fLeft 50, a band of 2400 is cut at 2390; with fLeft -10 its
	// first 10 words are skipped.
	int32 end = std::min(bandColumns, fColumns - fLeft);
	Row row;
	if (end > start) {
		row.first = fLeft + start;
		row.count = end - start;
	}
	const uint8* bits = static_cast<const uint8*>(band->Bits());
	bool written = true;
	for (int32 y = 0; written && y < bandRows; y++) {
		int32 pageRow = first + y;
		// Rows that an earlier band already covered, or that lie above the sheet, are passed over.
		if (pageRow < fNextRow)
			continue;
		if (pageRow >= fRows)
			break;
		row.words = reinterpret_cast<const uint32*>(bits + (size_t)y * band->BytesPerRow()) + start;
		written = AddRow(row);
	}
	// Runs after a failed row too, so that fLast does not go on pointing into a band that is gone.
	KeepLastRow();
	return written;
}


bool
PwgRasterWriter::EndPage()
{
	if (!fInPage)
		return Fail("no page was begun");
	fInPage = false;
	return WriteWhiteRowsUntil(fRows) && Send();
}


bool
PwgRasterWriter::Close()
{
	return Send();
}


bool
PwgRasterWriter::AddRow(const Row& row)
{
	// The count byte is one less than the rows: 600 equal rows make groups of 256, 256 and 88,
	// with bytes 255, 255 and 87.
	if (fGroupOpen && fBytes[fGroup] < kMaxRepeat - 1 && SameAsLast(row))
		fBytes[fGroup]++;
	else if (!StartGroup(row))
		return false;
	fLast = row;
	fNextRow++;
	return true;
}


bool
PwgRasterWriter::SameAsLast(const Row& row) const
{
	return row.first == fLast.first && row.count == fLast.count
		&& (row.count == 0
			|| memcmp(row.words, fLast.words, (size_t)row.count * sizeof(uint32)) == 0);
}


// A new line group: its row once, for the rows that follow to repeat. A
// full group's row starts a new one like any other.
bool
PwgRasterWriter::StartGroup(const Row& row)
{
	if (fLength >= kSendBytes && !Send())
		return false;
	// Read after Send(), which sets fLength back to 0; a sent group's count can no longer be
	// raised.
	fGroup = fLength;
	fBytes[fGroup] = 0;
	uint8* end =
		fEncoder.Encode(row.words, row.first, row.count, fColumns, fBytes.data() + fGroup + 1);
	fLength = (size_t)(end - fBytes.data());
	fGroupOpen = true;
	return true;
}


bool
PwgRasterWriter::WriteWhiteRowsUntil(int32 row)
{
	while (fNextRow < row && fNextRow < fRows) {
		if (!AddRow(Row()))
			return false;
	}
	return true;
}


// The rasterizer draws its next band over this one.
void
PwgRasterWriter::KeepLastRow()
{
	// A white row has no words, and words already in the copy must not be assigned onto
	// themselves.
	if (fLast.count == 0 || fLast.words == fLastWords.data())
		return;
	fLastWords.assign(fLast.words, fLast.words + fLast.count);
	fLast.words = fLastWords.data();
}


// Sends every byte encoded so far; the open group closes, as its count
// has gone.
bool
PwgRasterWriter::Send()
{
	if (fLength == 0)
		return true;
	if (!fSink->Write(fBytes.data(), fLength))
		return Fail("cannot write the page");
	fLength = 0;
	fGroupOpen = false;
	return true;
}


bool
PwgRasterWriter::Fail(const char* what)
{
	fError = what;
	if (!fSink->Error().empty())
		fError += std::string(": ") + fSink->Error();
	return false;
}
