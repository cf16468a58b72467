/*
 * Reads a raster document through libcups and checks it pixel for pixel against a fresh rendering
 * of the spool file it came from. MatchRasterizer walks both sides in step: for each listed page
 * it takes the next header from the reader and sets the rasterizer to the spool page, then goes
 * down the rows, moving to the next band when a row lies past the current one. ExpectedPage turns
 * the band into the bytes the document should hold, and the first difference ends the comparison
 * with a message. Rows can only be read in sequence, so a page's header must come before its rows.
 */
#include "PwgReader.h"

#include <fcntl.h>
#include <math.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>

#include <Bitmap.h>
#include <File.h>

#include "IppSpace.h"
#include "PwgPageLayout.h"
#include "RasterSpool.h"
#include "SpoolFile.h"


PwgReader::PwgReader(const std::string& path)
{
	fFile = open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if (fFile >= 0)
		fRaster = cupsRasterOpen(fFile, CUPS_RASTER_READ);
}


PwgReader::~PwgReader()
{
	// The stream reads through fFile, and cupsRasterClose leaves that descriptor open, so it is
	// closed separately and last.
	if (fRaster != nullptr)
		cupsRasterClose(fRaster);
	if (fFile >= 0)
		close(fFile);
}


bool
PwgReader::NextPage(cups_page_header2_t* header)
{
	if (fRaster == nullptr || !cupsRasterReadHeader2(fRaster, header))
		return false;
	// Kept for ReadRow, which sizes its buffer and judges a full read by it.
	fBytesPerLine = header->cupsBytesPerLine;
	return true;
}


bool
PwgReader::ReadRow(std::vector<unsigned char>* row)
{
	row->resize(fBytesPerLine);
	return fRaster != nullptr
		&& cupsRasterReadPixels(fRaster, row->data(), fBytesPerLine) == fBytesPerLine;
}


std::vector<cups_page_header2_t>
PwgReader::ReadAll(const std::string& path)
{
	std::vector<cups_page_header2_t> headers;
	PwgReader reader(path);
	cups_page_header2_t header;
	std::vector<unsigned char> row;
	// A file that cannot be opened ends the loop at once and gives an empty list, like a damaged
	// one.
	while (reader.NextPage(&header)) {
		for (unsigned y = 0; y < header.cupsHeight; y++) {
			if (!reader.ReadRow(&row))
				return {};
		}
		headers.push_back(header);
	}
	return headers;
}


namespace {

// The expected rows of one page, white paper with the rasterizer's bands
// at the layout's offset, in the header's colour type.
class ExpectedPage {
public:
	ExpectedPage(const cups_page_header2_t& header, const PwgPageLayout& layout) :
		fHeader(header),
		fLayout(layout),
		fChannels(header.cupsBitsPerPixel / 8)
	{
	}

	// The page row y, given the band that covers it (or none).
	void Row(int y, const BBitmap* band, BRect frame, std::vector<unsigned char>* row) const
	{
		// Margins, rows without a band and bytes after the last pixel all stay white.
		row->assign(fHeader.cupsBytesPerLine, 0xff);
		// With a layout top of 10 and a band starting at 256, page row 266 is band row 0.
		int bandRow = y - fLayout.top - (int)frame.top;
		if (band == nullptr || bandRow < 0 || bandRow >= (int)ceilf(frame.Height()))
			return;
		const unsigned char* in =
			static_cast<const unsigned char*>(band->Bits()) + (size_t)bandRow * band->BytesPerRow();
		for (int x = 0; x < (int)ceilf(frame.Width()); x++) {
			// The offset can push pixels off either side of the page; those are cropped.
			int column = fLayout.left + x;
			if (column < 0 || column >= (int)fHeader.cupsWidth)
				continue;
			const unsigned char* bgra = in + 4 * x;
			unsigned char* out = row->data() + (size_t)column * fChannels;
			if (fChannels == 1) {
				// Integer mean, rounded down: 10, 20 and 31 give 20.
				out[0] = (unsigned char)((bgra[0] + bgra[1] + bgra[2]) / 3);
			} else {
				// The band stores blue first, the document red first.
				out[0] = bgra[2];
				out[1] = bgra[1];
				out[2] = bgra[0];
			}
		}
	}

private:
	cups_page_header2_t fHeader;
	PwgPageLayout fLayout;
	int fChannels;
};

} // namespace


std::string
MatchRasterizer(
	const std::string& pwgPath, const std::string& spoolPath, const std::vector<int>& pages)
{
	BFile file(spoolPath.c_str(), B_READ_ONLY);
	SpoolFile spool;
	if (!spool.SetTo(&file))
		return "the spool file " + spoolPath + " cannot be read";
	RasterSpool raster;
	if (!raster.Init(&spool, IppSpace::kBandHeight))
		return "the rasterizer does not take the job";
	PwgPageLayout layout = PwgPageLayout::Make(spool, (int32)raster.Resolution());

	PwgReader reader(pwgPath);
	cups_page_header2_t header;
	std::vector<unsigned char> row;
	std::vector<unsigned char> expected;
	for (size_t i = 0; i < pages.size(); i++) {
		std::string where =
			"page " + std::to_string(i + 1) + " (spool page " + std::to_string(pages[i]) + ")";
		if (!reader.NextPage(&header))
			return "the document ends before " + where;
		if (!raster.SetToPage(pages[i]))
			return "the spool has no " + where;
		ExpectedPage page(header, layout);
		bool banded = raster.ScanNext();
		for (int y = 0; y < (int)header.cupsHeight; y++) {
			BRect frame = raster.ScaningFrame();
			// A loop, since a negative layout top can put whole bands above row 0. After the last
			// band, banded stays false and the remaining rows are expected white.
			while (banded && y - layout.top >= (int)frame.top + (int)ceilf(frame.Height())) {
				banded = raster.ScanNext();
				frame = raster.ScaningFrame();
			}
			page.Row(y, banded ? raster.Bitmap() : nullptr, frame, &expected);
			if (!reader.ReadRow(&row))
				return "the document is cut short in row " + std::to_string(y) + " of " + where;
			if (row != expected) {
				// Both rows are cupsBytesPerLine long, so mismatch stays in bounds, and as they
				// differ x is a valid index.
				size_t x =
					std::mismatch(row.begin(), row.end(), expected.begin()).first - row.begin();
				return where + " differs in row " + std::to_string(y) + " at byte "
					+ std::to_string(x) + ": " + std::to_string(row[x]) + " instead of "
					+ std::to_string(expected[x]);
			}
		}
	}
	if (reader.NextPage(&header))
		return "the document has more than " + std::to_string(pages.size()) + " pages";
	return "";
}
