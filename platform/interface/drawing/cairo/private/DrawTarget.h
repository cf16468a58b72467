#pragma once

// A cairo surface that views draw into: a bitmap's pixels, or a surface made
// elsewhere (a PDF page). Image targets also expose their pixels so that
// opaque axis-aligned fills can be written directly.

#include <SupportDefs.h>
#include <Rect.h>

#include "CairoTarget.h"

typedef struct _cairo_surface cairo_surface_t;

class DrawTarget {
public:
	// Takes a reference on surface. bounds are the device pixels views may
	// touch, inclusive (0, 0, width - 1, height - 1 for an image).
	DrawTarget(cairo_surface_t* surface, BRect bounds, TargetColor color = TargetColor::kKeep);
	~DrawTarget();
	// A target over B_RGBA32 pixels the caller keeps alive; null when cairo
	// refuses them.
	static DrawTarget* ForPixels(void* bits, int32 columns, int32 rows, int32 bytesPerRow);

	cairo_surface_t* Surface() const { return fSurface; }
	BRect Bounds() const { return fBounds; }
	TargetColor Color() const { return fColor; }
	// Premultiplied ARGB32 pixels, or null for a surface without memory.
	uint32* Pixels() const { return fPixels; }
	int32 BytesPerRow() const { return fBytesPerRow; }

private:
	DrawTarget(const DrawTarget&) = delete;
	DrawTarget& operator=(const DrawTarget&) = delete;

	cairo_surface_t* fSurface = nullptr;
	BRect fBounds;
	TargetColor fColor = TargetColor::kKeep;
	uint32* fPixels = nullptr;
	int32 fBytesPerRow = 0;
};
