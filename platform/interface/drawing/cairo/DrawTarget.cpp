#include "DrawTarget.h"

#include <cairo.h>

DrawTarget::DrawTarget(cairo_surface_t* surface, BRect bounds, TargetColor color) :
	fSurface(cairo_surface_reference(surface)),
	fBounds(bounds),
	fColor(color)
{
	if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE
		&& cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) {
		fPixels = (uint32*)cairo_image_surface_get_data(surface);
		fBytesPerRow = cairo_image_surface_get_stride(surface);
	}
}

DrawTarget::~DrawTarget()
{
	cairo_surface_destroy(fSurface);
}

DrawTarget*
DrawTarget::ForPixels(void* bits, int32 columns, int32 rows, int32 bytesPerRow)
{
	cairo_surface_t* surface = cairo_image_surface_create_for_data(
		(unsigned char*)bits, CAIRO_FORMAT_ARGB32, (int)columns, (int)rows, bytesPerRow);
	DrawTarget* target = nullptr;
	if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
		target = new DrawTarget(surface, BRect(0, 0, columns - 1, rows - 1));
	cairo_surface_destroy(surface);
	return target;
}
