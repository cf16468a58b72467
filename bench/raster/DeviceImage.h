#pragma once

// The device raster of one page assembled from its bands, for looking at the
// result: kept as a bitmap, optionally shrunk by a box filter as the bands
// arrive, and saved through BPngCodec.

#include <memory>
#include <vector>

#include <SupportDefs.h>

class BBitmap;

class DeviceImage {
public:
	DeviceImage();
	~DeviceImage();

	// A page of width x height device pixels, kept shrink times smaller
	// (whole boxes only); false when there is no memory for it.
	bool SetSize(int32 width, int32 height, int32 shrink);
	// Rows 0 ... rows - 1 of band land at device row top.
	void AddBand(const BBitmap* band, int32 top, int32 rows);
	bool WritePng(const char* path);

private:
	void AddShrunk(const uint8* in, int32 y, int32 width);

	int32 fWidth = 0;
	int32 fHeight = 0;
	int32 fShrink = 1;
	std::unique_ptr<BBitmap> fImage;
	// Channel sums of every box while the page is shrunk.
	std::vector<uint32> fSums;
};
