/*
 * Paints fills, strokes, text and bitmaps through one cairo context that is kept from call to call
 * while the target stays the same. Begin has to return true before anything is drawn: it makes the
 * context, installs the clip and empties the path, and the drawing methods then use the context
 * and target unchecked. FillPath and StrokePath paint whatever path the context holds by then.
 * Colours pass through _Toned and image pixels through the copying helpers, so that a grey target
 * receives only grey. Plain opaque rectangles skip cairo when the target has pixel memory.
 */
#include "ViewRenderer.h"

#include <math.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <memory>

#include <cairo.h>

#include "Bitmap.h"
#include "DrawTarget.h"
#include "FontFaces.h"
#include "Region.h"

static_assert(sizeof(wchar_t) == sizeof(uint32), "wmemset fills 32-bit pixels");

namespace {

const uint32 kTransparentMagic = 0x777477;

// The colour's own alpha is ignored: red 255, green 128, blue 0 gives 0xffff8000 whatever it was.
uint32
opaque_pixel(rgb_color c)
{
	return 0xff000000u | ((uint32)c.red << 16) | ((uint32)c.green << 8) | c.blue;
}

// The mean of red, green and blue in all three, alpha kept: the grey that
// monochrome pages are made of.
uint32
gray_pixel(uint32 p)
{
	uint32 sum = (p & 0xff) + ((p >> 8) & 0xff) + ((p >> 16) & 0xff);
	// The product puts the mean in all three low bytes: 0xff1e3c5a sums to 30 + 60 + 90 = 180, so
	// the result is 0xff3c3c3c.
	return (p & 0xff000000u) | ((sum / 3) * 0x010101u);
}

// Rounds down as gray_pixel does, so a fill and an image of the same colour come out the same
// grey.
rgb_color
gray_color(rgb_color c)
{
	uint8 v = (uint8)(((uint32)c.red + c.green + c.blue) / 3);
	return make_color(v, v, v, c.alpha);
}

cairo_operator_t
operator_for(drawing_mode mode)
{
	switch (mode) {
		case B_OP_INVERT:
		case B_OP_SUBTRACT:
			return CAIRO_OPERATOR_DIFFERENCE;
		case B_OP_ADD:
			return CAIRO_OPERATOR_ADD;
		case B_OP_MIN:
			return CAIRO_OPERATOR_DARKEN;
		case B_OP_MAX:
			return CAIRO_OPERATOR_LIGHTEN;
		// Copy, blend and alpha all composite with OVER; they differ in the source alpha that
		// _SetPaint chooses.
		default:
			return CAIRO_OPERATOR_OVER;
	}
}

struct SurfaceDeleter {
	void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
typedef std::unique_ptr<cairo_surface_t, SurfaceDeleter> SurfacePtr;

// A copy of the source pixels ready for compositing: transparent-magic
// pixels cleared (B_OP_OVER) or alpha premultiplied (B_OP_ALPHA), and grey
// when gray is true.
SurfacePtr
converted_copy(const uint8* bits, int32 bpr, BRect src, bool over, bool alpha, bool gray)
{
	// The right and bottom edges are exclusive, so no 1 is added: left 2 and right 10 make 8
	// columns.
	int32 w = (int32)(src.right - src.left);
	int32 h = (int32)(src.bottom - src.top);
	SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
	if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
		return nullptr;
	uint8* out = cairo_image_surface_get_data(surface.get());
	int32 outBpr = cairo_image_surface_get_stride(surface.get());
	for (int32 y = 0; y < h; y++) {
		const uint32* in = (const uint32*)(bits + (size_t)(src.top + y) * bpr) + (int32)src.left;
		uint32* o = (uint32*)(out + (size_t)y * outBpr);
		for (int32 x = 0; x < w; x++) {
			uint32 p = in[x];
			if (over) {
				o[x] = (p & 0xffffff) == kTransparentMagic ? 0 : (p | 0xff000000u);
			} else if (alpha) {
				uint32 a = p >> 24;
				// ARGB32 surfaces hold premultiplied colour: red 200 at alpha 128 is stored as
				// 100.
				uint32 r = ((p >> 16) & 0xff) * a / 255;
				uint32 g = ((p >> 8) & 0xff) * a / 255;
				uint32 b = (p & 0xff) * a / 255;
				o[x] = (a << 24) | (r << 16) | (g << 8) | b;
			}
			// Greying comes after premultiplying: the mean of three channels no greater than alpha
			// is no greater either, so the pixel stays valid.
			if (gray)
				o[x] = gray_pixel(o[x]);
		}
	}
	// The pixels were written behind cairo's back; this makes it drop anything it cached about
	// them.
	cairo_surface_mark_dirty(surface.get());
	return surface;
}

// RGB24 ignores the top byte of each pixel, so rows can be copied whole without setting alpha.
SurfacePtr
opaque_copy(const uint8* bits, int32 bpr, BRect src, bool gray)
{
	int32 w = (int32)(src.right - src.left);
	int32 h = (int32)(src.bottom - src.top);
	SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h));
	if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
		return nullptr;
	uint8* out = cairo_image_surface_get_data(surface.get());
	int32 outBpr = cairo_image_surface_get_stride(surface.get());
	for (int32 y = 0; y < h; y++) {
		uint32* row = (uint32*)(out + (size_t)y * outBpr);
		memcpy(row, bits + (size_t)(src.top + y) * bpr + (size_t)src.left * 4, (size_t)w * 4);
		for (int32 x = 0; gray && x < w; x++)
			row[x] = gray_pixel(row[x]);
	}
	cairo_surface_mark_dirty(surface.get());
	return surface;
}

} // namespace

