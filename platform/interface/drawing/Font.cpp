/*
 * Implements fonts as plain values of names, size, shear and rotation, and leaves face lookup and
 * measuring to FontFaces. Text to be measured first passes through valid_utf8, so
 * FontFaces::Advance receives well-formed UTF-8 whatever the caller supplied. The three system
 * fonts are compile-time constants reached through global pointers.
 */
#include "Font.h"

#include <math.h>
#include <string.h>

#include <string>

#include "FontFaces.h"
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

void
copy_name(char* to, size_t size, const std::string& from)
{
	snprintf(to, size, "%s", from.c_str());
}

} // namespace

// Reads up to length bytes or the first NUL, whichever comes first, and replaces malformed bytes,
// so the result can be longer than the input.
std::string
valid_utf8(const char* string, int32 length)
{
	std::string out;
	if (string == nullptr || length <= 0)
		return out;
	size_t size = strnlen(string, (size_t)length);
	const uint8* s = (const uint8*)string;
	size_t i = 0;
	while (i < size) {
		uint8 c = s[i];
		// The number of continuation bytes the lead byte calls for; 4 marks a byte that cannot
		// start a character. For 0xc3 0xa9, c >> 5 is 6, so need is 1 and two bytes are copied.
		size_t need = c < 0x80 ? 0
			: (c >> 5) == 0x6  ? 1
			: (c >> 4) == 0xe  ? 2
			: (c >> 3) == 0x1e ? 3
							   : 4;
		bool ok = need < 4 && i + need < size;
		for (size_t k = 1; ok && k <= need; k++)
			ok = i + k < size && (s[i + k] & 0xc0) == 0x80;
		// Reject overlong forms and values past the Unicode range.
		if (ok && need == 1)
			ok = c >= 0xc2;
		// Besides overlong forms after 0xe0, this refuses 0xed followed by 0xa0 or more, which
		// would encode a UTF-16 surrogate.
		if (ok && need == 2)
			ok = !(c == 0xe0 && s[i + 1] < 0xa0) && !(c == 0xed && s[i + 1] >= 0xa0);
		if (ok && need == 3)
			ok = c <= 0xf4 && !(c == 0xf0 && s[i + 1] < 0x90) && !(c == 0xf4 && s[i + 1] >= 0x90);
		if (ok) {
			out.append((const char*)s + i, need + 1);
			i += need + 1;
		} else {
			// Writes U+FFFD and steps one byte only, so that a valid character right after a bad
			// byte is still found. A cut-off 0xe2 0x82 therefore yields two replacements.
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

// A null family keeps the current one, so the style can be changed alone.
status_t
BFont::SetFamilyAndStyle(const char* family, const char* style)
{
	if (family == nullptr)
		family = fFamily;
	std::string wantedFamily(family);
	std::string foundFamily;
	std::string foundStyle;
	if (!FontFaces::Find(wantedFamily.c_str(), style, &foundFamily, &foundStyle))
		return B_NAME_NOT_FOUND;
	copy_name(fFamily, sizeof(fFamily), foundFamily);
	copy_name(fStyle, sizeof(fStyle), foundStyle);
	return B_OK;
}

void
BFont::GetFamilyAndStyle(font_family* family, font_style* style) const
{
	if (family != nullptr)
		snprintf(*family, sizeof(font_family), "%s", fFamily);
	if (style != nullptr)
		snprintf(*style, sizeof(font_style), "%s", fStyle);
}

void
BFont::SetSize(float size)
{
	// Written as a negated test so that NaN is ignored too, along with zero and negative sizes;
	// infinity ends up as kMaxFontSize.
	if (!(size > 0))
		return;
	fSize = fminf(size, kMaxFontSize);
}

float
BFont::StringWidth(const char* string) const
{
	return StringWidth(string, INT32_MAX);
}

float
BFont::StringWidth(const char* string, int32 length) const
{
	std::string text = valid_utf8(string, length);
	if (text.empty())
		return 0;
	return FontFaces::Advance(fFamily, fStyle, fSize, text.c_str(), GlyphFit::kExact);
}

float
BFont::_ScreenStringWidth(const char* string, int32 length, float scale) const
{
	std::string text = valid_utf8(string, length);
	if (text.empty() || !(scale > 0))
		return 0;
	// Measures at the size in device pixels, then converts back: size 10 at scale 2 is measured at
	// 20 and the result halved.
	return FontFaces::Advance(fFamily, fStyle, fSize * scale, text.c_str(), GlyphFit::kScreen)
		/ scale;
}

void
BFont::GetHeight(font_height* height) const
{
	if (height == nullptr)
		return;
	*height = font_height();
	FontFaces::GetHeight(fFamily, fStyle, fSize, height);
}

// Fills all numChars entries, with 0 for those past the end of string. Each character is measured
// on its own and divided by the size, so an advance of 6 at size 10 gives 0.6.
void
BFont::GetEscapements(const char* string, int32 numChars, float* escapements) const
{
	if (string == nullptr || escapements == nullptr || numChars <= 0)
		return;
	const char* p = string;
	for (int32 i = 0; i < numChars; i++) {
		escapements[i] = 0;
		if (*p == '\0')
			continue;
		int32 bytes = 1;
		// The terminating NUL is not a continuation byte, so this cannot run past the end of the
		// string.
		while ((p[bytes] & 0xc0) == 0x80)
			bytes++;
		if (fSize > 0)
			escapements[i] = StringWidth(p, bytes) / fSize;
		p += bytes;
	}
}

bool
BFont::operator==(const BFont& font) const
{
	return strcmp(fFamily, font.fFamily) == 0 && strcmp(fStyle, font.fStyle) == 0
		&& fSize == font.fSize && fShear == font.fShear && fRotation == font.fRotation;
}
