#pragma once

// Stores the calls of a recording view into its BPicture's op list. Each
// call copies what it needs (points, text, bitmap pixels, the nested
// picture), so the caller may change or delete its objects afterwards.

#include "PictureRecorder.h"

class BPicture;
class PictureOpList;
struct PictureOp;

class PictureOpRecorder : public PictureRecorder {
public:
	explicit PictureOpRecorder(BPicture* picture) : fPicture(picture) {}

	void SetHighColor(rgb_color color) override;
	void SetLowColor(rgb_color color) override;
	void SetPenSize(float size) override;
	void MovePenTo(BPoint where) override;
	void SetDrawingMode(drawing_mode mode) override;
	void SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc) override;
	void SetFont(const char* family, const char* style, float size) override;
	void SetOrigin(BPoint origin) override;
	void SetScale(float scale) override;
	void PushState() override;
	void PopState() override;
	void ConstrainClippingRegion(const BRegion* region) override;

	void StrokeLine(BPoint start, BPoint end, const pattern& p) override;
	void StrokeLineArray(int32 count, const BPoint* starts, const BPoint* ends,
		const rgb_color* colors) override;
	void StrokeRect(BRect rect, const pattern& p) override;
	void FillRect(BRect rect, const pattern& p) override;
	void StrokeRoundRect(BRect rect, float xRadius, float yRadius,
		const pattern& p) override;
	void FillRoundRect(BRect rect, float xRadius, float yRadius,
		const pattern& p) override;
	void StrokeEllipse(BRect rect, const pattern& p) override;
	void FillEllipse(BRect rect, const pattern& p) override;
	void StrokeArc(BRect rect, float startAngle, float arcAngle,
		const pattern& p) override;
	void FillArc(BRect rect, float startAngle, float arcAngle,
		const pattern& p) override;
	void StrokePolygon(const BPoint* points, int32 count, bool closed,
		const pattern& p) override;
	void FillPolygon(const BPoint* points, int32 count, const pattern& p) override;
	void StrokeShape(const BShape* shape, const pattern& p) override;
	void FillShape(const BShape* shape, const pattern& p) override;
	void DrawString(const char* text, int32 length, BPoint where,
		const escapement_delta* delta) override;
	void DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst) override;
	void DrawPicture(const BPicture* picture, BPoint where) override;

private:
	PictureOp& Append(uint32 code);
	PictureOp& AppendShaped(uint32 code, BRect rect, const pattern& p);
	void AppendColor(uint32 code, rgb_color color);
	PictureOp& AppendPoints(uint32 code, const BPoint* points, int32 count,
		const pattern& p);
	void AppendShape(uint32 code, const BShape* shape, const pattern& p);

	BPicture* fPicture;
};
