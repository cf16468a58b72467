/*
 * Wraps the pixel arrays of the picture headers in one descriptor type, so that a test can loop
 * over pictures of different sizes. A descriptor borrows its array and copies only the
 * measurements. A pixel is read as a colour index, then looked up in the system colour map to give
 * a 32-bit value.
 */
#pragma once

// The thirteen setting pictures as the tests see them: the data of each
// holder, and the bitmaps the views make of it.

#include <vector>

#include <GraphicsDefs.h>

#include "CollateNReverseBitmap.h"
#include "CollateReverseBitmap.h"
#include "LandscapeCenteredBitmap.h"
#include "LandscapeStandardBitmap.h"
#include "NCollateNReverseBitmap.h"
#include "NCollateReverseBitmap.h"
#include "PortraitCenteredBitmap.h"
#include "PortraitStandardBitmap.h"
#include "PrintingModeColorBitmap.h"
#include "PrintingModeMonoBitmap.h"
#include "QualityBestBitmap.h"
#include "QualityNormalBitmap.h"
#include "QualityPoorBitmap.h"

struct SettingPicture {
	const char* name;
	int32 width;
	int32 height;
	int32 bytesPerRow;
	const uint8* bits;
	size_t size;

	template <class Space> static SettingPicture Of(const char* name)
	{
		// The order follows the fields above. sizeof gives the whole array only because kDataBits
		// is an array here; a pointer would give its own size.
		return {name, Space::kWidth, Space::kHeight, Space::kBytesPerRow, Space::kDataBits,
			sizeof(Space::kDataBits)};
	}

	// Rows lie bytesPerRow apart, not width: with 116-byte rows, (2, 1) is byte 118. Nothing
	// checks the range.
	uint8 IndexAt(int32 x, int32 y) const { return bits[(size_t)y * bytesPerRow + x]; }
	// The pixel as a 32-bit bitmap holds it (B, G, R, A in memory).
	uint32 PixelAt(int32 x, int32 y) const
	{
		rgb_color c = system_colors()->color_list[IndexAt(x, y)];
		// Alpha is always 255, whatever the map entry holds.
		return 0xff000000u | ((uint32)c.red << 16) | ((uint32)c.green << 8) | c.blue;
	}
};

// The argument names both the holder and the printed text, so kCollateNormal reports itself as
// CollateNReverse.
#define SETTING_PICTURE(name) SettingPicture::Of<name##BitmapSpace>(#name)

const SettingPicture kPortraitStandard = SETTING_PICTURE(PortraitStandard);
const SettingPicture kPortraitCentered = SETTING_PICTURE(PortraitCentered);
const SettingPicture kLandscapeStandard = SETTING_PICTURE(LandscapeStandard);
const SettingPicture kLandscapeCentered = SETTING_PICTURE(LandscapeCentered);
const SettingPicture kCollateNormal = SETTING_PICTURE(CollateNReverse);
const SettingPicture kCollateReverse = SETTING_PICTURE(CollateReverse);
const SettingPicture kNoCollateNormal = SETTING_PICTURE(NCollateNReverse);
const SettingPicture kNoCollateReverse = SETTING_PICTURE(NCollateReverse);
const SettingPicture kQualityPoor = SETTING_PICTURE(QualityPoor);
const SettingPicture kQualityNormal = SETTING_PICTURE(QualityNormal);
const SettingPicture kQualityBest = SETTING_PICTURE(QualityBest);
const SettingPicture kModeColor = SETTING_PICTURE(PrintingModeColor);
const SettingPicture kModeMono = SETTING_PICTURE(PrintingModeMono);
