#include "Font.h"

#include <math.h>
#include <string.h>
#include <strings.h>

#include <map>
#include <mutex>
#include <string>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include "FontPrivate.h"

struct SystemFonts {
	static const BFont kPlain;
	static const BFont kBold;
	static const BFont kFixed;
};

constexpr BFont SystemFonts::kPlain("DejaVu Sans", "Book");
constexpr BFont SystemFonts::kBold("DejaVu Sans", "Bold");
constexpr BFont SystemFonts::kFixed("DejaVu Sans Mono", "Book");

const BFont* be_plain_font = &SystemFonts::kPlain;
const BFont* be_bold_font = &SystemFonts::kBold;
const BFont* be_fixed_font = &SystemFonts::kFixed;

namespace {

const float kMaxFontSize = 10000.0f;

struct FaceEntry {
	cairo_font_face_t* face = nullptr;
	std::string family;
	std::string style;
};

std::mutex sFaceLock;
// Faces stay for the life of the process; there are only a handful.
std::map<std::string, FaceEntry> sFaces;

std::string face_key(const char* family, const char* style)
{
	return std::string(family) + '\n' + (style != nullptr ? style : "");
}

// Names callers use for a family's upright regular face.
bool is_regular_style(const char* style)
{
	static const char* const kNames[] = { "Regular", "Roman", "Normal", "Book", "Plain" };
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
FaceEntry load_face(const char* family, const char* style)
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

const FaceEntry* find_face(const char* family, const char* style)
{
	std::lock_guard<std::mutex> lock(sFaceLock);
	std::string key = face_key(family, style);
	auto found = sFaces.find(key);
	if (found == sFaces.end())
		found = sFaces.emplace(key, load_face(family, style)).first;
	return found->second.face != nullptr ? &found->second : nullptr;
}

void copy_name(char* to, size_t size, const std::string& from)
{
	snprintf(to, size, "%s", from.c_str());
}

// A scaled font at size with identity device transform; the caller destroys it.
cairo_scaled_font_t* scaled_font(cairo_font_face_t* face, float size)
{
	cairo_matrix_t fontMatrix;
	cairo_matrix_t identity;
	cairo_matrix_init_scale(&fontMatrix, size, size);
	cairo_matrix_init_identity(&identity);
	return cairo_scaled_font_create(face, &fontMatrix, &identity, font_options());
}

}	// namespace

cairo_font_options_t* font_options()
{
	static cairo_font_options_t* sOptions = [] {
		cairo_font_options_t* options = cairo_font_options_create();
		cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
		cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
		cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
		return options;
	}();
	return sOptions;
}

std::string valid_utf8(const char* string, int32 length)
{
	std::string out;
	if (string == nullptr || length <= 0)
		return out;
	size_t size = strnlen(string, (size_t)length);
	const uint8* s = (const uint8*)string;
	size_t i = 0;
	while (i < size) {
		uint8 c = s[i];
		size_t need = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2
			: (c >> 3) == 0x1e ? 3 : 4;
		bool ok = need < 4 && i + need < size;
		for (size_t k = 1; ok && k <= need; k++)
			ok = i + k < size && (s[i + k] & 0xc0) == 0x80;
		// Reject overlong forms and values past the Unicode range.
		if (ok && need == 1)
			ok = c >= 0xc2;
		if (ok && need == 2)
			ok = !(c == 0xe0 && s[i + 1] < 0xa0) && !(c == 0xed && s[i + 1] >= 0xa0);
		if (ok && need == 3)
			ok = c <= 0xf4 && !(c == 0xf0 && s[i + 1] < 0x90) && !(c == 0xf4 && s[i + 1] >= 0x90);
		if (ok) {
			out.append((const char*)s + i, need + 1);
			i += need + 1;
		} else {
			out.append("\xef\xbf\xbd");
			i++;
		}
	}
	return out;
}

BFont::BFont(const BFont* font)
{
	if (font != nullptr)
		*this = *font;
}

status_t BFont::SetFamilyAndStyle(const char* family, const char* style)
{
	if (family == nullptr)
		family = fFamily;
	std::string wantedFamily(family);
	const FaceEntry* entry = find_face(wantedFamily.c_str(), style);
	if (entry == nullptr)
		return B_NAME_NOT_FOUND;
	copy_name(fFamily, sizeof(fFamily), entry->family);
	copy_name(fStyle, sizeof(fStyle), entry->style);
	return B_OK;
}

void BFont::GetFamilyAndStyle(font_family* family, font_style* style) const
{
	if (family != nullptr)
		snprintf(*family, sizeof(font_family), "%s", fFamily);
	if (style != nullptr)
		snprintf(*style, sizeof(font_style), "%s", fStyle);
}

void BFont::SetSize(float size)
{
	if (!(size > 0))
		return;
	fSize = fminf(size, kMaxFontSize);
}

cairo_font_face_t* BFont::_CairoFontFace() const
{
	const FaceEntry* entry = find_face(fFamily, fStyle);
	return entry != nullptr ? entry->face : nullptr;
}

float BFont::StringWidth(const char* string) const
{
	return StringWidth(string, INT32_MAX);
}

float BFont::StringWidth(const char* string, int32 length) const
{
	cairo_font_face_t* face = _CairoFontFace();
	std::string text = valid_utf8(string, length);
	if (face == nullptr || text.empty())
		return 0;
	cairo_scaled_font_t* font = scaled_font(face, fSize);
	cairo_text_extents_t extents = {};
	cairo_scaled_font_text_extents(font, text.c_str(), &extents);
	bool ok = cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS;
	cairo_scaled_font_destroy(font);
	return ok ? (float)extents.x_advance : 0;
}

void BFont::GetHeight(font_height* height) const
{
	if (height == nullptr)
		return;
	*height = font_height();
	cairo_font_face_t* face = _CairoFontFace();
	if (face == nullptr)
		return;
	cairo_scaled_font_t* font = scaled_font(face, fSize);
	cairo_font_extents_t extents = {};
	cairo_scaled_font_extents(font, &extents);
	if (cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS) {
		height->ascent = (float)extents.ascent;
		height->descent = (float)extents.descent;
		height->leading = fmaxf(0, (float)(extents.height - extents.ascent - extents.descent));
	}
	cairo_scaled_font_destroy(font);
}

void BFont::GetEscapements(const char* string, int32 numChars, float* escapements) const
{
	if (string == nullptr || escapements == nullptr || numChars <= 0)
		return;
	const char* p = string;
	for (int32 i = 0; i < numChars; i++) {
		escapements[i] = 0;
		if (*p == '\0')
			continue;
		int32 bytes = 1;
		while ((p[bytes] & 0xc0) == 0x80)
			bytes++;
		if (fSize > 0)
			escapements[i] = StringWidth(p, bytes) / fSize;
		p += bytes;
	}
}

bool BFont::operator==(const BFont& font) const
{
	return strcmp(fFamily, font.fFamily) == 0 && strcmp(fStyle, font.fStyle) == 0
		&& fSize == font.fSize && fShear == font.fShear && fRotation == font.fRotation;
}

// fontconfig's configuration parser leaks a few bytes once per process when
// it loads its XML files. Every program that draws text would report it in
// leak-checking builds, so the platform tells the leak checker to skip it.
extern "C" _EXPORT const char* __lsan_default_suppressions()
{
	return "leak:libfontconfig.so\n";
}