ViewRenderer::~ViewRenderer()
{
	Release();
}

// Forgetting the clip along with the context matters: a new context starts unclipped, and Begin
// would otherwise take the old clip for installed. Targets are compared by address, so call this
// before a target is deleted and another may take its place.
void
ViewRenderer::Release()
{
	if (fCairo != nullptr)
		cairo_destroy(fCairo);
	fCairo = nullptr;
	fTarget = nullptr;
	fClip = nullptr;
	fClipGeneration = 0;
}

bool
ViewRenderer::Begin(DrawTarget* target, const BRegion* clip, uint32 clipGeneration)
{
	if (target == nullptr || clip == nullptr || clip->CountRects() == 0)
		return false;
	if (target != fTarget) {
		Release();
		fCairo = cairo_create(target->Surface());
		if (cairo_status(fCairo) != CAIRO_STATUS_SUCCESS) {
			Release();
			return false;
		}
		fTarget = target;
	}
	// The generation catches a region changed in place, whose address is still the same. The
	// region is kept by pointer and read again by _DirectFill, so it must stay alive while drawing
	// goes on.
	if (clip != fClip || clipGeneration != fClipGeneration) {
		// cairo_clip can only narrow the present clip, so the old one has to be lifted first.
		cairo_reset_clip(fCairo);
		cairo_new_path(fCairo);
		for (const BRegion::Span& s : clip->_Spans())
			cairo_rectangle(fCairo, s.left, s.top, s.right - s.left, s.bottom - s.top);
		cairo_clip(fCairo);
		fClip = clip;
		fClipGeneration = clipGeneration;
	}
	cairo_new_path(fCairo);
	return true;
}

