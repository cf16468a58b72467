#include "PrintingQualityView.h"

#include "PictureBitmap.h"
#include "QualityBestBitmap.h"
#include "QualityNormalBitmap.h"
#include "QualityPoorBitmap.h"

namespace {

const int32 kBest = 2;

} // namespace

PrintingQualityView::PrintingQualityView(BRect frame, uint8 range, uint8 value) :
	BView(frame, nullptr, 0, B_WILL_DRAW),
	fRange(range),
	fValue(value)
{
	SetViewColor(B_TRANSPARENT_COLOR);
	fBitmaps[0] = NewPictureBitmap<QualityPoorBitmapSpace>();
	fBitmaps[1] = NewPictureBitmap<QualityNormalBitmapSpace>();
	fBitmaps[2] = NewPictureBitmap<QualityBestBitmapSpace>();
}

PrintingQualityView::~PrintingQualityView()
{
	for (BBitmap* bitmap : fBitmaps)
		delete bitmap;
}

void
PrintingQualityView::Draw(BRect)
{
	DrawCentredPicture(this, fBitmaps[_PictureIndex()], make_color(216, 216, 216));
}

// One quality shows the best picture; two show normal and best; more are
// spread over all three by integer division, and a position past the last
// share (range 3 at value 3) still shows the best.
int32
PrintingQualityView::_PictureIndex() const
{
	int32 index;
	if (fRange == 0)
		index = kBest;
	else if (fRange == 1)
		index = fValue + 1;
	else
		index = fValue / (fRange / 2);
	return index > kBest ? kBest : index;
}
