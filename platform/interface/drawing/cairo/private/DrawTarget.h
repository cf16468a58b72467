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
	// refuses them. Views may touch the pixels of bounds (all of them when
	// not given), each target drawing through a surface of its own.
	static DrawTarget* ForPixels(void* bits, int32 columns, int32 rows, int32 bytesPerRow);
	static DrawTarget* ForPixels(
		void* bits, int32 columns, int32 rows, int32 bytesPerRow, BRect bounds);

	cairo_surface_t* Surface() const { return fSurface; }
	BRect Bounds() const { return fBounds; }
	TargetColor Color() const { return fColor; }
	// Premultiplied ARGB32 pixels, or null for a surface without memory.
	uint32* Pixels() const { return fPixels; }
	int32 BytesPerRow() const { return fBytesPerRow; }
	// Every pixel of the surface, inclusive; Bounds() may be a part of it.
	BRect Whole() const { return fWhole; }

	// How cairo samples a scaled image depends on the extent of the pixels
	// it composites, which a target over a part of its surface cuts to the
	// part: such an image is drawn there exactly as a target over the whole
	// surface draws it only when all its pixels (reach, inclusive) lie in
	// the part. Scaled() is the union of the reaches of the scaled images
	// drawn here, Spilled() that of those that reached past the part;
	// invalid when there were none.
	void NoteScaled(BRect reach);
	BRect Scaled() const { return fScaled; }
	BRect Spilled() const { return fSpilled; }

private:
	DrawTarget(const DrawTarget&) = delete;
	DrawTarget& operator=(const DrawTarget&) = delete;

	cairo_surface_t* fSurface = nullptr;
	BRect fBounds;
	BRect fWhole;
	BRect fScaled;
	BRect fSpilled;
	TargetColor fColor = TargetColor::kKeep;
	uint32* fPixels = nullptr;
	int32 fBytesPerRow = 0;
};
