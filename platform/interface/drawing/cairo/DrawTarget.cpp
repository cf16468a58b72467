/*
 * Holds a cairo surface by a reference of its own and records the pixel memory only for ARGB32
 * images. Other surfaces keep a null pixel pointer, which sends drawing through cairo instead of
 * straight to memory.
 */
#include "DrawTarget.h"

#include <cairo.h>

DrawTarget::DrawTarget(cairo_surface_t* surface, BRect bounds, TargetColor color) :
	fSurface(cairo_surface_reference(surface)),
	fBounds(bounds),
	fWhole(bounds),
	fColor(color)
{
	if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE
		&& cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) {
		fPixels = (uint32*)cairo_image_surface_get_data(surface);
		fBytesPerRow = cairo_image_surface_get_stride(surface);
		fWhole = BRect(0, 0, cairo_image_surface_get_width(surface) - 1,
			cairo_image_surface_get_height(surface) - 1);
	}
}

DrawTarget::~DrawTarget()
{
	cairo_surface_destroy(fSurface);
}

DrawTarget*
DrawTarget::ForPixels(void* bits, int32 columns, int32 rows, int32 bytesPerRow)
{
	return ForPixels(bits, columns, rows, bytesPerRow, BRect(0, 0, columns - 1, rows - 1));
}

DrawTarget*
DrawTarget::ForPixels(void* bits, int32 columns, int32 rows, int32 bytesPerRow, BRect bounds)
{
	cairo_surface_t* surface = cairo_image_surface_create_for_data(
		(unsigned char*)bits, CAIRO_FORMAT_ARGB32, (int)columns, (int)rows, bytesPerRow);
	DrawTarget* target = nullptr;
	// cairo reports failure through an error surface, not a null pointer, so the status has to be
	// asked.
	if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
		target = new DrawTarget(surface, bounds);
	// A target made above has its own reference, so this drops only the creator's; after a failure
	// it frees the error surface.
	cairo_surface_destroy(surface);
	return target;
}

void
DrawTarget::NoteScaled(BRect reach)
{
	fScaled = fScaled.IsValid() ? fScaled | reach : reach;
	if (!fBounds.Contains(reach))
		fSpilled = fSpilled.IsValid() ? fSpilled | reach : reach;
}
