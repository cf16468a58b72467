#pragma once

// A page's worth of mixed content in points: text in the three system fonts
// at several sizes, figures, lines, and a photo-like bitmap.

#include <memory>

#include <Rect.h>

class BBitmap;
class BView;

class PageContent {
public:
	// The printable area of a Letter page with quarter-inch margins, in
	// points, relative to its top-left corner.
	static constexpr float kWidth = 576;
	static constexpr float kHeight = 756;

	PageContent();
	~PageContent();

	void Draw(BView* view) const;

private:
	void DrawText(BView* view) const;
	void DrawFigures(BView* view) const;
	void DrawLines(BView* view) const;

	std::unique_ptr<BBitmap> fPhoto;
};