// Set bits take the high colour, clear ones the low colour; B_OP_OVER
// leaves the clear ones alone.
static void
set_pattern_source(cairo_t* cr, const Paint& paint)
{
	cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
	if (cairo_surface_status(tile) != CAIRO_STATUS_SUCCESS) {
		cairo_surface_destroy(tile);
		return;
	}
	cairo_surface_flush(tile);
	uint8* data = cairo_image_surface_get_data(tile);
	int stride = cairo_image_surface_get_stride(tile);
	uint32 high = opaque_pixel(paint.color);
	uint32 low = paint.mode == B_OP_OVER ? 0 : opaque_pixel(paint.low);
	for (int y = 0; y < 8; y++) {
		uint32* row = (uint32*)(data + y * stride);
		// The highest bit is the leftmost pixel: a byte of 0xc0 sets columns 0 and 1 to high and
		// the other six to low.
		for (int x = 0; x < 8; x++)
			row[x] = (paint.bits.data[y] >> (7 - x)) & 1 ? high : low;
	}
	cairo_surface_mark_dirty(tile);
	cairo_pattern_t* source = cairo_pattern_create_for_surface(tile);
	// The tile repeats from the context's origin, not from the shape being filled, so neighbouring
	// fills continue one pattern.
	cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
	cairo_pattern_set_filter(source, CAIRO_FILTER_NEAREST);
	cairo_set_source(cr, source);
	// The context now holds the pattern and the pattern holds the tile, so both local references
	// can go.
	cairo_pattern_destroy(source);
	cairo_surface_destroy(tile);
}

// The paint as the target takes it: grey on a grey target.
Paint
ViewRenderer::_Toned(const Paint& paint) const
{
	if (fTarget->Color() != TargetColor::kGray)
		return paint;
	Paint toned = paint;
	toned.color = gray_color(paint.color);
	toned.low = gray_color(paint.low);
	return toned;
}

void
ViewRenderer::_SetPaint(const Paint& given)
{
	Paint paint = _Toned(given);
	cairo_set_operator(fCairo, operator_for(paint.mode));
	if (paint.patterned && paint.mode != B_OP_INVERT) {
		set_pattern_source(fCairo, paint);
		return;
	}
	rgb_color c = paint.color;
	// The colour's alpha counts only in B_OP_ALPHA, where 51 gives 0.2.
	double alpha = 1.0;
	if (paint.mode == B_OP_ALPHA)
		alpha = c.alpha / 255.0;
	else if (paint.mode == B_OP_BLEND)
		alpha = 0.5;
	// DIFFERENCE against white inverts what is there: a channel of 200 becomes 55. The paint's
	// colour and pattern play no part.
	if (paint.mode == B_OP_INVERT)
		cairo_set_source_rgb(fCairo, 1, 1, 1);
	else
		cairo_set_source_rgba(fCairo, c.red / 255.0, c.green / 255.0, c.blue / 255.0, alpha);
}

// Opaque fills of an image go straight to memory, one row at a time.
bool
ViewRenderer::_DirectFill(BRect pixels, const Paint& paint)
{
	// In these cases nothing of the old pixel shows through, so it can be overwritten without
	// compositing.
	bool opaque = !paint.patterned
		&& (paint.mode == B_OP_COPY || paint.mode == B_OP_OVER || paint.mode == B_OP_ERASE
			|| paint.mode == B_OP_SELECT || (paint.mode == B_OP_ALPHA && paint.color.alpha == 255));
	if (!opaque || fTarget->Pixels() == nullptr)
		return false;
	cairo_surface_t* surface = fTarget->Surface();
	// Drawing cairo still holds back must reach memory first, or it could land on top of this
	// fill.
	cairo_surface_flush(surface);
	uint8* base = (uint8*)fTarget->Pixels();
	int32 bpr = fTarget->BytesPerRow();
	wchar_t pixel = (wchar_t)opaque_pixel(_Toned(paint).color);
	for (const BRegion::Span& s : fClip->_Spans()) {
		// cairo's clip does not guard direct writes, so the rectangle is cut to each span here: a
		// span of 0 to 100 and a fill of 90 to 120 leave the ten columns from 90 to 99.
		int32 l = (int32)std::max(s.left, pixels.left);
		int32 r = (int32)std::min(s.right, pixels.right);
		int32 t = (int32)std::max(s.top, pixels.top);
		int32 b = (int32)std::min(s.bottom, pixels.bottom);
		if (l >= r || t >= b)
			continue;
		for (int32 y = t; y < b; y++)
			wmemset((wchar_t*)(base + (size_t)y * bpr) + l, pixel, r - l);
		cairo_surface_mark_dirty_rectangle(surface, l, t, r - l, b - t);
	}
	// Also true when no span met the rectangle, as cairo would have nothing to draw either.
	return true;
}

