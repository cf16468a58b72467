#include <Font.h>

#include <string>

#include "PixelCanvas.h"
#include "ReferenceImage.h"

namespace {

TEST(Font, SystemFontsAreTheDejaVuFaces)
{
	font_family family;
	font_style style;
	be_bold_font->GetFamilyAndStyle(&family, &style);
	EXPECT_STREQ(family, "DejaVu Sans");
	EXPECT_STREQ(style, "Bold");
	be_fixed_font->GetFamilyAndStyle(&family, &style);
	EXPECT_STREQ(family, "DejaVu Sans Mono");
	for (const BFont* font : { be_plain_font, be_bold_font, be_fixed_font }) {
		EXPECT_EQ(font->Size(), 10);
		EXPECT_NE(font->_CairoFontFace(), nullptr);
	}
	BFont font;
	EXPECT_EQ(font.SetFamilyAndStyle("No Such Family", nullptr), B_NAME_NOT_FOUND);
	EXPECT_EQ(font.SetFamilyAndStyle("DejaVu Sans", "No Such Style"), B_NAME_NOT_FOUND);
	EXPECT_EQ(font, *be_plain_font);
	// The usual names of a regular face find the family's regular face.
	ASSERT_EQ(font.SetFamilyAndStyle("DejaVu Sans Mono", "Regular"), B_OK);
	ASSERT_EQ(font.SetFamilyAndStyle("dejavu sans", nullptr), B_OK);
	EXPECT_EQ(font, *be_plain_font);
}

TEST(Font, StringWidthGrowsWithTextAndSize)
{
	BFont font(be_plain_font);
	float one = font.StringWidth("W");
	float two = font.StringWidth("WW");
	EXPECT_GT(one, 5);
	EXPECT_NEAR(two, 2 * one, 0.01);
	EXPECT_EQ(font.StringWidth("WWxyz", 2), two);
	EXPECT_EQ(font.StringWidth(""), 0);
	EXPECT_EQ(font.StringWidth(nullptr), 0);
	// Broken UTF-8 is measured as replacement characters, not rejected.
	EXPECT_GT(font.StringWidth("\xff\xfe"), 0);

	font.SetSize(font.Size() * 2);
	EXPECT_NEAR(font.StringWidth("WW"), 2 * two, 0.01);

	// The mono face gives every character the same advance.
	BFont mono(be_fixed_font);
	EXPECT_NEAR(mono.StringWidth("iiii"), mono.StringWidth("MMMM"), 0.01);

	font_height height;
	font.GetHeight(&height);
	EXPECT_GT(height.ascent, 15);
	EXPECT_GT(height.descent, 3);
	EXPECT_LT(height.ascent + height.descent, 36);
}

class TextCanvas : public Canvas {
protected:
	void ExpectTextInBox(float scale);
};

// The ink of a drawn string lies within the box that the pen, StringWidth
// and the font height predict, and the pen ends where the width says.
void TextCanvas::ExpectTextInBox(float scale)
{
	BView* view = fView;
	view->SetScale(scale);
	BPoint start(4, 20);
	const char* text = "Hxg";
	view->MovePenTo(start);
	view->DrawString(text);
	float width = view->StringWidth(text);
	EXPECT_NEAR(view->PenLocation().x, start.x + width, 0.001);
	font_height height;
	view->GetFontHeight(&height);
	BRect box((start.x - 1) * scale, (start.y - height.ascent - 1) * scale,
		(start.x + width + 1) * scale, (start.y + height.descent + 1) * scale);
	BRect ink = InkFrame();
	ASSERT_TRUE(ink.IsValid());
	EXPECT_TRUE(box.Contains(ink)) << "scale " << scale;
	// The text is not a speck: it spans most of its box.
	EXPECT_GT(ink.Width(), width * scale * 0.7f);
	EXPECT_GT(CountInk(), 20 * scale * scale);
	// Anti-aliased glyph edges may come out a few levels apart from one
	// rasteriser version to the next.
	ExpectMatchesReference(*fBitmap, ("text-scale-" + std::to_string((int)scale)).c_str(), 4);
}

TEST_F(TextCanvas, DrawnTextStaysInItsBox)
{
	ExpectTextInBox(1);
	Clear();
	ExpectTextInBox(2);
}

TEST_F(Canvas, EscapementsWidenTheText)
{
	escapement_delta delta;
	delta.nonspace = 2;
	delta.space = 5;
	fView->DrawString("a b", BPoint(0, 20), &delta);
	float width = fView->StringWidth("a b");
	EXPECT_NEAR(fView->PenLocation().x, width + 2 * 2 + 5, 0.001);
}

}	// namespace
