#pragma once

// The cairo side of fonts: faces found through fontconfig, kept for the life
// of the process (there are only a handful), and the metrics BFont reports,
// measured without hinting so that they scale exactly with the size and
// match what a view draws.
//
// The rasteriser puts every glyph at a whole pixel, so exact advances, which
// are fractions of a pixel, leave uneven gaps between letters at small sizes.
// Print does not mind (its pixels are tiny, and its layout must scale), but a
// window's text does: there small sizes are drawn and measured with advances
// of whole pixels and lightly hinted outlines.

#include <string>

#include <SupportDefs.h>

struct font_height;
typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _cairo_font_options cairo_font_options_t;

// How glyphs are fitted to the device: kExact, outlines and advances as
// designed (print, pictures, bitmaps); kScreen, what a window shows.
enum class GlyphFit {
	kExact,
	kScreen
};

class FontFaces {
public:
	// Finds the installed face of family and style (a null or regular style
	// name: the family's regular face) and the names it goes by; false when
	// none is installed.
	static bool Find(
		const char* family, const char* style, std::string* foundFamily, std::string* foundStyle);
	// The face of an installed family and style, or null.
	static cairo_font_face_t* Face(const char* family, const char* style);
	// The advance of text (valid UTF-8) at size (in device pixels for
	// kScreen); 0 when the face is missing.
	static float Advance(
		const char* family, const char* style, float size, const char* text, GlyphFit fit);
	// Leaves height as it is when the face is missing.
	static void GetHeight(const char* family, const char* style, float size, font_height* height);
	// Options for a scaled font of size device pixels. Exact: no hinting of
	// metrics or outlines, so advances scale linearly. Screen, at small
	// sizes: advances rounded to whole pixels, outlines hinted vertically
	// only, so letters keep their designed widths and sit evenly spaced.
	static cairo_font_options_t* Options(float size, GlyphFit fit);
};