void
ViewRenderer::FillPixels(BRect pixels, const Paint& paint)
{
	if (_DirectFill(pixels, paint))
		return;
	cairo_new_path(fCairo);
	cairo_rectangle(fCairo, pixels.left, pixels.top, pixels.Width(), pixels.Height());
	cairo_set_antialias(fCairo, CAIRO_ANTIALIAS_NONE);
	_SetPaint(paint);
	cairo_fill(fCairo);
	// The context outlives this call, and later paths need their smooth edges back.
	cairo_set_antialias(fCairo, CAIRO_ANTIALIAS_DEFAULT);
}

void
ViewRenderer::FillPath(const Paint& paint, bool outline)
{
	_SetPaint(paint);
	cairo_set_fill_rule(fCairo, CAIRO_FILL_RULE_WINDING);
	if (!outline) {
		cairo_fill(fCairo);
		return;
	}
	// A plain fill would consume the path that the stroke below still needs.
	cairo_fill_preserve(fCairo);
	cairo_set_line_width(fCairo, 1);
	cairo_set_line_join(fCairo, CAIRO_LINE_JOIN_MITER);
	cairo_set_line_cap(fCairo, CAIRO_LINE_CAP_BUTT);
	cairo_stroke(fCairo);
}

// Sets only the width; cap, join and dashes are those the context has at the time.
void
ViewRenderer::StrokePath(const Paint& paint, float width)
{
	_SetPaint(paint);
	cairo_set_line_width(fCairo, width);
	cairo_stroke(fCairo);
}

void
ViewRenderer::ShowText(const Paint& paint, cairo_font_face_t* face, float size, GlyphFit fit,
	BPoint baseline, const char* utf8, float nonspaceExtra, float spaceExtra)
{
	// Written as a negation so that a NaN size is refused too.
	if (face == nullptr || !(size > 0))
		return;
	_SetPaint(paint);
	cairo_set_font_face(fCairo, face);
	cairo_set_font_size(fCairo, size);
	cairo_set_font_options(fCairo, FontFaces::Options(size, fit));
	// Built from the face, size and options just set, so it must be fetched after them. The
	// context owns it, so it is not destroyed here.
	cairo_scaled_font_t* font = cairo_get_scaled_font(fCairo);
	cairo_glyph_t* glyphs = nullptr;
	int count = 0;
	cairo_status_t status = cairo_scaled_font_text_to_glyphs(
		font, baseline.x, baseline.y, utf8, -1, &glyphs, &count, nullptr, nullptr, nullptr);
	if (status != CAIRO_STATUS_SUCCESS)
		return;
	if (nonspaceExtra != 0 || spaceExtra != 0) {
		// One glyph per character here: the text is not shaped.
		const char* p = utf8;
		// Each glyph moves by the extras of those before it: "a b" with 1 for letters and 3 for
		// spaces shifts its glyphs by 0, 1 and 4.
		double shift = 0;
		for (int i = 0; i < count && *p != '\0'; i++) {
			glyphs[i].x += shift;
			shift += *p == ' ' ? spaceExtra : nonspaceExtra;
			p++;
			// Skips UTF-8 continuation bytes, so a character of several bytes counts once.
			while ((*p & 0xc0) == 0x80)
				p++;
		}
	}
	cairo_show_glyphs(fCairo, glyphs, count);
	cairo_glyph_free(glyphs);
}

