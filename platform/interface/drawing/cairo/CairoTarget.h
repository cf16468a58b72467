#pragma once

// Platform extension: lets a view tree draw into a cairo surface made
// elsewhere (a PDF page, an image the caller owns). Views added here draw
// exactly as they would into a bitmap of the same bounds.

#include <vector>

#include <Rect.h>

typedef struct _cairo_surface cairo_surface_t;

class BView;
class DrawTarget;
class ViewOwner;

// How a target paints: in the colours drawn, or with every colour and
// every image turned grey (the mean of red, green and blue) as it is
// painted, for pages printed in monochrome.
enum class TargetColor {
	kKeep,
	kGray
};

class _EXPORT BCairoTarget {
public:
	// bounds are the device pixels (inclusive) views may draw to; view
	// frames are in the same coordinates, so bounds.LeftTop() is the
	// surface's (0, 0).
	BCairoTarget(cairo_surface_t* surface, BRect bounds, TargetColor color = TargetColor::kKeep);
	// Detaches the views still added; they remain the caller's.
	~BCairoTarget();

	status_t InitCheck() const;
	// B_BAD_VALUE for a null view or one that already has a place.
	status_t AddChild(BView* view);
	void RemoveChild(BView* view);

private:
	BCairoTarget(const BCairoTarget&) = delete;
	BCairoTarget& operator=(const BCairoTarget&) = delete;

	DrawTarget* fTarget = nullptr;
	// Stands for the target towards its views.
	ViewOwner* fViewOwner = nullptr;
	std::vector<BView*> fViews;
};
