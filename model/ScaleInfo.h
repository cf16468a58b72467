#pragma once

// The job's device resolutions and the conversion between points (1/72 inch,
// the spool's unit) and device pixels. The raster uses square pixels at the
// larger of the two resolutions, so one draw scale serves both axes.

#include <Rect.h>
#include <SupportDefs.h>

class ScaleInfo {
public:
	ScaleInfo() = default;
	ScaleInfo(int64 xResolution, int64 yResolution);
	virtual ~ScaleInfo() = default;

	void SetTo(int64 xResolution, int64 yResolution);
	void Unset();

	int64 XResolution() const { return fXResolution; }
	int64 YResolution() const { return fYResolution; }
	int64 Resolution() const { return fResolution; }
	float DrawScale() const { return fDrawScale; }

	float NonScaleXToDrawScale(float value) const { return value * fDrawScale; }
	float NonScaleYToDrawScale(float value) const { return value * fDrawScale; }
	float DrawScaleXToNonScale(float value) const { return value / fDrawScale; }
	float DrawScaleYToNonScale(float value) const { return value / fDrawScale; }
	BRect NonScaleToDrawScale(BRect rect) const;
	BRect DrawScaleToNonScale(BRect rect) const;

private:
	int64 fXResolution = 0;
	int64 fYResolution = 0;
	int64 fResolution = 0;
	float fDrawScale = 0;
};
