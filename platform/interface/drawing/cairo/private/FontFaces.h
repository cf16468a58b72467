#pragma once

// The cairo side of fonts: faces found through fontconfig, kept for the life
// of the process (there are only a handful), and the metrics BFont reports,
// measured without hinting so that they scale exactly with the size and
// match what a view draws.

#include <string>

#include <SupportDefs.h>

struct font_height;
typedef struct _cairo_font_face cairo_font_face_t;
typedef struct _cairo_font_options cairo_font_options_t;

class FontFaces {
public:
	// Finds the installed face of family and style (a null or regular style
	// name: the family's regular face) and the names it goes by; false when
	// none is installed.
	static bool Find(const char* family, const char* style, std::string* foundFamily,
		std::string* foundStyle);
	// The face of an installed family and style, or null.
	static cairo_font_face_t* Face(const char* family, const char* style);
	// The advance of text (valid UTF-8) at size; 0 when the face is missing.
	static float Advance(const char* family, const char* style, float size,
		const char* text);
	// Leaves height as it is when the face is missing.
	static void GetHeight(const char* family, const char* style, float size,
		font_height* height);
	// Options for every scaled font: no hinting of metrics or outlines, so
	// advances scale linearly and StringWidth matches what a view draws.
	static cairo_font_options_t* Options();
};
