#pragma once

// The cairo context of a view's painter: one cached context per target, the
// clipping applied to it, and the primitive operations the painter's calls
// reduce to. Everything here works in device pixels.

#include <GraphicsDefs.h>
#include <Rect.h>

#include "FontFaces.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_font_face cairo_font_face_t;

class BBitmap;
class BRegion;
class DrawTarget;

// What a call paints with: one colour for the solid patterns, or an 8 x 8
// pattern of the high and low colours aligned to device pixels.
struct Paint {
	rgb_color color;
	drawing_mode mode = B_OP_COPY;
	bool patterned = false;
	pattern bits;
	rgb_color low;
};

class ViewRenderer {
public:
	ViewRenderer() = default;
	~ViewRenderer();

	// Readies the context for one call; false when nothing can be drawn
	// (no target or nothing visible). clip is in device pixels and must
	// stay alive until the next Begin.
	bool Begin(DrawTarget* target, const BRegion* clip, uint32 clipGeneration);
	void Release();
	cairo_t* Cairo() const { return fCairo; }

	// An axis-aligned rectangle of whole pixels, half-open, not anti-aliased.
	void FillPixels(BRect pixels, const Paint& paint);
	// Fills or strokes the path built on Cairo().
	// outline also strokes the path one pixel wide about its centre line, so
	// that filled outlines keep their edge pixels as filled rectangles do.
	void FillPath(const Paint& paint, bool outline);
	void StrokePath(const Paint& paint, float width);
	// Text from its baseline start, fitted to the pixels as fit says; each
	// character advances by its own width plus spaceExtra (spaces) or
	// nonspaceExtra (others).
	void ShowText(const Paint& paint, cairo_font_face_t* face, float size, GlyphFit fit,
		BPoint baseline, const char* utf8, float nonspaceExtra, float spaceExtra);
	// Draws the source pixels (half-open) into the device rectangle;
	// constantAlpha applies to B_OP_ALPHA with B_CONSTANT_ALPHA.
	void DrawBitmap(const BBitmap* bitmap, BRect source, BRect device, drawing_mode mode,
		source_alpha srcAlpha, uint8 constantAlpha);
	void Flush();

private:
	ViewRenderer(const ViewRenderer&) = delete;
	ViewRenderer& operator=(const ViewRenderer&) = delete;

	Paint _Toned(const Paint& paint) const;
	void _SetPaint(const Paint& paint);
	bool _DirectFill(BRect pixels, const Paint& paint);

	DrawTarget* fTarget = nullptr;
	cairo_t* fCairo = nullptr;
	const BRegion* fClip = nullptr;
	uint32 fClipGeneration = 0;
};
