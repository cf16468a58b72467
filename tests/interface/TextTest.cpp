#include <math.h>

#include <algorithm>
#include <string>
#include <vector>

#include <Bitmap.h>
#include <Font.h>
#include <Messenger.h>
#include <Picture.h>
#include <Window.h>
#include <WindowSnapshot.h>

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
	for (const BFont* font : {be_plain_font, be_bold_font, be_fixed_font}) {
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
void
TextCanvas::ExpectTextInBox(float scale)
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

} // namespace

// A window's small text is fitted to its pixels: every letter advances by
// whole device pixels, so a run of one letter is drawn evenly, each copy
// the same pixels as the last, and StringWidth says where the run ends.
// Large text is drawn exactly, as everywhere outside windows.
struct LetterRun {
	const char* letter;
	float size;
	float scale;
	bool fitted;
};

class LetterRunView : public BView {
public:
	static constexpr int32 kCount = 8;
	// Not a whole pixel, so that every glyph's place is rounded.
	static constexpr float kStart = 4.4f;

	LetterRunView(BRect frame, const LetterRun& run) :
		BView(frame, "run", B_FOLLOW_NONE, B_WILL_DRAW),
		fRun(run)
	{
		SetViewColor(255, 255, 255);
		SetScale(run.scale);
		SetFontSize(run.size);
	}

	std::string Text() const
	{
		std::string text;
		for (int32 i = 0; i < kCount; i++)
			text += fRun.letter;
		return text;
	}
	BPoint Baseline() const { return BPoint(kStart, fRun.size * 1.2f); }

	void Draw(BRect) override { DrawString(Text().c_str(), Baseline()); }

private:
	LetterRun fRun;
};

class WindowText : public ::testing::TestWithParam<LetterRun> {};

// How much darker than white each device column of the window is.
std::vector<int32>
ColumnInk(const BBitmap* window, int32 rows)
{
	std::vector<int32> ink((size_t)window->Bounds().IntegerWidth() + 1, 0);
	const uint8* bits = (const uint8*)window->Bits();
	for (int32 y = 0; y < rows; y++) {
		const uint32* row = (const uint32*)(bits + (size_t)y * window->BytesPerRow());
		for (size_t x = 0; x < ink.size(); x++)
			ink[x] += 255 - (int32)(row[x] & 0xff);
	}
	return ink;
}

TEST_P(WindowText, RunsOfALetterAreEvenAndEndWhereMeasured)
{
	const LetterRun& run = GetParam();
	BWindow* window = new BWindow(BRect(0, 0, 299, 99), "Letters", B_TITLED_WINDOW, 0);
	LetterRunView* view = new LetterRunView(window->Bounds(), run);
	window->AddChild(view);
	window->Show();
	BMessenger messenger(window);
	BBitmap* shown = BWindowSnapshot::Take(messenger);
	ASSERT_NE(shown, nullptr);
	window->Lock();
	float letter = view->StringWidth(run.letter);
	float whole = view->StringWidth(view->Text().c_str());
	BPoint baseline = view->Baseline();
	window->Quit();

	BFont font(be_plain_font);
	font.SetSize(run.size);
	float exact = font.StringWidth(run.letter);
	float device = letter * run.scale;
	EXPECT_NEAR(whole, LetterRunView::kCount * letter, 0.001);
	if (!run.fitted) {
		EXPECT_FLOAT_EQ(letter, exact);
		delete shown;
		return;
	}
	EXPECT_FLOAT_EQ(device, roundf(device));
	EXPECT_NEAR(letter, exact, 0.5f / run.scale);
	std::vector<int32> ink = ColumnInk(shown, (int32)ceilf(baseline.y * run.scale) + 4);
	delete shown;
	int32 first =
		(int32)(std::find_if(ink.begin(), ink.end(), [](int32 v) { return v > 0; }) - ink.begin());
	int32 last =
		(int32)(std::find_if(ink.rbegin(), ink.rend(), [](int32 v) { return v > 0; }).base()
			- ink.begin())
		- 1;
	EXPECT_LE(last, (baseline.x + whole) * run.scale + 1);
	// The inner copies, each with a neighbour on both sides, are alike.
	int32 step = (int32)device;
	for (int32 k = 2; k < LetterRunView::kCount - 1; k++) {
		for (int32 x = 0; x < step; x++) {
			ASSERT_EQ(ink[(size_t)(first + k * step + x)], ink[(size_t)(first + step + x)])
				<< "copy " << k << " column " << x;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Letters, WindowText,
	::testing::Values(LetterRun{"l", 10, 1, true}, LetterRun{"0", 10, 1, true},
		LetterRun{"m", 10, 1, true}, LetterRun{"a", 12, 1, true}, LetterRun{"l", 10, 2, true},
		LetterRun{"l", 40, 1, false}));

// Text that is not drawn on a window keeps its exact widths: a bitmap's
// view, and a window's view recording a picture (pictures are printed).
TEST(TextOffWindows, PicturesAndBitmapsMeasureExactly)
{
	const char* text = "Normal";
	float exact = be_plain_font->StringWidth(text);
	BBitmap bitmap(BRect(0, 0, 9, 9), B_RGBA32, true);
	BView* drawn = new BView(bitmap.Bounds(), "drawn", B_FOLLOW_NONE, 0);
	bitmap.AddChild(drawn);
	EXPECT_FLOAT_EQ(drawn->StringWidth(text), exact);

	BWindow* window = new BWindow(BRect(0, 0, 99, 99), "Measured", B_TITLED_WINDOW, 0);
	BView* view = new BView(window->Bounds(), "view", B_FOLLOW_NONE, 0);
	window->AddChild(view);
	window->Lock();
	EXPECT_NE(view->StringWidth(text), exact);
	view->BeginPicture(new BPicture);
	EXPECT_FLOAT_EQ(view->StringWidth(text), exact);
	delete view->EndPicture();
	window->Quit();
}
