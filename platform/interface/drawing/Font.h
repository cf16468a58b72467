#pragma once

// A font: family, style and size, with the metrics views draw text with.
// Faces come from fontconfig through cairo; metrics are computed without
// hinting so that they scale exactly with the size (a window's small text is
// fitted to its pixels: _ScreenStringWidth).

#include <SupportDefs.h>

#define B_FONT_FAMILY_LENGTH 63
#define B_FONT_STYLE_LENGTH 63

typedef char font_family[B_FONT_FAMILY_LENGTH + 1];
typedef char font_style[B_FONT_STYLE_LENGTH + 1];

enum {
	B_FONT_FAMILY_AND_STYLE = 0x00000001,
	B_FONT_SIZE = 0x00000002,
	B_FONT_SHEAR = 0x00000004,
	B_FONT_ROTATION = 0x00000008,
	B_FONT_SPACING = 0x00000010,
	B_FONT_ENCODING = 0x00000020,
	B_FONT_FACE = 0x00000040,
	B_FONT_FLAGS = 0x00000080,
	B_FONT_ALL = 0x000000FF,
};

struct font_height {
	float ascent = 0;
	float descent = 0;
	float leading = 0;
};

// Extra advance added after each non-space and each space character.
struct escapement_delta {
	float nonspace = 0;
	float space = 0;
};

typedef struct _cairo_font_face cairo_font_face_t;

class _EXPORT BFont {
public:
	BFont() = default;
	BFont(const BFont& font) = default;
	BFont(const BFont* font);
	BFont& operator=(const BFont& font) = default;

	// Fails with B_NAME_NOT_FOUND, leaving the font as it was, when no
	// installed font matches; a null style picks the family's regular style.
	status_t SetFamilyAndStyle(const char* family, const char* style);
	void GetFamilyAndStyle(font_family* family, font_style* style) const;
	void SetSize(float size);
	float Size() const { return fSize; }
	void SetShear(float shear) { fShear = shear; }
	float Shear() const { return fShear; }
	void SetRotation(float rotation) { fRotation = rotation; }
	float Rotation() const { return fRotation; }

	float StringWidth(const char* string) const;
	float StringWidth(const char* string, int32 length) const;
	void GetHeight(font_height* height) const;
	// Advance of each character of string in ems (multiply by the size).
	void GetEscapements(const char* string, int32 numChars, float* escapements) const;

	bool operator==(const BFont& font) const;
	bool operator!=(const BFont& font) const { return !(*this == font); }

	// Platform-private: the width of string as a window draws it with this
	// font, in view units of which scale make one device pixel.
	float _ScreenStringWidth(const char* string, int32 length, float scale) const;
	// Platform-private: the cairo face (owned by a process-wide cache, valid
	// for the life of the process); null when no font could be loaded.
	cairo_font_face_t* _CairoFontFace() const;

private:
	friend struct SystemFonts;
	// For the system fonts, which must exist before any static constructor
	// of another file asks for them.
	constexpr BFont(const char* family, const char* style)
	{
		for (int i = 0; i < B_FONT_FAMILY_LENGTH && family[i] != '\0'; i++) {
			fFamily[i] = family[i];
			fFamily[i + 1] = '\0';
		}
		for (int i = 0; i < B_FONT_STYLE_LENGTH && style[i] != '\0'; i++) {
			fStyle[i] = style[i];
			fStyle[i + 1] = '\0';
		}
	}

	font_family fFamily = "DejaVu Sans";
	font_style fStyle = "Book";
	// The system fonts' size: the dialogs' frames are laid out for it.
	float fSize = 10.0f;
	float fShear = 90.0f;
	float fRotation = 0.0f;
};

extern _EXPORT const BFont* be_plain_font;
extern _EXPORT const BFont* be_bold_font;
extern _EXPORT const BFont* be_fixed_font;
