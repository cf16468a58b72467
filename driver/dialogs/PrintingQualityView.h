#pragma once

// The quality picture of the page setup and job setup dialogs, richer as the
// quality slider moves from "Poor" to "Best": the slider's positions are
// spread over three pictures. The window sets the range and the value, then
// invalidates the view itself. The view owns its three pictures.

#include <View.h>

class BBitmap;

class PrintingQualityView : public BView {
public:
	PrintingQualityView(BRect frame, uint8 range, uint8 value);
	~PrintingQualityView() override;

	void Draw(BRect updateRect) override;

	// The highest slider position (the number of qualities offered minus
	// 1) and the position shown. Setting them does not invalidate.
	void Range(uint8 range) { fRange = range; }
	uint8 Range() const { return fRange; }
	void Value(uint8 value) { fValue = value; }
	uint8 Value() const { return fValue; }

private:
	int32 _PictureIndex() const;

	// Poor, normal, best.
	BBitmap* fBitmaps[3] = {};
	uint8 fRange = 2;
	uint8 fValue = 0;
};
