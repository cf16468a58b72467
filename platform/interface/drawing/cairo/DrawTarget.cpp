#include "DrawTarget.h"

#include <cairo.h>

DrawTarget::DrawTarget(cairo_surface_t* surface, BRect bounds)
	:
	fSurface(cairo_surface_reference(surface)),
	fBounds(bounds)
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
