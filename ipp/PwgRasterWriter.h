#pragma once

// Writes a PWG Raster document from the rasterizer's bands, row by row, to
// a sink that takes the bytes as they are made: the sync word, then per
// page its header and its rows in line groups, each a repeat count and one
// compressed row. No page row is ever held: a row is compared with the one
// before it in the band, and only the last row of a band is kept for the
// next. The rows and columns of the page outside the rasterizer's frame
// are white paper.

#include <string>
#include <vector>

#include <cups/raster.h>

#include <Rect.h>
#include <SupportDefs.h>

#include "BandTransform.h"
#include "PwgRowEncoder.h"

class BBitmap;
class PwgSink;

class PwgRasterWriter {
public:
	// The sink is not owned and must outlive the writer.
	explicit PwgRasterWriter(PwgSink* sink);

	// Starts the document; false when the sink does not take it.
	bool Open();
	// Starts a page with its header, of an 8-bit colour type of one or
	// three colours; the rasterizer's frame starts at device pixel (left,
	// top) of the page. On a grey page, kGray turns colour bands into the
	// rasterizer's grey; kKeep takes bands that are grey already as they are.
	bool BeginPage(const cups_page_header2_t& header, int32 left, int32 top, BandColor color);
	// The band the rasterizer made for frame, its scan frame: rows
	// frame.top ... of the frame, as many as the frame is high, rounded up.
	bool AddBand(const BBitmap* band, BRect frame);
	// Fills the rest of the page with white rows and sends the page.
	bool EndPage();
	// Ends the document; every byte has then reached the sink.
	bool Close();

	// Why the last call failed.
	const std::string& Error() const { return fError; }

	// A line group holds its row this many times at most.
	static constexpr int32 kMaxRepeat = 256;
	// Encoded bytes are sent once this many have gathered.
	static constexpr size_t kSendBytes = 64 * 1024;

private:
	PwgRasterWriter(const PwgRasterWriter&) = delete;
	PwgRasterWriter& operator=(const PwgRasterWriter&) = delete;

	// A page row: count words of the rasterizer from page column first,
	// white paper elsewhere; a white row has none.
	struct Row {
		const uint32* words = nullptr;
		int32 first = 0;
		int32 count = 0;
	};

	bool AddRow(const Row& row);
	bool SameAsLast(const Row& row) const;
	bool StartGroup(const Row& row);
	bool WriteWhiteRowsUntil(int32 row);
	void KeepLastRow();
	bool Send();
	bool Fail(const char* what);

	PwgSink* fSink = nullptr;
	std::string fError;
	// The page being written.
	PwgRowEncoder fEncoder;
	int32 fColumns = 0;
	int32 fRows = 0;
	int32 fLeft = 0;
	int32 fTop = 0;
	int32 fNextRow = 0;
	bool fInPage = false;
	// Encoded bytes not sent yet, fLength of them. The last line group is
	// open while its row may repeat; its repeat count is at fGroup.
	std::vector<uint8> fBytes;
	size_t fLength = 0;
	size_t fGroup = 0;
	bool fGroupOpen = false;
	// The open group's row, and a copy of its words once their band has
	// gone.
	Row fLast;
	std::vector<uint32> fLastWords;
};
