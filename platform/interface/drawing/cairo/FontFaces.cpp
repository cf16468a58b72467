#include "FontFaces.h"

#include <math.h>
#include <string.h>
#include <strings.h>

#include <map>
#include <mutex>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <Font.h>

namespace {

struct FaceEntry {
	cairo_font_face_t* face = nullptr;
	std::string family;
	std::string style;
};

// Screen text larger than this many device pixels is drawn exactly: its
// rounding gaps are small beside its letters.
const float kMaxHintedSize = 24.0f;

std::mutex sFaceLock;
// Faces stay for the life of the process; there are only a handful.
std::map<std::string, FaceEntry> sFaces;

std::string
face_key(const char* family, const char* style)
{
	return std::string(family) + '\n' + (style != nullptr ? style : "");
}

// Names callers use for a family's upright regular face.
bool
is_regular_style(const char* style)
{
	static const char* const kNames[] = {"Regular", "Roman", "Normal", "Book", "Plain"};
	if (style == nullptr || style[0] == '\0')
		return true;
	for (const char* name : kNames) {
		if (strcasecmp(style, name) == 0)
			return true;
	}
	return false;
}

// Looks the font up through fontconfig; an empty entry when the best match
// is of another family (fontconfig always finds something).
FaceEntry
load_face(const char* family, const char* style)
{
	FaceEntry entry;
	FcPattern* pattern = FcPatternCreate();
	if (pattern == nullptr)
		return entry;
	FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)family);
	bool regular = is_regular_style(style);
	if (regular) {
		FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
		FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
	} else {
		FcPatternAddString(pattern, FC_STYLE, (const FcChar8*)style);
	}
	FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
	FcDefaultSubstitute(pattern);
	FcResult result = FcResultNoMatch;
	FcPattern* match = FcFontMatch(nullptr, pattern, &result);
	FcPatternDestroy(pattern);
	if (match == nullptr)
		return entry;
	FcChar8* matchedFamily = nullptr;
	FcChar8* matchedStyle = nullptr;
	if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch
		&& strcasecmp((const char*)matchedFamily, family) == 0) {
		entry.family = (const char*)matchedFamily;
		if (FcPatternGetString(match, FC_STYLE, 0, &matchedStyle) == FcResultMatch)
			entry.style = (const char*)matchedStyle;
		bool styleOk = regular ? is_regular_style(entry.style.c_str())
							   : strcasecmp(entry.style.c_str(), style) == 0;
		if (styleOk)
			entry.face = cairo_ft_font_face_create_for_pattern(match);
	}
	FcPatternDestroy(match);
	return entry;
}

const FaceEntry*
find_face(const char* family, const char* style)
{
	std::lock_guard<std::mutex> lock(sFaceLock);
	std::string key = face_key(family, style);
	auto found = sFaces.find(key);
	if (found == sFaces.end())
		found = sFaces.emplace(key, load_face(family, style)).first;
	return found->second.face != nullptr ? &found->second : nullptr;
}

cairo_font_options_t*
make_options(bool hinted)
{
	cairo_font_options_t* options = cairo_font_options_create();
	cairo_font_options_set_hint_metrics(
		options, hinted ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
	cairo_font_options_set_hint_style(
		options, hinted ? CAIRO_HINT_STYLE_SLIGHT : CAIRO_HINT_STYLE_NONE);
	cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
	return options;
}

// A scaled font at size with identity device transform; the caller destroys it.
cairo_scaled_font_t*
scaled_font(cairo_font_face_t* face, float size, GlyphFit fit)
{
	cairo_matrix_t fontMatrix;
	cairo_matrix_t identity;
	cairo_matrix_init_scale(&fontMatrix, size, size);
	cairo_matrix_init_identity(&identity);
	return cairo_scaled_font_create(face, &fontMatrix, &identity, FontFaces::Options(size, fit));
}

} // namespace

bool
FontFaces::Find(
	const char* family, const char* style, std::string* foundFamily, std::string* foundStyle)
{
	const FaceEntry* entry = find_face(family, style);
	if (entry == nullptr)
		return false;
	*foundFamily = entry->family;
	*foundStyle = entry->style;
	return true;
}

cairo_font_face_t*
FontFaces::Face(const char* family, const char* style)
{
	const FaceEntry* entry = find_face(family, style);
	return entry != nullptr ? entry->face : nullptr;
}

float
FontFaces::Advance(
	const char* family, const char* style, float size, const char* text, GlyphFit fit)
{
	cairo_font_face_t* face = Face(family, style);
	if (face == nullptr)
		return 0;
	cairo_scaled_font_t* font = scaled_font(face, size, fit);
	cairo_text_extents_t extents = {};
	cairo_scaled_font_text_extents(font, text, &extents);
	bool ok = cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS;
	cairo_scaled_font_destroy(font);
	return ok ? (float)extents.x_advance : 0;
}

void
FontFaces::GetHeight(const char* family, const char* style, float size, font_height* height)
{
	cairo_font_face_t* face = Face(family, style);
	if (face == nullptr)
		return;
	cairo_scaled_font_t* font = scaled_font(face, size, GlyphFit::kExact);
	cairo_font_extents_t extents = {};
	cairo_scaled_font_extents(font, &extents);
	if (cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS) {
		height->ascent = (float)extents.ascent;
		height->descent = (float)extents.descent;
		height->leading = fmaxf(0, (float)(extents.height - extents.ascent - extents.descent));
	}
	cairo_scaled_font_destroy(font);
}

cairo_font_options_t*
FontFaces::Options(float size, GlyphFit fit)
{
	static cairo_font_options_t* const sExact = make_options(false);
	static cairo_font_options_t* const sScreen = make_options(true);
	return fit == GlyphFit::kScreen && size <= kMaxHintedSize ? sScreen : sExact;
}

// BFont's face, for the renderer.
cairo_font_face_t*
BFont::_CairoFontFace() const
{
	return FontFaces::Face(fFamily, fStyle);
}

// fontconfig's configuration parser leaks a few bytes once per process when
// it loads its XML files. Every program that draws text would report it in
// leak-checking builds, so the platform tells the leak checker to skip it.
extern "C" _EXPORT const char*
__lsan_default_suppressions()
{
	return "leak:libfontconfig.so\n";
}
