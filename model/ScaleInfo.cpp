/*
 * Keeps a job's resolutions with the pixels-per-point factor derived from them, and scales whole
 * rectangles by it either way.
 */
#include "ScaleInfo.h"

ScaleInfo::ScaleInfo(int64 xResolution, int64 yResolution)
{
	SetTo(xResolution, yResolution);
}


void
ScaleInfo::SetTo(int64 xResolution, int64 yResolution)
{
	fXResolution = xResolution;
	fYResolution = yResolution;
	// 360 x 120 gives 360 here, and so a draw scale of 5.
	fResolution = xResolution > yResolution ? xResolution : yResolution;
	// Extended precision first so that e.g. 1440 / 72 lands exactly on 20.
	fDrawScale = (float)((long double)fResolution / 72.0L);
}


void
ScaleInfo::Unset()
{
	fXResolution = 0;
	fYResolution = 0;
	fResolution = 0;
	fDrawScale = 0;
}


BRect
ScaleInfo::NonScaleToDrawScale(BRect rect) const
{
	return BRect(rect.left * fDrawScale, rect.top * fDrawScale, rect.right * fDrawScale,
		rect.bottom * fDrawScale);
}


BRect
ScaleInfo::DrawScaleToNonScale(BRect rect) const
{
	// Needs a nonzero scale, so SetTo must have run since construction or Unset.
	return BRect(rect.left / fDrawScale, rect.top / fDrawScale, rect.right / fDrawScale,
		rect.bottom / fDrawScale);
}