void
ViewRenderer::DrawBitmap(const BBitmap* bitmap, BRect source, BRect device, drawing_mode mode,
	source_alpha srcAlpha, uint8 constantAlpha)
{
	// Other colour spaces go through a 32-bit copy.
	std::unique_ptr<BBitmap> converted;
	if (bitmap->ColorSpace() != B_RGB32 && bitmap->ColorSpace() != B_RGBA32) {
		converted.reset(new BBitmap(bitmap->Bounds(), B_RGBA32));
		if (converted->ImportBits(bitmap) != B_OK)
			return;
		// Declared before surface, the copy is destroyed after it, so a surface pointing at these
		// pixels never outlives them.
		bitmap = converted.get();
	}
	const uint8* bits = (const uint8*)bitmap->Bits();
	int32 bpr = bitmap->BytesPerRow();
	bool over = mode == B_OP_OVER;
	bool alpha =
		mode == B_OP_ALPHA && srcAlpha == B_PIXEL_ALPHA && bitmap->ColorSpace() == B_RGBA32;
	bool gray = fTarget->Color() == TargetColor::kGray;
	SurfacePtr surface;
	BRect surfaceSource = source;
	if (over || alpha) {
		surface = converted_copy(bits, bpr, source, over, alpha, gray);
		// The copy holds just the source rectangle, whose top left is now at (0, 0).
		surfaceSource.OffsetTo(0, 0);
	} else if (fTarget->Pixels() == nullptr || gray) {
		// A vector surface may read its sources when the page ends, after the
		// bitmap is gone: give it pixels of its own.
		surface = opaque_copy(bits, bpr, source, gray);
		surfaceSource.OffsetTo(0, 0);
	} else {
		// Opaque: the pixels as they are, their alpha byte ignored.
		surface.reset(cairo_image_surface_create_for_data((uint8*)bits, CAIRO_FORMAT_RGB24,
			BBitmap::_Columns(bitmap->Bounds()), BBitmap::_Rows(bitmap->Bounds()), bpr));
	}
	if (surface == nullptr || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
		return;

	cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface.get());
	double sx = surfaceSource.Width() / device.Width();
	double sy = surfaceSource.Height() / device.Height();
	cairo_matrix_t matrix;
	// Maps device points back to source points: a source of 0 to 50 drawn at 100 to 200 has a
	// scale of 0.5 and an offset of -50, so device 150 reads source 25.
	cairo_matrix_init(&matrix, sx, 0, 0, sy, surfaceSource.left - device.left * sx,
		surfaceSource.top - device.top * sy);
	cairo_pattern_set_matrix(pattern, &matrix);
	// Samples past the edge repeat the border pixels; transparent ones would fade the image's rim.
	cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
	// Enlarged or unscaled images keep hard pixels; shrinking in either direction averages them.
	cairo_pattern_set_filter(
		pattern, sx <= 1 && sy <= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
	cairo_set_source(fCairo, pattern);
	cairo_set_operator(fCairo, CAIRO_OPERATOR_OVER);
	cairo_new_path(fCairo);
	cairo_rectangle(fCairo, device.left, device.top, device.Width(), device.Height());
	cairo_set_antialias(fCairo, CAIRO_ANTIALIAS_NONE);
	if (mode == B_OP_ALPHA && srcAlpha == B_CONSTANT_ALPHA) {
		// Filling takes no extra alpha, so the rectangle becomes a clip and is painted. Restoring
		// brings back the clip Begin installed, which later calls assume is still there.
		cairo_save(fCairo);
		cairo_clip(fCairo);
		cairo_paint_with_alpha(fCairo, constantAlpha / 255.0);
		cairo_restore(fCairo);
	} else
		cairo_fill(fCairo);
	cairo_set_antialias(fCairo, CAIRO_ANTIALIAS_DEFAULT);
	cairo_pattern_destroy(pattern);
	// The source surface may point into the bitmap: let cairo drop it now.
	cairo_set_source_rgb(fCairo, 0, 0, 0);
}

void
ViewRenderer::Flush()
{
	// After Release there is no target, and nothing to flush.
	if (fTarget != nullptr)
		cairo_surface_flush(fTarget->Surface());
}
