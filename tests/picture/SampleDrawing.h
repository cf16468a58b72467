#pragma once

// Drawing used by the picture tests: one call of every kind a picture
// records, so that recording it, flattening it and playing it back can be
// compared pixel for pixel with drawing it directly.

#include <memory>

class BBitmap;
class BPicture;
class BView;

class SampleDrawing {
public:
	// Records the nested picture through view, which must not be recording.
	explicit SampleDrawing(BView* view);
	~SampleDrawing();

	// Makes every recorded kind of call on view.
	void Draw(BView* view) const;
	// The same calls recorded through view.
	BPicture Record(BView* view) const;

	const BBitmap* Image() const { return fImage.get(); }
	const BPicture& Nested() const { return *fNested; }

private:
	void DrawState(BView* view) const;
	void DrawFigures(BView* view) const;
	void DrawOutlines(BView* view) const;
	void DrawContent(BView* view) const;

	std::unique_ptr<BBitmap> fImage;
	std::unique_ptr<BPicture> fNested;
};
