#pragma once

// The sink of a view while it records a picture: it keeps the view's state
// and stores every call that takes effect into the picture's op list. Each
// call copies what it needs (points, text, bitmap pixels, the nested
// picture), so the caller may change or delete its objects afterwards. One
// recorder serves one view between its BeginPicture and EndPicture.

#include "DrawingSink.h"

class BPicture;
struct PictureOp;

class PictureOpRecorder : public DrawingSink {
public:
	PictureOpRecorder(BPicture* picture, ViewStateStack& states) :
		DrawingSink(states),
		fPicture(picture)
	{
	}

	BPicture* Picture() const { return fPicture; }

	bool SetHighColor(rgb_color color) override;
	bool SetLowColor(rgb_color color) override;
	bool SetPenSize(float size) override;
	bool MovePenTo(BPoint where) override;
	bool SetDrawingMode(drawing_mode mode) override;
	bool SetBlendingMode(source_alpha srcAlpha, alpha_function alphaFunc) override;
	bool SetFont(const BFont& font, uint32 mask) override;
	bool SetOrigin(BPoint origin) override;
	bool SetScale(float scale) override;
	bool PushState() override;
	bool PopState() override;
	bool ConstrainClippingRegion(const BRegion* region) override;

	void StrokeLine(BPoint start, BPoint end, const pattern& p) override;
	void StrokeLineArray(
		int32 count, const BPoint* starts, const BPoint* ends, const rgb_color* colors) override;
	void StrokeRect(BRect rect, const pattern& p) override;
	void FillRect(BRect rect, const pattern& p) override;
	void StrokeRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p) override;
	void FillRoundRect(BRect rect, float xRadius, float yRadius, const pattern& p) override;
	void StrokeEllipse(BRect rect, const pattern& p) override;
	void FillEllipse(BRect rect, const pattern& p) override;
	void StrokeArc(BRect rect, float startAngle, float arcAngle, const pattern& p) override;
	void FillArc(BRect rect, float startAngle, float arcAngle, const pattern& p) override;
	void StrokePolygon(const BPoint* points, int32 count, bool closed, const pattern& p) override;
	void FillPolygon(const BPoint* points, int32 count, const pattern& p) override;
	void StrokeShape(const BShape* shape, const pattern& p) override;
	void FillShape(const BShape* shape, const pattern& p) override;
	void DrawString(
		const char* text, int32 length, BPoint where, const escapement_delta* delta) override;
	void DrawBitmap(const BBitmap* bitmap, BRect src, BRect dst) override;
	void DrawPicture(const BPicture* picture, BPoint where) override;

private:
	// One call with its values, copied into the picture's list.
	PictureOp& Append(uint32 code, const float* floats, size_t floatCount,
		const int32* ints = nullptr, size_t intCount = 0, const void* bytes = nullptr,
		size_t byteCount = 0);
	void AppendColor(uint32 code, rgb_color color);
	void AppendPoint(uint32 code, BPoint point);
	void AppendShaped(uint32 code, BRect rect, const pattern& p, float extra0 = 0, float extra1 = 0,
		size_t extraCount = 0);
	void AppendShape(uint32 code, const BShape* shape, const pattern& p);
	// Arcs, ellipses and their fills are stored only with finite values.
	bool IsRecordable(BRect rect, float startAngle, float arcAngle) const;

	BPicture* fPicture;
};
