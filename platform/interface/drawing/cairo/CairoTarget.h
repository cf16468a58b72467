#pragma once

// Platform extension: lets a view tree draw into a cairo surface made
// elsewhere (a PDF page, an image the caller owns), or into a part of a
// bitmap through a surface of its own. Views added here draw exactly as
// they would into a bitmap of the same bounds.

#include <vector>

#include <Rect.h>

typedef struct _cairo_surface cairo_surface_t;

class BBitmap;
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
	// Views added here are placed as on bitmap itself (same coordinates,
	// same transforms) but touch only its pixels in part (inclusive, whole
	// pixels, in the bitmap's coordinates). Each such target has its own
	// surface over the bitmap's memory, so that several threads can draw
	// into one bitmap at once, each through its own target and views on
	// pixels of its own. The bitmap must be 32-bit and outlive the target.
	BCairoTarget(BBitmap* bitmap, BRect part);
	// Detaches the views still added; they remain the caller's.
	~BCairoTarget();

	status_t InitCheck() const;
	// For a target over a part of a bitmap: the pixels (in the bitmap's
	// coordinates) of the scaled bitmaps drawn here that reach past the
	// part, invalid when there were none. How cairo samples a scaled image
	// depends on the extent of the pixels it composites, so those were
	// drawn a little off from how one target over the whole bitmap draws
	// them; a target over a part that holds them all draws them exactly.
	BRect Spilled() const;
	// The pixels of all the scaled bitmaps drawn here, within the bitmap and
	// the views' clipping, spilled or not; invalid when there were none.
	BRect Scaled() const;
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
