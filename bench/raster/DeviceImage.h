#pragma once

// The device raster of one page assembled from its bands, for looking at
// the result: written as an 8-bit RGB PNG, optionally shrunk by a box filter.

#include <vector>

#include <SupportDefs.h>

class BBitmap;

class DeviceImage {
public:
	void SetSize(int32 width, int32 height);
	// Rows 0 ... rows - 1 of band land at device row top.
	void AddBand(const BBitmap* band, int32 top, int32 rows);
	bool WritePng(const char* path, int shrink) const;

private:
	int32 fWidth = 0;
	int32 fHeight = 0;
	std::vector<uint8> fRgb;
};
