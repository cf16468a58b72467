#pragma once

// Writes a PWG Raster document through libcups from the rasterizer's bands,
// row by row, to a sink that takes the bytes as they are made. Only one
// page row is held: the rows and columns of the page outside the
// rasterizer's frame are white paper.

#include <string>
#include <vector>

#include <cups/raster.h>

#include <Rect.h>
#include <SupportDefs.h>

#include "BandTransform.h"

class BBitmap;
class PwgSink;

class PwgRasterWriter {
public:
	// The sink is not owned and must outlive the writer.
	explicit PwgRasterWriter(PwgSink* sink);
	~PwgRasterWriter();

	// Starts the document; false when libcups cannot.
	bool Open();
	// Starts a page with its header; the rasterizer's frame starts at device
	// pixel (left, top) of the page. On a grey page, kGray turns colour
	// bands into the rasterizer's grey; kKeep takes bands that are grey
	// already as they are.
	bool BeginPage(const cups_page_header2_t& header, int32 left, int32 top,
		BandColor color);
	// The band the rasterizer made for frame, its scan frame: rows
	// frame.top ... of the frame, as many as the frame is high, rounded up.
	bool AddBand(const BBitmap* band, BRect frame);
	// Fills the rest of the page with white rows.
	bool EndPage();
	// Ends the document; every byte has then reached the sink.
	bool Close();

	// Why the last call failed.
	const std::string& Error() const { return fError; }

private:
	PwgRasterWriter(const PwgRasterWriter&) = delete;
	PwgRasterWriter& operator=(const PwgRasterWriter&) = delete;

	bool WriteRow();
	bool WriteWhiteRowsUntil(int32 row);
	void ConvertRow(const uint8* pixels, int32 columns);
	bool Fail(const char* what);

	PwgSink* fSink = nullptr;
	cups_raster_t* fRaster = nullptr;
	std::string fError;
	// The page being written.
	int32 fColumns = 0;
	int32 fRows = 0;
	int32 fChannels = 0;
	BandColor fColor = BandColor::kKeep;
	int32 fLeft = 0;
	int32 fTop = 0;
	int32 fNextRow = 0;
	std::vector<uint8> fRow;
	bool fInPage = false;
};
